// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/season/SeasonAnalysisDialogs.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "core/data/PointCorrections.h"
#include "core/season/MatchDayView.h"
#include "core/season/SeasonAnalysis.h"
#include "gui/season/StandingsGrid.h"
#include "gui/widgets/QtText.h"

namespace rzk {

namespace {
// Shows three views worked out from the stored season: the standings after a chosen day, the home
// and away tables, and the cross table. Each constructor builds its grids with the StandingsGrid
// helpers, fills them from the season if one is open, and calls FitToContent last, because the
// dialog's size follows from the filled grids. Only the standings after a day are filled again
// later, when another day is picked; the other two dialogs are complete once constructed.
constexpr int kDayListId = 10;
constexpr int kGridId = 30;
constexpr int kAwayGridId = 31;
constexpr int kNotesId = 32;
// Positions in the title list of MakeStandingsGrid, counted from 0: "Heim" is 3, "Auswärts" 4 and
// "Tendenz" 10. A column added or moved there must be followed here, or the wrong one is hidden.
constexpr int kHomeGamesColumn = 3, kAwayGamesColumn = 4, kTrendColumn = 10;  // of MakeStandingsGrid

// The buddy makes the Alt letter in the heading move the focus to the grid, which has no label of
// its own.
QLabel* Heading(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}
}  // namespace

// The day list is filled before its signal is connected, so adding items does not compute
// standings for each intermediate state.
StandingsAfterDayDialog::StandingsAfterDayDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Tabelle nach Spieltag"), cmd::StandingsAfterDay, parent),
      doc_(doc) {
    auto* top = new QVBoxLayout(this);
    days_ = addComboRow(top, QStringLiteral("&Spieltag: "), kDayListId);
    grid_ = MakeStandingsGrid(this, kGridId);
    AskForContentSize(grid_);
    top->addWidget(grid_);
    notes_ = new QLabel(this);
    setControlId(notes_, kNotesId);
    top->addWidget(notes_);
    top->addLayout(makeButtonRow({kOkButton, kHelpButton}));

    int start = -1;
    if (doc_.isOpen()) {
        const int last = LastPlayedDay(*doc_.season);
        for (int d : PlannedDays(*doc_.season)) {
            // The day number travels as item data, because a list index is not a day: with days 1,
            // 2 and 5 planned, index 2 means day 5.
            days_->addItem(QString::number(d), d);
            if (d <= last) start = days_->count() - 1;  // the last day played so far
        }
    }
    connect(days_, &QComboBox::currentIndexChanged, this, &StandingsAfterDayDialog::dayChosen);
    // With nothing played yet start is still -1 and the first planned day is taken; without
    // planned days the index stays -1. With days 1 to 5 planned and day 3 played last, start is 2.
    days_->setCurrentIndex(start < 0 && days_->count() > 0 ? 0 : start);
    // Called directly as well, because the signal stays silent when the index does not change, as
    // when the first day, already selected by filling the list, is also the start.
    dayChosen(days_->currentIndex());
    FitToContent(this);
    days_->setFocus();
}

// Index -1 means the list is empty or has no selection; the grid and notes then stay as they are.
void StandingsAfterDayDialog::dayChosen(int index) {
    if (index < 0 || !doc_.isOpen()) return;
    const int day = days_->itemData(index).toInt();
    FillGrid(grid_, StandingsRows(StandingsAfter(*doc_.season, day), doc_.season->header.pointRule));
    QStringList notes;
    for (const std::string& note : CorrectionNotes(*doc_.season, day)) notes << qs(note);
    notes_->setText(notes.join(QLatin1Char('\n')));
    // A hidden label takes no room in the layout, so a day without corrections leaves no gap above
    // the buttons.
    notes_->setVisible(!notes.isEmpty());
}

// Both grids exist without an open season too, then with titles and no rows.
HomeAwayTableDialog::HomeAwayTableDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Heim- und Auswärtstabelle"), cmd::HomeAwayTable, parent) {
    auto* top = new QVBoxLayout(this);
    QTableWidget* home = MakeStandingsGrid(this, kGridId);
    QTableWidget* away = MakeStandingsGrid(this, kAwayGridId);
    // Side by side, in rows no taller than their text, so both tables show
    // every team of a league of forty where the screen has the height.
    auto* venues = new QHBoxLayout;
    for (const auto& [heading, grid] : {std::pair{QStringLiteral("H&eimtabelle"), home},
                                        std::pair{QStringLiteral("Aus&wärtstabelle"), away}}) {
        auto* column = new QVBoxLayout;
        column->addWidget(Heading(this, heading, grid));
        column->addWidget(grid, 1);
        venues->addLayout(column);
        // The vertical header is hidden by MakeGrid but still sets the row heights. A font 16
        // pixels high gives rows of 22.
        const int rowHeight = grid->fontMetrics().height() + 6;
        grid->verticalHeader()->setMinimumSectionSize(rowHeight);
        grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    }
    top->addLayout(venues, 1);
    top->addLayout(makeButtonRow({kOkButton, kHelpButton}));
    if (doc.isOpen()) {
        const PointRule rule = doc.season->header.pointRule;
        FillGrid(home, StandingsRows(VenueTable(*doc.season, Venue::Home), rule));
        FillGrid(away, StandingsRows(VenueTable(*doc.season, Venue::Away), rule));
    }
    // Columns that would read the same in every row: the other venue's games
    // (always 0) and the trend (nothing to compare with).
    home->setColumnHidden(kAwayGamesColumn, true);
    away->setColumnHidden(kHomeGamesColumn, true);
    for (QTableWidget* grid : {home, away}) {
        // Hidden before FitToContent measures the grids, so these columns add nothing to the
        // dialog's width.
        grid->setColumnHidden(kTrendColumn, true);
        AskForContentSize(grid);
    }
    FitToContent(this);
    home->setFocus();
}

