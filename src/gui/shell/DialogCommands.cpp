#include "gui/shell/DialogCommands.h"

#include <QDialog>

#include "gui/scorers/GoalChartDialog.h"
#include "gui/scorers/ScorerListDialog.h"
#include "gui/scorers/SpectatorChartDialog.h"
#include "gui/season/MatchDayPlanDialog.h"
#include "gui/season/MatchDayViewDialog.h"
#include "gui/season/ResultEntryDialog.h"
#include "gui/season/TableManipulationDialog.h"
#include "gui/season/FontDialog.h"
#include "gui/season/SettingsDialog.h"
#include "gui/stats/GeneralStatisticsDialog.h"
#include "gui/stats/QualificationDialog.h"
#include "gui/stats/RemainingFixturesDialog.h"
#include "gui/stats/SpectatorEntryDialog.h"

namespace rzk {

namespace {

// Runs a dialog of the usual constructor modally; true on OK.
template <class D>
bool Run(Document& doc, Services& services, QWidget* parent) {
    D dialog(doc, services, parent);
    return dialog.exec() == QDialog::Accepted;
}

// Runs a read-only dialog; nothing to confirm.
template <class D>
bool Show(Document& doc, Services& services, QWidget* parent) {
    D dialog(doc, services, parent);
    dialog.exec();
    return false;
}

}  // namespace

const std::map<int, DialogCommand>& DialogCommands() {
    // Commands not listed here do nothing yet: 141/142/151/161/1623 (pairing
    // selection first), 143 squads.
    static const std::map<int, DialogCommand> commands{
        {cmd::Settings, Run<SettingsDialog>},
        {cmd::PlanDay, Run<MatchDayPlanDialog>},
        {cmd::ShowDay, Run<MatchDayViewDialog>},
        {cmd::EnterResults, Run<ResultEntryDialog>},
        {cmd::Manipulate, Run<TableManipulationDialog>},
        {cmd::Font, Run<FontDialog>},
        {cmd::EnterSpectators, Run<SpectatorEntryDialog>},
        {cmd::RemainingFixtures, Run<RemainingFixturesDialog>},
        {cmd::GeneralStats, Run<GeneralStatisticsDialog>},
        {cmd::Qualification, Run<QualificationDialog>},
        {cmd::ScorersSeason, Show<SeasonScorerListDialog>},
        {cmd::ScorersDay, Show<DayScorerListDialog>},
        {cmd::GoalChart, Show<GoalChartDialog>},
        {cmd::SpectatorChart, Show<SpectatorChartDialog>},
    };
    return commands;
}

}  // namespace rzk
