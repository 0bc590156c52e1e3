// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the season's goals spread over the 90 minutes of a match: one point per
// minute. Read-only.

#include "gui/widgets/RzkDialog.h"

namespace rzk {

class GoalChartDialog : public RzkDialog {
    Q_OBJECT
public:
    GoalChartDialog(Document& doc, Services& services, QWidget* parent = nullptr);
};

}  // namespace rzk
