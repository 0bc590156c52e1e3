// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/season/MatchDayViewDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "core/season/MatchDayView.h"
#include "gui/widgets/EntryField.h"
#include "gui/widgets/QtText.h"
#include "gui/widgets/RowScroller.h"

namespace rzk {

namespace {
// Shows one match day in a fixed grid of ten label rows. Choosing a day in the combo box runs
// dayChosen(), which stores it in day_, resets the scroller and fills the grid through showRows();
// scrolling reaches showRows() directly through the callback given to the RowScroller. The
// pairings are not kept between calls: they are fetched from the season anew on each refill, so
// the labels and day_ are the only state of the view.
constexpr int kDayListId = 10;
// r counts from 1, so row 10 takes ids 29 and 30 and the tips can start at 31. Each block of ids
// has room for just ten rows; more visible rows would make the blocks overlap.
constexpr int kFirstNameId = 11;  // home 9 + 2r, guest 10 + 2r
constexpr int kFirstTipId = 31;   // home 29 + 2r, guest 30 + 2r
constexpr int kFirstLabelId = 51;
constexpr int kFirstResultId = 61;    // home 59 + 2r, guest 60 + 2r
constexpr int kFirstKickoffId = 81;   // 80 + r
constexpr int kRestId = 91;           // "spielfrei: X" in a league of odd size
constexpr int kFirstCountedId = 101;  // 100 + r: "3:0 gew. (gespielt 1:1)"
constexpr int kMaxRows = kMaxPairings;
}  // namespace

MatchDayViewDialog::MatchDayViewDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Spieltag anzeigen"), cmd::ShowDay, parent), doc_(doc) {
    auto* top = new QVBoxLayout(this);

    days_ = addComboRow(top, QStringLiteral("Spieltag: "), kDayListId);

    // The save callback is left empty because labels hold nothing to bring back. The scroller must
    // exist before a day is chosen below, since dayChosen() uses it.
    scroller_ = new RowScroller(this, kVisibleRows, kMaxRows, {}, [this](int f) { showRows(f); });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Heimmannschaft"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Gastmannschaft"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Ergebnis"), this), 0, 3, 1, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("Tipp"), this), 0, 5, 1, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("Anstoß"), this), 0, 7);
    grid->addWidget(new QLabel(QStringLiteral("Wertung"), this), 0, 8);
    std::vector<QLabel*> numbers;
    for (int r = 1; r <= kVisibleRows; ++r) {
        QLabel* number = MakeStaticText(this, kFirstLabelId + r - 1, Qt::AlignRight);
        numbers.push_back(number);
        // The order of these eight labels must match the texts in showRows(), which pairs them by
        // index. Row 3, for example, gets the names 15 and 16, the results 65 and 66 and the
        // kick-off 83.
        std::array<QLabel*, 8> row{MakeStaticText(this, kFirstNameId + 2 * (r - 1), Qt::AlignLeft),
                                   MakeStaticText(this, kFirstNameId + 2 * (r - 1) + 1, Qt::AlignLeft),
                                   MakeStaticText(this, kFirstResultId + 2 * (r - 1), Qt::AlignRight),
                                   MakeStaticText(this, kFirstResultId + 2 * (r - 1) + 1, Qt::AlignHCenter),
                                   MakeStaticText(this, kFirstTipId + 2 * (r - 1), Qt::AlignRight),
                                   MakeStaticText(this, kFirstTipId + 2 * (r - 1) + 1, Qt::AlignLeft),
                                   MakeStaticText(this, kFirstKickoffId + r - 1, Qt::AlignLeft),
                                   MakeStaticText(this, kFirstCountedId + r - 1, Qt::AlignLeft)};
        grid->addWidget(number, r, 0);
        grid->addWidget(row[0], r, 1);
        grid->addWidget(row[1], r, 2);
        // Column 0 holds the row number, so label c sits in column c + 1: the kick-off, label 6,
        // lands in column 7 under its heading.
        for (int c = 2; c < 8; ++c) grid->addWidget(row[c], r, c + 1);
        rows_.append(row);
    }
    grid->addWidget(scroller_->bar(), 1, 9, kVisibleRows, 1);
    grid->setColumnMinimumWidth(1, 180);
    grid->setColumnMinimumWidth(2, 180);
    for (int c = 3; c <= 6; ++c) grid->setColumnMinimumWidth(c, 55);
    top->addLayout(grid);
    rest_ = MakeStaticText(this, kRestId);
    top->addWidget(rest_);
    top->addLayout(makeButtonRow({kOkButton, kHelpButton}));
    scroller_->setLabels(numbers);

    if (doc_.isOpen())
        for (int d : PlannedDays(*doc_.season)) days_->addItem(QString::number(d), d);
    // Qt selects the first item added to an empty combo box. Going back to -1 before connecting
    // makes the choice below a real change; otherwise an opening day at the top of the list would
    // send no signal and the grid would stay blank.
    days_->setCurrentIndex(-1);
    connect(days_, &QComboBox::currentIndexChanged, this, &MatchDayViewDialog::dayChosen);
    // findData() gives -1 for a day that is not in the list; the index then does not change and
    // the rows stay empty until the user picks a day.
    if (doc_.isOpen()) days_->setCurrentIndex(days_->findData(OpeningDay(*doc_.season)));
    // The scroll bar takes the focus so rows beyond the tenth are reached by key.
    scroller_->bar()->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(days_, scroller_->bar());
    days_->setFocus();
}

void MatchDayViewDialog::dayChosen(int index) {
    // A cleared selection arrives as -1 and has no item data; day_ and the rows stay as they are.
    if (index < 0) return;
    day_ = days_->itemData(index).toInt();
    const auto count = static_cast<int>(MatchDayRows(*doc_.season, day_).size());
    scroller_->setScrollable(count > kVisibleRows);
    rest_->setText(qs(RestText(*doc_.season, day_)));
    scroller_->reset();
    showRows(scroller_->firstRow());
}

void MatchDayViewDialog::showRows(int firstRow) {
    const std::vector<MatchDayRow> pairings =
        doc_.isOpen() ? MatchDayRows(*doc_.season, day_) : std::vector<MatchDayRow>{};
    for (int k = 0; k < kVisibleRows; ++k) {
        // firstRow is 1-based: with firstRow 4, screen row k = 0 shows pairings[3]. The index is
        // unsigned, so a negative result would wrap to a huge number and fail the size test below.
        const auto index = static_cast<std::size_t>(firstRow + k - 1);
        const bool shown = index < pairings.size();
        const std::array<std::string, 8> texts =
            shown ? std::array<std::string, 8>{pairings[index].home,      pairings[index].guest,
                                               pairings[index].homeGoals, pairings[index].guestGoals,
                                               pairings[index].homeTip,   pairings[index].guestTip,
                                               pairings[index].kickoff,   pairings[index].counted}
                  : std::array<std::string, 8>{};
        // Rows past the last pairing get empty strings, which wipes what a longer day left there.
        for (std::size_t c = 0; c < texts.size(); ++c) rows_[k][c]->setText(qs(texts[c]));
    }
}

}  // namespace rzk
