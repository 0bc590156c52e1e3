/*
 * Lets the user pick a planned match day and type the spectators of its pairings, of which a
 * limited number of rows is visible at a time. Choosing a day loads the season's figures into
 * work_; from then on saveRows() carries text from the fields into work_ and showRows() carries it
 * back, both for the rows starting at a given first row. The season itself is changed only in
 * confirm(), which collects the visible rows and hands the day's part of work_ to
 * EnterAttendance(). day_ stays 0 until a day is chosen, and pairingCount() bounds every pass over
 * the rows.
 */
#include "gui/stats/AttendanceEntryDialog.h"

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
#include "core/stats/EnterAttendance.h"
#include "gui/widgets/EntryField.h"
#include "gui/widgets/QtText.h"
#include "gui/widgets/RowScroller.h"

namespace rzk {

namespace {
constexpr int kDayListId = 10;
// With r counted from 1, the first visible row has 11, 12 and 13 and the tenth 38, 39 and 40, so
// the row labels from 51 to 60 don't collide with them.
constexpr int kFirstNameId = 11;  // home 8 + 3r, guest 9 + 3r, spectators 10 + 3r
constexpr int kFirstLabelId = 51;
}  // namespace

AttendanceEntryDialog::AttendanceEntryDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Zuschauerzahlen eines Spieltags eingeben"), 164, parent),
      doc_(doc),
      work_(kMaxPairings, kNotEnteredText) {
    auto* top = new QVBoxLayout(this);

    days_ = addComboRow(top, QStringLiteral("Spieltag:"), kDayListId);

    // Both callbacks receive the 1-based number of the row shown at the top.
    scroller_ = new RowScroller(
        this, kVisibleRows, kMaxPairings, [this](int f) { saveRows(f); }, [this](int f) { showRows(f); });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Heimmannschaft"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Gastmannschaft"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Zuschauer"), this), 0, 3, Qt::AlignRight);
    std::vector<QLabel*> numbers;
    for (int r = 1; r <= kVisibleRows; ++r) {
        auto* number = new QLabel(this);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setControlId(number, kFirstLabelId + r - 1);
        numbers.push_back(number);
        std::array<QLabel*, 2> names{};
        for (int side = 0; side < 2; ++side) {
            names[side] = new QLabel(this);
            names[side]->setTextFormat(Qt::PlainText);
            setControlId(names[side], kFirstNameId + 3 * (r - 1) + side);
        }
        auto* edit = new QLineEdit(this);
        setControlId(edit, kFirstNameId + 3 * (r - 1) + 2);
        LimitTyping(edit, kSpectatorChars);
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(80);
        edit->setEnabled(false);
        grid->addWidget(number, r, 0);
        grid->addWidget(names[0], r, 1);
        grid->addWidget(names[1], r, 2);
        grid->addWidget(edit, r, 3);
        names_.append(names);
        edits_.append(edit);
    }
    grid->addWidget(scroller_->bar(), 1, 4, kVisibleRows, 1);
    grid->setColumnMinimumWidth(1, 180);
    grid->setColumnMinimumWidth(2, 180);
    top->addLayout(grid);
    top->addLayout(makeButtonRow());
    scroller_->setLabels(numbers);
    button(1)->setEnabled(false);

    if (doc_.isOpen())
        for (int d : PlannedDays(*doc_.season)) days_->addItem(QString::number(d), d);
    // Adding the first item to an empty combo box selects it, so the selection is taken back.
    // Connecting only afterwards keeps dayChosen() from running while the list is filled.
    days_->setCurrentIndex(-1);
    connect(days_, &QComboBox::currentIndexChanged, this, &AttendanceEntryDialog::dayChosen);
    days_->setFocus();
}

int AttendanceEntryDialog::pairingCount() const {
    if (!doc_.isOpen() || day_ < 1 || day_ > kMaxDays) return 0;
    // The cap keeps row numbers within work_, which has kMaxPairings entries.
    return std::min(static_cast<int>(doc_.season->day(day_).size()), kMaxPairings);
}

void AttendanceEntryDialog::dayChosen(int index) {
    if (index < 0) return;
    day_ = days_->itemData(index).toInt();
    // What was typed for another day is dropped; the view starts at the top.
    std::fill(work_.begin(), work_.end(), std::string(kNotEnteredText));
    const MatchDayList& pairings = doc_.season->day(day_);
    for (std::size_t k = 0; k < pairings.size() && k < work_.size(); ++k)
        work_[k] = std::to_string(pairings[k].spectators);
    scroller_->reset();
    showRows(scroller_->firstRow());
    button(1)->setEnabled(true);
    scroller_->setScrollable(pairingCount() > kVisibleRows);
}

void AttendanceEntryDialog::saveRows(int firstRow) {
    const int count = pairingCount();
    for (int k = 0; k < kVisibleRows; ++k) {
        const int row = firstRow + k;  // 1-based
        // Fields past the last pairing are blank and disabled, and have no row to be stored in.
        // With firstRow 4, the third field (k = 2) is row 6 and goes to work_[5].
        if (row > count) break;
        work_[static_cast<std::size_t>(row - 1)] = StoredEntry(edits_[k]->text());
    }
}

void AttendanceEntryDialog::showRows(int firstRow) {
    const int count = pairingCount();
    for (int k = 0; k < kVisibleRows; ++k) {
        const int row = firstRow + k;
        // Unlike saveRows(), this goes through every visible row: after a day with ten pairings,
        // one with nine must have its tenth row cleared and disabled.
        const bool shown = row <= count;
        if (shown) {
            const MatchEntry& entry = doc_.season->day(day_)[static_cast<std::size_t>(row - 1)];
            names_[k][0]->setText(qs(TeamNameById(doc_.season->teams, entry.homeTeam)));
            names_[k][1]->setText(qs(TeamNameById(doc_.season->teams, entry.guestTeam)));
            ShowLimited(edits_[k], ShownEntry(work_[static_cast<std::size_t>(row - 1)]), kSpectatorChars);
        } else {
            names_[k][0]->clear();
            names_[k][1]->clear();
            ShowLimited(edits_[k], QString(), kSpectatorChars);
        }
        edits_[k]->setEnabled(shown);
    }
}

void AttendanceEntryDialog::confirm() {
    if (day_ == 0) return;
    // Text in the visible fields may not have reached work_ yet, so it is saved before the copy
    // below.
    scroller_->saveShown();
    EnterAttendanceInput input;
    input.day = day_;
    // Passes one entry per pairing and leaves out the unused tail of work_.
    input.spectators.assign(work_.begin(), work_.begin() + pairingCount());
    const Outcome outcome = EnterAttendance(doc_, input, services_.today());
    if (!outcome.ok()) {
        // A refusal leaves the dialog open with everything typed still in place.
        showNotice(*outcome.refusal);
        return;
    }
    accept();
}

}  // namespace rzk
