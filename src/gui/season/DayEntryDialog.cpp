// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/season/DayEntryDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "core/data/Lookups.h"
#include "core/season/EnterResults.h"
#include "core/season/MatchDayView.h"
#include "core/stats/EnterAttendance.h"
#include "gui/widgets/EntryField.h"
#include "gui/widgets/QtText.h"
#include "gui/widgets/RowScroller.h"

namespace rzk {

// Enters results or spectator numbers for all pairings of one match day, with one dialog class for
// both. Kind holds everything that differs: texts, control numbers, field count, and the functions
// that read a stored entry and pass the typed rows on. Choosing a day fills work_ from the
// document; the scroller then uses saveRows() and showRows() to carry texts between work_ and the
// ten visible rows. confirm() saves the visible rows first and hands the day's rows to the kind's
// enter function. Until a day is chosen, day_ is 0 and nothing can be typed or confirmed.
struct DayEntryDialog::Kind {
    const char* caption;
    int helpTopic;
    const char* heading;
    Qt::Alignment headingAlignment;
    int fields;  // per pairing, 1 or 2
    int typedChars;
    int fieldWidth;
    int idsPerRow;        // control numbers one row takes: names, then its fields
    int firstFieldId;     // of screen row 1
    bool barAfterFields;  // Tab reaches the scroll bar after the last field, else before the first
    Row (*stored)(const MatchEntry& entry);
    Outcome (*enter)(Document& doc, int day, const std::vector<Row>& rows, const Date& today, const Ask& ask);
};

namespace {

constexpr int kDayListId = 10;
constexpr int kFirstNameId = 11;
constexpr int kFirstLabelId = 51;
// Results have fields in columns 3 and 5, the colon in 4 and the scroll bar in 6; spectators have
// their field in 3 and the bar in 4.
constexpr int kFirstFieldColumn = 3;  // fields every second column, ":" between them

using Row = DayEntryDialog::Row;

// Rows are matched to pairings by position alone, so they must arrive in the day's order, without
// gaps.
Outcome EnterResultRows(Document& doc, int day, const std::vector<Row>& rows, const Date& today,
                        const Ask& ask) {
    EnterResultsInput input{day, {}};
    for (const Row& row : rows) input.results.push_back({row[0], row[1]});
    return EnterResults(doc, input, today, ask);
}

// The last parameter is unnamed because no question is asked here; it remains so that the
// signature fits Kind::enter.
Outcome EnterSpectatorRows(Document& doc, int day, const std::vector<Row>& rows, const Date& today,
                           const Ask&) {
    EnterAttendanceInput input{day, {}};
    for (const Row& row : rows) input.spectators.push_back(row[0]);
    return EnterAttendance(doc, input, today);
}

// Results: home 9 + 2r, guest 10 + 2r; goals 29 + 2r and 30 + 2r.
const DayEntryDialog::Kind kResults{
    .caption = "Ergebnisse eintragen oder ändern",
    .helpTopic = cmd::EnterResults,
    .heading = "Ergebnis",
    .headingAlignment = Qt::AlignCenter,
    .fields = 2,
    .typedChars = 2,
    .fieldWidth = 40,
    .idsPerRow = 2,
    .firstFieldId = 31,
    .barAfterFields = true,
    .stored =
        [](const MatchEntry& e) {
            // An entry of -1 becomes the text "-1", which is how the work list marks an empty
            // field.
            return Row{std::to_string(e.homeGoals), std::to_string(e.guestGoals)};
        },
    .enter = EnterResultRows,
};

// Spectators: home 8 + 3r, guest 9 + 3r, spectators 10 + 3r.
const DayEntryDialog::Kind kSpectators{
    .caption = "Zuschauerzahlen eines Spieltags eingeben",
    .helpTopic = cmd::EnterAttendance,
    .heading = "Zuschauer",
    .headingAlignment = Qt::AlignRight,
    .fields = 1,
    .typedChars = kSpectatorChars,
    .fieldWidth = 80,
    .idsPerRow = 3,
    .firstFieldId = 13,
    .barAfterFields = false,
    .stored =
        [](const MatchEntry& e) {
            // The second text has no field in this kind and keeps the same value as in kEmptyRow.
            return Row{std::to_string(e.spectators), kNotEnteredText};
        },
    .enter = EnterSpectatorRows,
};

// Returns one of two constants that live as long as the program, so the dialog can keep the
// reference in kind_.
const DayEntryDialog::Kind& KindOf(DayCells cells) {
    return cells == DayCells::Results ? kResults : kSpectators;
}

const Row kEmptyRow{kNotEnteredText, kNotEnteredText};

}  // namespace

// The base class is initialised before kind_, which is why its arguments call KindOf() again.
// work_ gets its full size here and keeps it; choosing a day only overwrites rows.
DayEntryDialog::DayEntryDialog(Document& doc, Services& services, DayCells cells, QWidget* parent)
    : RzkDialog(services, QString::fromUtf8(KindOf(cells).caption), KindOf(cells).helpTopic, parent),
      doc_(doc),
      kind_(KindOf(cells)),
      work_(kMaxPairings, kEmptyRow) {
    auto* top = new QVBoxLayout(this);

    days_ = addComboRow(top, QStringLiteral("Spieltag:"), kDayListId);

    // Both callbacks take the 1-based number of the first visible row. saveRows() has to see the
    // fields before showRows() overwrites them, or typed texts would be lost on scrolling.
    scroller_ = new RowScroller(
        this, kVisibleRows, kMaxPairings, [this](int f) { saveRows(f); }, [this](int f) { showRows(f); });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Heimmannschaft"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Gastmannschaft"), this), 0, 2);
    grid->addWidget(new QLabel(QString::fromUtf8(kind_.heading), this), 0, kFirstFieldColumn, 1,
                    2 * kind_.fields - 1, kind_.headingAlignment);
    std::vector<QLabel*> numbers;
    // Counts from 1 because the headings occupy grid row 0; the control numbers therefore use r -
    // 1.
    for (int r = 1; r <= kVisibleRows; ++r) {
        QLabel* number = MakeStaticText(this, kFirstLabelId + r - 1, Qt::AlignRight);
        numbers.push_back(number);
        std::array<QLabel*, 2> names{};
        for (int side = 0; side < 2; ++side)
            names[side] = MakeStaticText(this, kFirstNameId + kind_.idsPerRow * (r - 1) + side);
        std::array<QLineEdit*, 2> edits{};
        for (int f = 0; f < kind_.fields; ++f) {
            edits[f] = new QLineEdit(this);
            // For results the second row's guest goals get 31 + 2 * 1 + 1 = 34; for spectators the
            // second row's field gets 13 + 3 = 16.
            setControlId(edits[f], kind_.firstFieldId + kind_.idsPerRow * (r - 1) + f);
            LimitTyping(edits[f], kind_.typedChars);
            edits[f]->setFixedWidth(kind_.fieldWidth);
            // Fields stay off until showRows() finds a pairing for them.
            edits[f]->setEnabled(false);
            grid->addWidget(edits[f], r, kFirstFieldColumn + 2 * f);
            if (f > 0)
                grid->addWidget(new QLabel(QStringLiteral(":"), this), r, kFirstFieldColumn + 2 * f - 1);
        }
        edits[0]->setAlignment(Qt::AlignRight);
        grid->addWidget(number, r, 0);
        grid->addWidget(names[0], r, 1);
        grid->addWidget(names[1], r, 2);
        names_.append(names);
        edits_.append(edits);
    }
    grid->addWidget(scroller_->bar(), 1, kFirstFieldColumn + 2 * kind_.fields - 1, kVisibleRows, 1);
    grid->setColumnMinimumWidth(1, 180);
    grid->setColumnMinimumWidth(2, 180);
    top->addLayout(grid);
    top->addLayout(makeButtonRow());
    scroller_->setLabels(numbers);
    button(kOkButton)->setEnabled(false);

    if (doc_.isOpen())
        for (int d : PlannedDays(*doc_.season)) days_->addItem(QString::number(d), d);
    // Adding the first day made it current; this undoes it before the signal is connected, so the
    // dialog opens with no day chosen.
    days_->setCurrentIndex(-1);
    connect(days_, &QComboBox::currentIndexChanged, this, &DayEntryDialog::dayChosen);
    // Tab follows the order of creation by default, and the scroller was created before the
    // fields. Results therefore move the bar behind the last field and OK behind the bar.
    if (kind_.barAfterFields) {
        // Rows beyond the tenth are reached by key (arrows, Page Up/Down) after the last field.
        setTabOrder(edits_.back()[static_cast<std::size_t>(kind_.fields - 1)], scroller_->bar());
        setTabOrder(scroller_->bar(), button(kOkButton));
    }
    days_->setFocus();
}

