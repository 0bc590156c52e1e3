// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/DialogCommands.h"

#include <QComboBox>
#include <QDialog>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTabWidget>
#include <algorithm>
#include <cstdlib>

#include "core/season/RenameTeams.h"
#include "gui/scorers/GoalChartDialog.h"
#include "gui/scorers/GoalScorerDialog.h"
#include "gui/scorers/MatchScorerListDialog.h"
#include "gui/scorers/ScorerListDialog.h"
#include "gui/scorers/AttendanceChartDialog.h"
#include "gui/season/DayEntryDialog.h"
#include "gui/season/GenerateScheduleDialog.h"
#include "gui/season/MatchDayPlanDialog.h"
#include "gui/season/MatchDayViewDialog.h"
#include "gui/season/PlaceCurveDialog.h"
#include "gui/season/RenameTeamsDialog.h"
#include "gui/season/CorrectPointsDialog.h"
#include "gui/season/SeasonAnalysisDialogs.h"
#include "gui/season/TableManipulationDialog.h"
#include "gui/season/FontDialog.h"
#include "gui/season/SettingsDialog.h"
#include "gui/stats/GeneralStatisticsDialog.h"
#include "gui/stats/QualificationDialog.h"
#include "gui/stats/RemainingFixturesDialog.h"
#include "gui/teams/CautionsDialog.h"
#include "gui/teams/LineUpDialog.h"
#include "gui/report/MatchReportDialog.h"
#include "core/season/KickoffTimes.h"
#include "gui/season/KickoffTimesDialog.h"
#include "gui/season/AwardResultDialog.h"
#include "gui/season/WithdrawTeamDialog.h"
#include "gui/teams/PairingSelectDialog.h"
#include "gui/teams/SeasonCheckDialog.h"
#include "gui/teams/SquadDialog.h"
#include "gui/teams/SubstitutesDialog.h"
#include "gui/teams/SubstitutionsDialog.h"
#include "core/data/CompetitionCommands.h"

