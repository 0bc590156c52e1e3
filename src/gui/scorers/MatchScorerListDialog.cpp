// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/scorers/MatchScorerListDialog.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>

#include "gui/widgets/EntryField.h"
#include "gui/widgets/QtText.h"
#include "gui/widgets/RowScroller.h"

namespace rzk {

namespace {
// Shows the goals of one finished lookup without letting them be changed. The constructor fetches
// the pairing's scorer list once, fills the heading from it and copies its rows into goals_; after
// that, showRows copies five of them at a time into fixed labels whenever the scroller asks. The
// labels are built even when there is no open document or no list, and then simply stay blank.
constexpr int kDayId = 36;       // then home 37, guest 38, home goals 39, guest goals 40
constexpr int kFirstRowId = 11;  // 11 + 5r .. 15 + 5r
constexpr int kFirstLabelId = 51;
}  // namespace

MatchScorerListDialog::MatchScorerListDialog(Document& doc, Services& services, const PairingRef& pairing,
                                             QWidget* parent)
    : RzkDialog(services, QStringLiteral("Torschützen eines Spieles anzeigen"), cmd::ScorerListsHelp,
                parent) {
    const std::optional<MatchScorerList> list =
        doc.isOpen() ? MatchScorers(*doc.season, pairing) : std::nullopt;
    // The rows are copied because `list` ends with the constructor, while scrolling needs them
    // later.
    if (list) goals_ = list->rows;
    auto* top = new QVBoxLayout(this);

    auto* heading = new QGridLayout;
    std::array<QLabel*, 5> head{};
    for (int i = 0; i < 5; ++i) head[static_cast<std::size_t>(i)] = MakeStaticText(this, kDayId + i);
    if (list) {
        // The order has to follow the control numbers: index 0 is the day at 36, index 4 the guest
        // goals at 40.
        const std::array<std::string, 5> texts{list->day, list->home, list->guest, list->homeGoals,
                                               list->guestGoals};
        for (std::size_t i = 0; i < texts.size(); ++i) head[i]->setText(qs(texts[i]));
    }
    heading->addWidget(new QLabel(QStringLiteral("Spieltag: "), this), 0, 0);
    heading->addWidget(head[0], 0, 1);
    heading->addWidget(new QLabel(QStringLiteral("Begegnung:"), this), 1, 0);
    heading->addWidget(head[1], 1, 1);
    heading->addWidget(new QLabel(QStringLiteral("-"), this), 1, 2);
    heading->addWidget(head[2], 1, 3);
    heading->addWidget(new QLabel(QStringLiteral("Ergebnis:"), this), 2, 0);
    head[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    heading->addWidget(head[3], 2, 1);
    heading->addWidget(new QLabel(QStringLiteral(":"), this), 2, 2);
    heading->addWidget(head[4], 2, 3);
    heading->setColumnStretch(4, 1);
    top->addLayout(heading);

    // The save callback is left empty, as labels hold nothing that would have to be written back.
    scroller_ = new RowScroller(this, kVisibleRows, kMaxGoals, {}, [this](int f) { showRows(f); });
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Tor zum..."), this), 0, 1, 1, 3, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("Spieler des Heimteams"), this), 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("Spieler des Gastteams"), this), 0, 5);
    grid->addWidget(new QLabel(QStringLiteral("Min."), this), 0, 6, Qt::AlignRight);
    std::vector<QLabel*> numbers;
    for (int r = 0; r < kVisibleRows; ++r) {
        QLabel* number = MakeStaticText(this, kFirstLabelId + r, Qt::AlignRight);
        numbers.push_back(number);
        const int id = kFirstRowId + 5 * r;
        // The order must match `texts` in showRows, which fills the labels by index. For r = 2 the
        // numbers are 21 to 25.
        std::array<QLabel*, 5> row{MakeStaticText(this, id, Qt::AlignRight), MakeStaticText(this, id + 1),
                                   MakeStaticText(this, id + 2), MakeStaticText(this, id + 3),
                                   MakeStaticText(this, id + 4, Qt::AlignRight)};
        grid->addWidget(number, r + 1, 0);
        grid->addWidget(row[0], r + 1, 1);
        grid->addWidget(new QLabel(QStringLiteral(":"), this), r + 1, 2);
        // The shift by 2 leaves room for the row number and the colon: the guest score (c = 1)
        // goes to column 3 and the minute (c = 4) to column 6.
        for (int c = 1; c < 5; ++c) grid->addWidget(row[static_cast<std::size_t>(c)], r + 1, c + 2);
        rows_.append(row);
    }
    grid->addWidget(scroller_->bar(), 1, 7, kVisibleRows, 1);
    grid->setColumnMinimumWidth(1, 25);
    grid->setColumnMinimumWidth(3, 25);
    // Texts change while scrolling, so minimum widths keep the columns from shrinking when a page
    // has short or blank names.
    grid->setColumnMinimumWidth(4, 220);
    grid->setColumnMinimumWidth(5, 220);
    grid->setColumnMinimumWidth(6, 30);
    top->addLayout(grid);
    top->addLayout(makeButtonRow({kOkButton, kHelpButton}));
    scroller_->setLabels(numbers);
    scroller_->setScrollable(true);
    // Comes after the loop because showRows writes to rows_, which must already hold all five
    // rows.
    showRows(scroller_->firstRow());
    scroller_->bar()->setFocus();  // arrow and page keys reach the later goals at once
}

// firstGoal counts from 1. Slots past the end get an empty row instead of being skipped, so text
// from the previous position is wiped: with 7 goals and firstGoal = 6, slots 5 and 6 are filled
// and the last three rows go blank.
void MatchScorerListDialog::showRows(int firstGoal) {
    for (int k = 0; k < kVisibleRows; ++k) {
        const auto slot = static_cast<std::size_t>(firstGoal + k - 1);
        const MatchGoalRow row = slot < goals_.size() ? goals_[slot] : MatchGoalRow{};
        const std::array<std::string, 5> texts{row.homeScore, row.guestScore, row.homeScorer, row.guestScorer,
                                               row.minute};
        for (std::size_t c = 0; c < texts.size(); ++c) rows_[k][c]->setText(qs(texts[c]));
    }
}

}  // namespace rzk