// The work list has room for the most pairings a day may hold; the count is
// clamped here once, so no row beyond it is ever shown, stored or handed on.
int DayEntryDialog::pairingCount() const {
    // Day 0 means none chosen yet; the count of 0 then makes showRows() and saveRows() treat every
    // row as absent.
    if (!doc_.isOpen() || day_ < 1 || day_ > kMaxDays) return 0;
    return std::min(static_cast<int>(doc_.season->day(day_).size()), kMaxPairings);
}

void DayEntryDialog::dayChosen(int index) {
    if (index < 0) return;
    // Has to be set before pairingCount() is called below, as that counts the pairings of day_.
    day_ = days_->itemData(index).toInt();
    // What was typed for another day is dropped; the view starts at the top.
    std::fill(work_.begin(), work_.end(), kEmptyRow);
    const MatchDayList& pairings = doc_.season->day(day_);
    for (int k = 0; k < pairingCount(); ++k)
        work_[static_cast<std::size_t>(k)] = kind_.stored(pairings[static_cast<std::size_t>(k)]);
    scroller_->reset();
    showRows(scroller_->firstRow());
    button(kOkButton)->setEnabled(true);
    // Ten pairings fit on the screen; from eleven on the bar can move.
    scroller_->setScrollable(pairingCount() > kVisibleRows);
}

