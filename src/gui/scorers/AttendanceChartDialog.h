// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many spectators came on each match day of the season: one point per
// day. Read-only.

#include "gui/widgets/RzkDialog.h"

namespace rzk {

class AttendanceChartDialog : public RzkDialog {
    Q_OBJECT
public:
    AttendanceChartDialog(Document& doc, Services& services, QWidget* parent = nullptr);
};

}  // namespace rzk
