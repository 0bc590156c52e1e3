// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/DialogCommands.h"

#include <QComboBox>
#include <QDialog>
#include <QRandomGenerator>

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
#include "gui/teams/PairingSelectDialog.h"
#include "gui/teams/SeasonCheckDialog.h"
#include "gui/teams/SquadDialog.h"
#include "gui/teams/SubstitutesDialog.h"
#include "gui/teams/SubstitutionsDialog.h"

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

template <class D>
bool RunEvent(Document& doc, Services& services, const PairingRef& pairing, QWidget* parent) {
    D dialog(doc, services, pairing, parent);
    return dialog.exec() == QDialog::Accepted;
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

// The squad dialog with the finding's team already chosen.
bool RunSquadOf(Document& doc, Services& services, const std::string& team, QWidget* parent) {
    SquadDialog dialog(doc, services, parent);
    auto* teams = dialog.control<QComboBox>(10);
    if (teams) teams->setCurrentIndex(teams->findText(QString::fromStdString(team)));
    return dialog.exec() == QDialog::Accepted;
}

// The dialog that mends a finding of the season check, opened on its pairing.
bool Mend(Document& doc, Services& services, const Finding& finding, QWidget* parent) {
    const PairingRef pairing{finding.day, finding.pairing - 1};
    switch (finding.mend) {
    case MendDialog::Squad: return RunSquadOf(doc, services, finding.team, parent);
    case MendDialog::LineUp: return RunEvent<LineUpDialog>(doc, services, pairing, parent);
    case MendDialog::Substitutes: return RunEvent<SubstitutesDialog>(doc, services, pairing, parent);
    case MendDialog::Substitutions: return RunEvent<SubstitutionsDialog>(doc, services, pairing, parent);
    case MendDialog::Cautions: return RunEvent<CautionsDialog>(doc, services, pairing, parent);
    case MendDialog::Goals: return RunEvent<GoalScorerDialog>(doc, services, pairing, parent);
    case MendDialog::None: return false;
    case MendDialog::MatchReport: return RunEvent<MatchReportDialog>(doc, services, pairing, parent);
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
    };
    return commands;
}

}  // namespace rzk
