// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/scorers/ScorerListDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>

#include "core/season/MatchDayView.h"
#include "gui/widgets/EntryField.h"
#include "gui/widgets/QtText.h"
#include "gui/widgets/RowScroller.h"

namespace rzk {

namespace {
// Shows a ranking of top scorers in a read-only table, for the whole season or for one chosen
// match day. The base constructor makes only the layout and the table name, so that a subclass can
// place its own controls before it calls addRows(). After that, showRanking() swaps in a ranking
// and redraws through showRows(), which the scroller also calls. addRows() has to come first,
// because it creates the scroller and the labels that showRanking() uses.
constexpr int kTableNameId = 9;
constexpr int kDayListId = 10;
// Ten rows take the numbers 11 to 40, which stay clear of the rank labels at 51 to 60.
constexpr int kFirstRowId = 11;  // goals 11 + 3r, player 12 + 3r, team 13 + 3r
constexpr int kFirstLabelId = 51;
}  // namespace

ScorerRankingDialog::ScorerRankingDialog(Document& doc, Services& services, const QString& caption,
                                         QWidget* parent)
    : RzkDialog(services, caption, cmd::ScorerListsHelp, parent), doc_(doc) {
    top_ = new QVBoxLayout(this);
    QLabel* name = MakeStaticText(this, kTableNameId, Qt::AlignHCenter);
    name->setText(doc_.isOpen() ? qs(doc_.season->header.tableName) : QString());
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    top_->addWidget(name);
}

// Call once per dialog: every call would append another set of labels to rows_ and rankLabels_.
void ScorerRankingDialog::addRows() {
    // The empty argument sits where DayEntryDialog passes its save callback; labels hold nothing
    // typed, so there is nothing to keep before scrolling.
    scroller_ = new RowScroller(this, kVisibleRows, kRankingRows, {}, [this](int f) { showRows(f); });
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Tore"), this), 0, 1, Qt::AlignRight);
    grid->addWidget(new QLabel(QStringLiteral("Spieler"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Verein"), this), 0, 3);
    std::vector<QLabel*>& ranks = rankLabels_;
    for (int r = 0; r < kVisibleRows; ++r) {
        QLabel* rank = MakeStaticText(this, kFirstLabelId + r, Qt::AlignRight);
        ranks.push_back(rank);
        std::array<QLabel*, 3> row{MakeStaticText(this, kFirstRowId + 3 * r, Qt::AlignRight),
                                   MakeStaticText(this, kFirstRowId + 3 * r + 1, Qt::AlignLeft),
                                   MakeStaticText(this, kFirstRowId + 3 * r + 2, Qt::AlignLeft)};
        // The headings fill grid row 0, so screen row r lands in grid row r + 1.
        grid->addWidget(rank, r + 1, 0);
        for (int c = 0; c < 3; ++c) grid->addWidget(row[static_cast<std::size_t>(c)], r + 1, c + 1);
        rows_.append(row);
    }
    grid->addWidget(scroller_->bar(), 1, 4, kVisibleRows, 1);
    grid->setColumnMinimumWidth(1, 40);
    grid->setColumnMinimumWidth(2, 220);
    grid->setColumnMinimumWidth(3, 220);
    top_->addLayout(grid);
    top_->addLayout(makeButtonRow({kOkButton, kHelpButton}));
    scroller_->setLabels(ranks);
}

void ScorerRankingDialog::showRanking(Ranking ranking) {
    ranking_ = std::move(ranking);
    // Computed anew with each ranking: showRows() checks an index against ranking_ only and then
    // uses it on ranks_ too.
    ranks_ = SharedRanks(ranking_);
    // Ten entries still fit and leave the bar off; the eleventh makes the list scrollable.
    scroller_->setScrollable(ranking_.size() > static_cast<std::size_t>(kVisibleRows));
    scroller_->reset();
    showRows(scroller_->firstRow());
}

void ScorerRankingDialog::showRows(int firstRank) {
    for (int k = 0; k < kVisibleRows; ++k) {
        // Ranks count from 1 and the vector from 0: with firstRank 11, screen row 0 reads index 10
        // and screen row 9 reads index 19.
        const auto index = static_cast<std::size_t>(firstRank + k - 1);
        const bool shown = index < ranking_.size();
        const std::array<QString, 3> texts =
            shown ? std::array<QString, 3>{QString::number(ranking_[index].goals), qs(ranking_[index].player),
                                           qs(ranking_[index].team)}
                  : std::array<QString, 3>{};
        // Rows past the end get empty texts, which wipes what a longer ranking left there.
        for (std::size_t c = 0; c < texts.size(); ++c) rows_[k][c]->setText(texts[c]);
        // Equal goals share a rank; the scroller numbered the rows.
        if (shown)
            rankLabels_[static_cast<std::size_t>(k)]->setText(QStringLiteral("%1.").arg(ranks_[index]));
    }
}

SeasonScorerListDialog::SeasonScorerListDialog(Document& doc, Services& services, QWidget* parent)
    : ScorerRankingDialog(doc, services, QStringLiteral("Torschützenliste der Saison"), parent) {
    addRows();
    showRanking(doc_.isOpen() ? SeasonRanking(*doc_.season) : Ranking{});
    // Arrow and page keys scroll at once when there is something to scroll.
    auto* bar = control<QScrollBar>(8);
    // Asked only after showRanking() has told the scroller whether the list fits.
    if (bar->isEnabled())
        bar->setFocus();
    else
        button(kOkButton)->setFocus();
}

DayScorerListDialog::DayScorerListDialog(Document& doc, Services& services, QWidget* parent)
    : ScorerRankingDialog(doc, services, QStringLiteral("Torschützenliste eines Spieltages"), parent) {
    // Added before addRows(), so that the day list sits above the table.
    days_ = addComboRow(top_, QStringLiteral("Spieltag: "), kDayListId);
    addRows();
    if (doc_.isOpen())
        for (int d : PlannedDays(*doc_.season)) days_->addItem(QString::number(d), d);
    days_->setCurrentIndex(-1);  // the rows stay empty until a day is chosen
    // Connected last: the first item added to an empty combo box becomes current and would
    // otherwise already trigger dayChosen().
    connect(days_, &QComboBox::currentIndexChanged, this, &DayScorerListDialog::dayChosen);
    days_->setFocus();
}

void DayScorerListDialog::dayChosen(int index) {
    if (index < 0 || !doc_.isOpen()) return;
    // The day comes from the item data, not from the position: if day 3 is the first planned day,
    // it has index 0.
    showRanking(MatchDayRanking(*doc_.season, days_->itemData(index).toInt()));
}

}  // namespace rzk
