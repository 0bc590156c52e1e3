#include "gui/shell/DialogCommands.h"

#include <QDialog>
#include <QRandomGenerator>

#include "gui/season/GenerateScheduleDialog.h"
#include "gui/season/MatchDayPlanDialog.h"
#include "gui/season/MatchDayViewDialog.h"
#include "gui/season/PlaceCurveDialog.h"
#include "gui/season/ResultEntryDialog.h"
#include "gui/season/SeasonAnalysisDialogs.h"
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

// A fresh start value each time, shown in the dialog so a plan can be made again.
bool RunGenerateSchedule(Document& doc, Services& services, QWidget* parent) {
    GenerateScheduleDialog dialog(doc, services, parent, QRandomGenerator::global()->bounded(1000000u));
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

const std::map<int, DialogCommand>& DialogCommands() {
    // Commands not listed here do nothing yet: 141/142/151/161/1623 (pairing
    // selection first), 143 squads, 1621/1622 scorer lists, 163/165 charts,
    // 164 spectators, 166 remaining fixtures, 167 statistics, 168 qualification.
    static const std::map<int, DialogCommand> commands{
        {cmd::Settings, Run<SettingsDialog>},
        {cmd::PlanDay, Run<MatchDayPlanDialog>},
        {cmd::ShowDay, Run<MatchDayViewDialog>},
        {cmd::EnterResults, Run<ResultEntryDialog>},
        {cmd::Manipulate, Run<TableManipulationDialog>},
        {cmd::Font, Run<FontDialog>},
        {cmd::GenerateSchedule, RunGenerateSchedule},
        {cmd::StandingsAfterDay, Run<StandingsAfterDayDialog>},
        {cmd::HomeAwayTable, Run<HomeAwayTableDialog>},
        {cmd::CrossTable, Run<CrossTableDialog>},
        {cmd::PlaceCurve, Run<PlaceCurveDialog>},
    };
    return commands;
}

}  // namespace rzk