// Columns carry only the team's number and rows the number with the name, so a guest is found by
// looking up its number among the rows.
CrossTableDialog::CrossTableDialog(Document& doc, Services& services, QWidget* parent)
    : RzkDialog(services, QStringLiteral("Kreuztabelle"), cmd::CrossTable, parent) {
    auto* top = new QVBoxLayout(this);
    const CrossTable cross = doc.isOpen() ? MakeCrossTable(*doc.season) : CrossTable{};
    QStringList columns;
    QStringList rows;
    for (std::size_t i = 0; i < cross.teams.size(); ++i) {
        columns << QString::number(i + 1);
        // The name goes in last, so a "%1" or "%2" inside a team name is not taken for a
        // placeholder.
        rows << QStringLiteral("%1. %2").arg(i + 1).arg(qs(cross.teams[i]));
    }
    QTableWidget* grid = MakeGrid(this, kGridId, columns);
    // Replaces the row selection set by MakeGrid, as a single cell is one meeting here.
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    FillGrid(grid, cross.cells, -1);
    grid->verticalHeader()->setVisible(true);
    // Needs the rows FillGrid has just created, since labels are set only for existing rows. The
    // loop below likewise relies on FillGrid having put an item in each diagonal cell: item()
    // gives null for a cell without one.
    grid->setVerticalHeaderLabels(rows);
    // The diagonal has no meeting.
    for (int i = 0; i < grid->rowCount(); ++i) grid->item(i, i)->setBackground(palette().mid());
    AskForContentSize(grid);
    top->addWidget(
        Heading(this, QStringLiteral("Heim&mannschaft (Zeile) gegen Gastmannschaft (Spalte):"), grid));
    top->addWidget(grid);
    top->addLayout(makeButtonRow({kOkButton, kHelpButton}));
    FitToContent(this);
    grid->setFocus();
}

}  // namespace rzk
