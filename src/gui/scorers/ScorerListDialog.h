// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The top scorers of the season and of one match day: ten of at most twenty
// ranks at a time, read-only.

#include <QList>
#include <array>

#include "core/scorers/ScorerLists.h"
#include "gui/widgets/RzkDialog.h"

class QBoxLayout;
class QComboBox;
class QLabel;

namespace rzk {

class RowScroller;

// What both rankings share: the table name, the rank rows and the scroll bar.
class ScorerRankingDialog : public RzkDialog {
    Q_OBJECT
public:
    static constexpr int kVisibleRows = 10;

protected:
    ScorerRankingDialog(Document& doc, Services& services, const QString& caption, QWidget* parent);
    // The rows go below what the subclass put into `top` first.
    void addRows();
    // Shows `ranking` from rank 1; the scroll bar only moves when it does not fit.
    void showRanking(Ranking ranking);

    Document& doc_;
    QBoxLayout* top_ = nullptr;

private:
    void showRows(int firstRank);

    RowScroller* scroller_ = nullptr;
    Ranking ranking_;
    std::vector<int> ranks_;           // of ranking_, equal goals sharing one
    std::vector<QLabel*> rankLabels_;  // the visible rows' ranks
    // Per screen row: goals, player, team.
    QList<std::array<QLabel*, 3>> rows_;
};

class SeasonScorerListDialog : public ScorerRankingDialog {
    Q_OBJECT
public:
    SeasonScorerListDialog(Document& doc, Services& services, QWidget* parent = nullptr);
};

class DayScorerListDialog : public ScorerRankingDialog {
    Q_OBJECT
public:
    DayScorerListDialog(Document& doc, Services& services, QWidget* parent = nullptr);

private:
    void dayChosen(int index);

    QComboBox* days_ = nullptr;
};

}  // namespace rzk
