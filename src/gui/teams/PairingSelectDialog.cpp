// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/teams/PairingSelectDialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>

#include "core/data/Lookups.h"
#include "core/season/MatchDayView.h"
#include "gui/widgets/EntryField.h"
#include "gui/widgets/QtText.h"
#include "gui/widgets/RowScroller.h"

namespace rzk {

namespace {
// Lists the pairings of a chosen match day, ten rows at a time, and runs a caller-supplied dialog
// for the one clicked. dayChosen sets day_, resets the scroller, fills the rows and picks the
// pairing to offer; scrolling calls showRows again with a new first row. Rows and offered_ count
// from 1, while screen rows and PairingRef::index count from 0, so conversions by one occur
// throughout. The last pairing is kept in the document, which lets a later dialog start where this
// one ended.
constexpr int kDayListId = 10;
constexpr int kFirstNameId = 11;    // home 9 + 2k, guest 10 + 2k
constexpr int kFirstResultId = 31;  // home 29 + 2k, guest 30 + 2k
constexpr int kFirstLabelId = 51;
// With ten rows the id ranges meet without overlapping: names 11 to 30, results 31 to 50, labels
// 51 to 60, boxes 61 to 70.
constexpr int kFirstBoxId = 61;

// A score of -1 means that no goals are recorded, which must look different from a real 0.
QString Goals(int goals) { return goals == -1 ? QStringLiteral("-------") : QString::number(goals); }
}  // namespace

PairingSelectDialog::PairingSelectDialog(Document& doc, Services& services, PairingPurpose purpose, Open open,
                                         QWidget* parent)
    : RzkDialog(services, QStringLiteral("Spielpaarung auswählen"), PairingHelpTopic(purpose), parent),
      doc_(doc),
      purpose_(purpose),
      open_(std::move(open)) {
    auto* top = new QVBoxLayout(this);
    days_ = addComboRow(top, QStringLiteral("Spieltag: "), kDayListId);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Heimmannschaft"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Gastmannschaft"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Ergebnis"), this), 0, 3, 1, 3, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("Wahl"), this), 0, 6);
    std::vector<QLabel*> labels;
    for (int k = 1; k <= kVisibleRows; ++k) {
        QLabel* label = MakeStaticText(this, kFirstLabelId + k - 1, Qt::AlignRight);
        labels.push_back(label);
        // Entries 0 and 1 are the names, 2 and 3 the goals; i % 2 picks home or guest. Row k = 3
        // gets names 15 and 16 and goals 35 and 36.
        std::array<QLabel*, 4> texts{};
        for (int i = 0; i < 4; ++i)
            texts[i] = MakeStaticText(this, (i < 2 ? kFirstNameId : kFirstResultId) + 2 * (k - 1) + i % 2);
        texts[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* box = new QCheckBox(this);
        setControlId(box, kFirstBoxId + k - 1);
        box->setEnabled(false);
        // clicked fires on user action but not on setChecked, so showRows and chosen can set the
        // box without opening a dialog.
        connect(box, &QCheckBox::clicked, this, [this, k] { chosen(k - 1); });
        grid->addWidget(label, k, 0);
        grid->addWidget(texts[0], k, 1);
        grid->addWidget(texts[1], k, 2);
        grid->addWidget(texts[2], k, 3);
        grid->addWidget(new QLabel(QStringLiteral(":"), this), k, 4);
        grid->addWidget(texts[3], k, 5);
        grid->addWidget(box, k, 6, Qt::AlignCenter);
        texts_.append(texts);
        boxes_.append(box);
    }
    // Made after the rows, so Tab reaches it after them.
    scroller_ = new RowScroller(this, kVisibleRows, kMaxPairings, nullptr, [this](int f) { showRows(f); });
    grid->addWidget(scroller_->bar(), 1, 7, kVisibleRows, 1);
    grid->setColumnMinimumWidth(1, 180);
    grid->setColumnMinimumWidth(2, 180);
    grid->setColumnMinimumWidth(3, 50);
    grid->setColumnMinimumWidth(5, 50);
    top->addLayout(grid);
    top->addLayout(makeButtonRow({kOkButton, kHelpButton}));
    scroller_->setLabels(labels);

    if (doc_.isOpen())
        for (int d : PlannedDays(*doc_.season)) days_->addItem(QString::number(d), d);
    // Undoes the selection Qt makes when the first day is added. As the signal is connected
    // afterwards, dayChosen does not run for it.
    days_->setCurrentIndex(-1);
    connect(days_, &QComboBox::currentIndexChanged, this, &PairingSelectDialog::dayChosen);
    days_->installEventFilter(this);
    days_->setFocus();

    // Back where the last selection left off: its day, the focus on its pairing.
    const int remembered = days_->findData(doc_.lastPairing.day);
    // findData gives -1 when the remembered day is not among the planned ones; the list then stays
    // without a selection.
    if (remembered >= 0) {
        // This runs dayChosen at once, so the rows are filled and offered_ is set before
        // offeredBox is asked for the box.
        days_->setCurrentIndex(remembered);
        if (QCheckBox* box = offeredBox()) box->setFocus();
    }
}

// Plain Tab on the day list jumps to the offered pairing and is consumed. With a modifier, or when
// no offered box is visible and enabled, the key takes its normal course.
bool PairingSelectDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == days_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        if (QCheckBox* box = offeredBox()) {
            box->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return RzkDialog::eventFilter(watched, event);
}

// The remembered pairing when it is on this day and can be chosen, else the
// first one that can.
void PairingSelectDialog::offerPairing(int row) {
    // Cleared first, as it is also the loop's stop condition; it stays 0 if no pairing of the day
    // can be chosen.
    offered_ = 0;
    const int count = pairingCount();
    const auto choosable = [this](int r) {
        return PairingChoosable(purpose_, doc_.season->day(day_)[static_cast<std::size_t>(r - 1)]);
    };
    if (row >= 1 && row <= count && choosable(row)) {
        offered_ = row;
    } else {
        for (int r = 1; r <= count && offered_ == 0; ++r)
            if (choosable(r)) offered_ = r;
    }
    // The offered row may lie below the visible ten, and offeredBox finds a box only for a row on
    // screen.
    if (offered_ > 0) scroller_->bringIntoView(offered_);
}

QCheckBox* PairingSelectDialog::offeredBox() const {
    // For example, offered row 14 with first row 5 is screen row 9, the last one visible; with
    // first row 4 it would be 10 and have no box.
    const int screenRow = offered_ - scroller_->firstRow();
    if (offered_ == 0 || screenRow < 0 || screenRow >= kVisibleRows) return nullptr;
    QCheckBox* box = boxes_[screenRow];
    return box->isEnabled() ? box : nullptr;
}

// Gives 0 for a closed document or a day outside 1 to kMaxDays. The callers bound their rows by
// it, which keeps them from indexing a day that does not exist.
int PairingSelectDialog::pairingCount() const {
    if (!doc_.isOpen() || day_ < 1 || day_ > kMaxDays) return 0;
    return static_cast<int>(doc_.season->day(day_).size());
}

void PairingSelectDialog::dayChosen(int index) {
    if (index < 0) return;
    day_ = days_->itemData(index).toInt();
    // Back to the top before the rows are filled, or the previous day's scroll position would
    // carry over.
    scroller_->reset();
    scroller_->setScrollable(pairingCount() > kVisibleRows);
    showRows(scroller_->firstRow());
    // The stored index counts from 0 and offerPairing from 1. On any other day 0 is passed, which
    // asks for the first choosable pairing.
    offerPairing(day_ == doc_.lastPairing.day ? doc_.lastPairing.index + 1 : 0);
}

void PairingSelectDialog::showRows(int firstRow) {
    const int count = pairingCount();
    for (int k = 0; k < kVisibleRows; ++k) {
        const int row = firstRow + k;
        std::array<QLabel*, 4>& texts = texts_[k];
        QCheckBox* box = boxes_[k];
        // Rows past the end are blanked and disabled so nothing of the previous view remains. With
        // 12 pairings and first row 5, the last two screen rows are empty.
        if (row > count) {
            for (QLabel* text : texts) text->clear();
            box->setChecked(false);
            box->setEnabled(false);
            continue;
        }
        const MatchEntry& entry = doc_.season->day(day_)[static_cast<std::size_t>(row - 1)];
        texts[0]->setText(qs(TeamNameById(doc_.season->teams, entry.homeTeam)));
        texts[1]->setText(qs(TeamNameById(doc_.season->teams, entry.guestTeam)));
        texts[2]->setText(Goals(entry.homeGoals));
        texts[3]->setText(Goals(entry.guestGoals));
        box->setEnabled(PairingChoosable(purpose_, entry));
        // Only goal entry shows which pairings have their scorers.
        box->setChecked(purpose_ == PairingPurpose::ScorerEntry && entry.hasResult() && entry.scorersEntered);
    }
}

void PairingSelectDialog::chosen(int screenRow) {
    QCheckBox* box = boxes_[screenRow];
    // The click has already toggled the box, but here it serves as a button, so the tick is taken
    // back before the dialog opens.
    box->setChecked(false);
    // The row's place in the day's list names the pairing, never its team names.
    const PairingRef ref{day_, scroller_->rowAt(screenRow) - 1};
    if (!doc_.isOpen() || !PairingOf(*doc_.season, ref)) return;
    // Remembered before the dialog runs, so the pairing is offered again even if the entry is
    // cancelled.
    doc_.lastPairing = {ref.day, ref.index};
    offered_ = ref.index + 1;
    // Calling an empty std::function would throw, so a missing callback counts as not confirmed.
    const bool confirmed = open_ && open_(ref);
    if (purpose_ != PairingPurpose::ScorerEntry) return;
    if (confirmed) MarkScorersEntered(doc_, ref);
    // A cancelled entry shows the stored flag again.
    const MatchEntry* entry = PairingOf(*doc_.season, ref);
    box->setChecked(entry && entry->scorersEntered);
}

}  // namespace rzk