namespace rzk {

namespace {

// Runs a dialog of the usual constructor modally; true on OK.
template <class D>
bool Run(Document& doc, Services& services, QWidget* parent) {
    D dialog(doc, services, parent);
    return dialog.exec() == QDialog::Accepted;
}

// Runs the day entry for one kind of cell; true on OK.
template <DayCells Cells>
bool RunDayEntry(Document& doc, Services& services, QWidget* parent) {
    DayEntryDialog dialog(doc, services, Cells, parent);
    return dialog.exec() == QDialog::Accepted;
}

// Runs a read-only dialog; nothing to confirm.
template <class D>
bool Show(Document& doc, Services& services, QWidget* parent) {
    D dialog(doc, services, parent);
    dialog.exec();
    return false;
}

// Runs an event dialog over the pairing selection; true on OK.
using OpenEvent = bool (*)(Document& doc, Services& services, const PairingRef& pairing, QWidget* parent);

// Puts the focus on the field that a finding of the season check names
// (declared below, with the control numbers it relies on).
void FocusSlot(RzkDialog& dialog, const Document& doc, const Finding& finding);

// The same, opened with the focus on what `finding` names (none: where the dialog puts it).
template <class D>
bool RunEventAt(Document& doc, Services& services, const PairingRef& pairing, QWidget* parent,
                const Finding* finding) {
    D dialog(doc, services, pairing, parent);
    if (finding) FocusSlot(dialog, doc, *finding);
    return dialog.exec() == QDialog::Accepted;
}

template <class D>
bool RunEvent(Document& doc, Services& services, const PairingRef& pairing, QWidget* parent) {
    return RunEventAt<D>(doc, services, pairing, parent, nullptr);
}

// The pairing selection for one purpose, opening its event dialog per click.
template <PairingPurpose Purpose, OpenEvent Open>
bool Select(Document& doc, Services& services, QWidget* parent) {
    QWidget* over = parent;
    PairingSelectDialog dialog(
        doc, services, Purpose, [&](const PairingRef& pairing) { return Open(doc, services, pairing, over); },
        parent);
    over = &dialog;
    dialog.exec();
    return true;  // the event dialogs may have changed the season
}

// A fresh start value each time, shown in the dialog so a plan can be made again.
bool RunGenerateSchedule(Document& doc, Services& services, QWidget* parent) {
    GenerateScheduleDialog dialog(doc, services, parent, QRandomGenerator::global()->bounded(1000000u));
    return dialog.exec() == QDialog::Accepted;
}

// The squad dialog with the finding's team chosen and the focus on its row.
bool RunSquadOf(Document& doc, Services& services, const Finding& finding, QWidget* parent) {
    SquadDialog dialog(doc, services, parent);
    auto* teams = dialog.control<QComboBox>(10);
    if (teams) teams->setCurrentIndex(teams->findData(finding.teamId));
    if (teams && teams->currentIndex() >= 0) FocusSlot(dialog, doc, finding);
    return dialog.exec() == QDialog::Accepted;
}

// Brings row `row` (1-based) of a dialog's scrolled rows (scroll bar control
// 8) into view, rows below the first screen at its last line; the screen
// line (1-based).
int ScrollToRow(const RzkDialog& dialog, int row, int visible) {
    const int line = std::min(row, visible);
    if (auto* bar = dialog.control<QScrollBar>(8)) bar->setValue(row - line + 1);
    return line;
}

// By the dialogs' control numbers: a line-up or bench slot's player list,
// a substitution's list of the player taken off, a card's yellow box, a
// goal's scorer list (its running score when it names no player), a squad
// row's name. Slots past the original records' count as well.
void FocusSlot(RzkDialog& dialog, const Document& doc, const Finding& finding) {
    const std::size_t space = finding.slot.rfind(' ');
    const int number = space == std::string::npos ? 0 : std::atoi(finding.slot.c_str() + space + 1);
    bool guest = false;
    if (doc.isOpen() && finding.day >= 1 && finding.day <= kMaxDays) {
        const MatchDayList& day = doc.season->day(finding.day);
        if (finding.pairing >= 1 && finding.pairing <= static_cast<int>(day.size()))
            guest = day[static_cast<std::size_t>(finding.pairing - 1)].guestTeam == finding.teamId;
    }
    int id = 0;
    switch (finding.mend) {
    case MendDialog::LineUp:
        if (number >= 1 && number <= kLineupSlots) id = (guest ? 51 : 11) + number - 1;
        break;
    case MendDialog::Substitutes:
        if (number >= 1 && number <= kBenchSlots) id = (guest ? 51 : 11) + number - 1;
        break;
    case MendDialog::Substitutions:
        if (number >= 1 && number <= kSubstitutions) id = (guest ? 60 : 10) + number;
        break;
    case MendDialog::Cautions:  // its yellow box
        if (number >= 1 && number <= kCautionSlots) id = (guest ? 90 : 30) + number;
        break;
    case MendDialog::Goals:
        if (number >= 1 && number <= kMaxGoals) {
            const int first = 101 + 5 * (ScrollToRow(dialog, number, GoalScorerDialog::kVisibleRows) - 1);
            id = finding.playerId == 0 ? first : first + (guest ? 3 : 2);
        }
        break;
    case MendDialog::MatchReport: id = 501; break;  // the spectators, the one thing it mends
    case MendDialog::Squad:
        if (finding.playerId >= 1 && finding.playerId <= kMaxPlayers)
            id = 8 + 3 * ScrollToRow(dialog, finding.playerId, SquadDialog::kVisibleRows);
        break;
    default: break;
    }
    QWidget* field = id ? dialog.control<QWidget>(id) : nullptr;
    if (!field) return;
    // A field on another page of the dialog: that page first.
    for (QWidget* page = field; page && page != &dialog; page = page->parentWidget())
        for (QWidget* up = page->parentWidget(); up && up != &dialog; up = up->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(up); tabs && tabs->indexOf(page) >= 0)
                tabs->setCurrentWidget(page);
    field->setFocus();
}

// The dialog that mends a finding of the season check, opened on its pairing.
bool Mend(Document& doc, Services& services, const Finding& finding, QWidget* parent) {
    const PairingRef pairing{finding.day, finding.pairing - 1};
    switch (finding.mend) {
    case MendDialog::Squad: return RunSquadOf(doc, services, finding, parent);
    case MendDialog::LineUp: return RunEventAt<LineUpDialog>(doc, services, pairing, parent, &finding);
    case MendDialog::Substitutes:
        return RunEventAt<SubstitutesDialog>(doc, services, pairing, parent, &finding);
    case MendDialog::Substitutions:
        return RunEventAt<SubstitutionsDialog>(doc, services, pairing, parent, &finding);
    case MendDialog::Cautions: return RunEventAt<CautionsDialog>(doc, services, pairing, parent, &finding);
    case MendDialog::Goals: return RunEventAt<GoalScorerDialog>(doc, services, pairing, parent, &finding);
    case MendDialog::None: return false;
    case MendDialog::MatchReport:
        return RunEventAt<MatchReportDialog>(doc, services, pairing, parent, &finding);
    }
    return false;
}

bool RunSeasonCheck(Document& doc, Services& services, QWidget* parent) {
    SeasonCheckDialog dialog(
        doc, services,
        [&](const Finding& finding, QWidget* over) { return Mend(doc, services, finding, over); }, parent);
    dialog.exec();
    return dialog.changed();
}

}  // namespace

const std::map<int, DialogCommand>& DialogCommands() {
    static const std::map<int, DialogCommand> commands{
        {cmd::Settings, Run<SettingsDialog>},
        {cmd::PlanDay, Run<MatchDayPlanDialog>},
        {cmd::ShowDay, Run<MatchDayViewDialog>},
        {cmd::KickoffTimes, Run<KickoffTimesDialog>},
        {cmd::AwardResult, Run<AwardResultDialog>},
        {cmd::WithdrawTeam, Run<WithdrawTeamDialog>},
        {cmd::EnterResults, RunDayEntry<DayCells::Results>},
        {cmd::Manipulate, Run<TableManipulationDialog>},
        {cmd::Font, Run<FontDialog>},
        {cmd::EnterAttendance, RunDayEntry<DayCells::Spectators>},
        {cmd::RemainingFixtures, Run<RemainingFixturesDialog>},
        {cmd::GeneralStats, Run<GeneralStatisticsDialog>},
        {cmd::Qualification, Run<QualificationDialog>},
        {cmd::ScorersSeason, Show<SeasonScorerListDialog>},
        {cmd::ScorersDay, Show<DayScorerListDialog>},
        {cmd::GoalChart, Show<GoalChartDialog>},
        {cmd::SpectatorChart, Show<AttendanceChartDialog>},
        {cmd::Squad, Run<SquadDialog>},
        {cmd::Lineup, Select<PairingPurpose::LineUp, RunEvent<LineUpDialog>>},
        {cmd::MatchReport, Select<PairingPurpose::MatchReport, RunEvent<MatchReportDialog>>},
        {cmd::Substitution, Select<PairingPurpose::Substitutions, RunEvent<SubstitutionsDialog>>},
        {cmd::Cautions, Select<PairingPurpose::Cautions, RunEvent<CautionsDialog>>},
        {cmd::EnterScorers, Select<PairingPurpose::ScorerEntry, RunEvent<GoalScorerDialog>>},
        {cmd::ScorersMatch, Select<PairingPurpose::MatchScorers, RunEvent<MatchScorerListDialog>>},
        {cmd::GenerateSchedule, RunGenerateSchedule},
        {cmd::StandingsAfterDay, Run<StandingsAfterDayDialog>},
        {cmd::HomeAwayTable, Run<HomeAwayTableDialog>},
        {cmd::CrossTable, Run<CrossTableDialog>},
        {cmd::PlaceCurve, Run<PlaceCurveDialog>},
        {cmd::SeasonCheck, RunSeasonCheck},
        {cmd::RenameTeams, Run<RenameTeamsDialog>},
        {cmd::PointCorrections, Run<CorrectPointsDialog>},
    };
    return commands;
}

}  // namespace rzk
