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
    // selection first), 143 squads, 164 spectators, 166 remaining fixtures,
    // 167 statistics, 168 qualification.
    static const std::map<int, DialogCommand> commands{
        {cmd::Settings, Run<SettingsDialog>},
        {cmd::PlanDay, Run<MatchDayPlanDialog>},
        {cmd::ShowDay, Run<MatchDayViewDialog>},
        {cmd::EnterResults, Run<ResultEntryDialog>},
        {cmd::Manipulate, Run<TableManipulationDialog>},
        {cmd::Font, Run<FontDialog>},
        {cmd::ScorersSeason, Show<SeasonScorerListDialog>},
        {cmd::ScorersDay, Show<DayScorerListDialog>},
        {cmd::GoalChart, Show<GoalChartDialog>},
        {cmd::SpectatorChart, Show<SpectatorChartDialog>},
    };
    return commands;
}

}  // namespace rzk