void DayEntryDialog::saveRows(int firstRow) {
    const int count = pairingCount();
    for (int k = 0; k < kVisibleRows; ++k) {
        const int row = firstRow + k;  // 1-based
        // Stops at the last pairing, so blank screen rows never reach the work list: with 9
        // pairings, the tenth screen row is skipped.
        if (row > count) break;
        Row& texts = work_[static_cast<std::size_t>(row - 1)];
        // Limited to the kind's fields, because the second edit pointer is null for spectators.
        for (int f = 0; f < kind_.fields; ++f) texts[f] = StoredEntry(edits_[k][f]->text());
    }
}

void DayEntryDialog::showRows(int firstRow) {
    const int count = pairingCount();
    for (int k = 0; k < kVisibleRows; ++k) {
        const int row = firstRow + k;
        const bool shown = row <= count;
        if (shown) {
            // Names are read from the document on each call, while figures come from work_, which
            // may hold typed texts that are not stored yet.
            const MatchEntry& entry = doc_.season->day(day_)[static_cast<std::size_t>(row - 1)];
            names_[k][0]->setText(qs(TeamNameById(doc_.season->teams, entry.homeTeam)));
            names_[k][1]->setText(qs(TeamNameById(doc_.season->teams, entry.guestTeam)));
        } else {
            names_[k][0]->clear();
            names_[k][1]->clear();
        }
        for (int f = 0; f < kind_.fields; ++f) {
            // A row without a pairing is blanked and disabled, so leftovers from a longer day
            // disappear.
            const QString text = shown ? ShownEntry(work_[static_cast<std::size_t>(row - 1)][f]) : QString();
            ShowLimited(edits_[k][f], text, kind_.typedChars);
            edits_[k][f]->setEnabled(shown);
        }
    }
}

void DayEntryDialog::confirm() {
    if (day_ == 0) return;
    // The rows on screen may have been edited since the last scroll and exist only in the fields;
    // without this step the copy below would miss them.
    scroller_->saveShown();
    // Passes on only the day's own pairings, not the unused rows up to kMaxPairings.
    const std::vector<Row> rows(work_.begin(), work_.begin() + pairingCount());
    const Ask ask = [this](const Notice& question) { return askYesNo(question); };
    const Outcome outcome = kind_.enter(doc_, day_, rows, services_.today(), ask);
    // After a refusal the dialog stays open and work_ is untouched, so the input can be corrected
    // and confirmed again.
    if (!outcome.ok()) {
        showNotice(*outcome.refusal);
        return;
    }
    accept();
}

}  // namespace rzk
