// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The goals of one match in the order they fell, five of twenty slots at a
// time, read-only. Opened from the pairing selection for one pairing.

#include <QList>
#include <array>

#include "core/scorers/ScorerLists.h"
#include "core/data/PairingRef.h"
#include "gui/widgets/RzkDialog.h"

class QLabel;

namespace rzk {

class RowScroller;

class MatchScorerListDialog : public RzkDialog {
    Q_OBJECT
public:
    static constexpr int kVisibleRows = 5;

    MatchScorerListDialog(Document& doc, Services& services, const PairingRef& pairing,
                          QWidget* parent = nullptr);

private:
    void showRows(int firstGoal);

    std::array<MatchGoalRow, kMaxGoals> goals_{};
    RowScroller* scroller_ = nullptr;
    // Per screen row: home score, guest score, home scorer, guest scorer, minute.
    QList<std::array<QLabel*, 5>> rows_;
};

}  // namespace rzk
