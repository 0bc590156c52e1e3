// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The general statistics of the season, computed afresh each time it opens.
// Read-only.

#include "gui/widgets/RzkDialog.h"

namespace rzk {

class GeneralStatisticsDialog : public RzkDialog {
    Q_OBJECT
public:
    GeneralStatisticsDialog(Document& doc, Services& services, QWidget* parent = nullptr);
};

}  // namespace rzk
