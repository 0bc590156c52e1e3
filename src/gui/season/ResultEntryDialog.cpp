/*
 * Lets the user type the results of one match day, ten pairings at a time, and stores them
 * together on confirmation. work_ holds the texts of the whole day, while the edit fields show
 * only a window of it: saveRows() copies the fields into work_ and showRows() copies work_ into
 * the fields. dayChosen() loads work_ from the season, and confirm() saves the visible rows once
 * more before passing the day to EnterResults. The season itself is not changed by scrolling or by
 * switching days.
 */
#include "gui/season/ResultEntryDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "core/data/Lookups.h"
#include "core/season/MatchDayView.h"
#include "gui/widgets/EntryField.h"
#include "gui/widgets/QtText.h"
#include "gui/widgets/RowScroller.h"

namespace rzk {

namespace {
constexpr int kDayListId = 10;
constexpr int kFirstNameId = 11;  // home 9 + 2r, guest 10 + 2r
constexpr int kFirstEditId = 31;  // home 29 + 2r, guest 30 + 2r
constexpr int kFirstLabelId = 51;
constexpr int kTypedChars = 2;
}  // namespace

ResultEntryDialog::ResultEntryDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Ergebnisse eintragen oder ändern"), 123, parent),
      doc_(doc),
      work_(kMaxPairings, ResultTexts{kNotEnteredText, kNotEnteredText}) {
    auto* top = new QVBoxLayout(this);

    days_ = addComboRow(top, QStringLiteral("Spieltag:"), kDayListId);

    // The same ten fields serve all rows, so the scroller needs both callbacks: what was typed has
    // to reach work_ before other rows are shown in its place.
    scroller_ = new RowScroller(
        this, kVisibleRows, kMaxPairings, [this](int f) { saveRows(f); }, [this](int f) { showRows(f); });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Heimmannschaft"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Gastmannschaft"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Ergebnis"), this), 0, 3, 1, 3, Qt::AlignCenter);
    std::vector<QLabel*> numbers;
    for (int r = 1; r <= kVisibleRows; ++r) {
        auto* number = new QLabel(this);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setControlId(number, kFirstLabelId + r - 1);
        numbers.push_back(number);
        std::array<QLabel*, 2> names{};
        std::array<QLineEdit*, 2> edits{};
        for (int side = 0; side < 2; ++side) {
            names[side] = new QLabel(this);
            names[side]->setTextFormat(Qt::PlainText);
            setControlId(names[side], kFirstNameId + 2 * (r - 1) + side);
            edits[side] = new QLineEdit(this);
            setControlId(edits[side], kFirstEditId + 2 * (r - 1) + side);
            edits[side]->setFixedWidth(40);
            // No day is chosen yet; showRows() enables the fields that have a pairing behind them.
            edits[side]->setEnabled(false);
            LimitTyping(edits[side], kTypedChars);
        }
        edits[0]->setAlignment(Qt::AlignRight);
        grid->addWidget(number, r, 0);
        grid->addWidget(names[0], r, 1);
        grid->addWidget(names[1], r, 2);
        grid->addWidget(edits[0], r, 3);
        grid->addWidget(new QLabel(QStringLiteral(":"), this), r, 4);
        grid->addWidget(edits[1], r, 5);
        names_.append(names);
        edits_.append(edits);
    }
    grid->addWidget(scroller_->bar(), 1, 6, kVisibleRows, 1);
    grid->setColumnMinimumWidth(1, 180);
    grid->setColumnMinimumWidth(2, 180);
    top->addLayout(grid);
    top->addLayout(makeButtonRow());
    scroller_->setLabels(numbers);
    // Stays off until dayChosen() has a day to store results for.
    button(1)->setEnabled(false);

    if (doc_.isOpen())
        for (int d : PlannedDays(*doc_.season)) days_->addItem(QString::number(d), d);
    // No day is preselected, and the signal is connected only afterwards, so filling the list does
    // not run dayChosen().
    days_->setCurrentIndex(-1);
    connect(days_, &QComboBox::currentIndexChanged, this, &ResultEntryDialog::dayChosen);
    // The scroll bar takes the focus after the last result, so rows beyond the
    // tenth are reached by key (arrows, Page Up/Down) without the mouse.
    scroller_->bar()->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(edits_.back()[1], scroller_->bar());
    setTabOrder(scroller_->bar(), button(1));
    days_->setFocus();
}

// Gives 0 for a closed document or a day out of range, so the loops in saveRows() and showRows()
// never reach into the season in these cases.
int ResultEntryDialog::pairingCount() const {
    if (!doc_.isOpen() || day_ < 1 || day_ > kMaxDays) return 0;
    return static_cast<int>(doc_.season->day(day_).size());
}

void ResultEntryDialog::dayChosen(int index) {
    if (index < 0) return;
    day_ = days_->itemData(index).toInt();
    // What was typed for another day is dropped; the view starts at the top.
    std::fill(work_.begin(), work_.end(), ResultTexts{kNotEnteredText, kNotEnteredText});
    const MatchDayList& pairings = doc_.season->day(day_);
    // Bounded by both sizes, as work_ has a fixed number of slots. Goals are turned into text
    // because work_ keeps entries as typed: 3 and 1 become "3" and "1".
    for (std::size_t k = 0; k < pairings.size() && k < work_.size(); ++k)
        work_[k] = {std::to_string(pairings[k].homeGoals), std::to_string(pairings[k].guestGoals)};
    scroller_->reset();
    // Needs day_ and work_ of the new day, which is why both are set further up.
    showRows(scroller_->firstRow());
    button(1)->setEnabled(true);
    scroller_->setScrollable(pairingCount() > kVisibleRows);
}

// The fields must still show the rows from firstRow on. With 13 pairings and firstRow 4 they go to
// work_[3] up to work_[12].
void ResultEntryDialog::saveRows(int firstRow) {
    const int count = pairingCount();
    for (int k = 0; k < kVisibleRows; ++k) {
        const int row = firstRow + k;  // 1-based
        // Stops at the first row without a pairing, so blank fields do not overwrite slots behind
        // the day's last one.
        if (row > count) break;
        ResultTexts& texts = work_[static_cast<std::size_t>(row - 1)];
        texts.home = StoredEntry(edits_[k][0]->text());
        texts.guest = StoredEntry(edits_[k][1]->text());
    }
}

void ResultEntryDialog::showRows(int firstRow) {
    const int count = pairingCount();
    for (int k = 0; k < kVisibleRows; ++k) {
        const int row = firstRow + k;
        const bool shown = row <= count;
        if (shown) {
            // Names come from the season but goals from work_, so results not yet stored survive
            // scrolling.
            const MatchEntry& entry = doc_.season->day(day_)[static_cast<std::size_t>(row - 1)];
            const ResultTexts& texts = work_[static_cast<std::size_t>(row - 1)];
            names_[k][0]->setText(qs(TeamNameById(doc_.season->teams, entry.homeTeam)));
            names_[k][1]->setText(qs(TeamNameById(doc_.season->teams, entry.guestTeam)));
            ShowLimited(edits_[k][0], ShownEntry(texts.home), kTypedChars);
            ShowLimited(edits_[k][1], ShownEntry(texts.guest), kTypedChars);
        } else {
            // Clears what a longer day left in this row; the fields are then disabled below, so
            // nothing can be typed without a pairing.
            names_[k][0]->clear();
            names_[k][1]->clear();
            ShowLimited(edits_[k][0], QString(), kTypedChars);
            ShowLimited(edits_[k][1], QString(), kTypedChars);
        }
        edits_[k][0]->setEnabled(shown);
        edits_[k][1]->setEnabled(shown);
    }
}

void ResultEntryDialog::confirm() {
    if (day_ == 0) return;
    // Results typed in the visible rows exist only in the fields until now; without this call they
    // would be missing from the input.
    scroller_->saveShown();
    EnterResultsInput input;
    input.day = day_;
    // Only slots with a pairing are handed over: a day of 9 pairings sends 9 results, however many
    // slots work_ has.
    input.results.assign(work_.begin(), work_.begin() + std::min<int>(pairingCount(), kMaxPairings));
    const Outcome outcome = EnterResults(doc_, input, services_.today());
    // After a refusal work_ and the fields keep their contents, so the user can correct them and
    // confirm again.
    if (!outcome.ok()) {
        showNotice(*outcome.refusal);
        return;
    }
    accept();
}

}  // namespace rzk
