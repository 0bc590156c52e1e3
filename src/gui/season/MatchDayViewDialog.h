// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A read-only view of one planned match day: teams, results, tips and kick-offs of its
// pairings, ten rows at a time.

#include <QList>
#include <array>

#include "gui/widgets/RzkDialog.h"

class QComboBox;
class QLabel;

namespace rzk {

class RowScroller;

class MatchDayViewDialog : public RzkDialog {
    Q_OBJECT
public:
    static constexpr int kVisibleRows = 10;

    MatchDayViewDialog(Document& doc, Services& services, QWidget* parent);

private:
    void dayChosen(int index);
    void showRows(int firstRow);

    Document& doc_;
    QComboBox* days_ = nullptr;
    RowScroller* scroller_ = nullptr;
    int day_ = 0;
    // Per screen row: home, guest, home goals, guest goals, home tip, guest tip, kick-off,
    // the result the league counts instead.
    QList<std::array<QLabel*, 8>> rows_;
    QLabel* rest_ = nullptr;
};

}  // namespace rzk
