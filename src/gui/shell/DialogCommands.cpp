#include "gui/shell/DialogCommands.h"

#include <QDialog>

#include "gui/season/MatchDayPlanDialog.h"
#include "gui/season/MatchDayViewDialog.h"
#include "gui/season/ResultEntryDialog.h"
#include "gui/season/TableManipulationDialog.h"
#include "gui/season/FontDialog.h"
#include "gui/season/SettingsDialog.h"
#include "gui/teams/LineUpDialog.h"
#include "gui/teams/PairingSelectDialog.h"
#include "gui/teams/SquadDialog.h"

namespace rzk {

namespace {

// Runs a dialog of the usual constructor modally; true on OK.
template <class D>
bool Run(Document& doc, Services& services, QWidget* parent) {
    D dialog(doc, services, parent);
    return dialog.exec() == QDialog::Accepted;
}

// Runs an event dialog over the pairing selection; true on OK.
using OpenEvent = bool (*)(Document& doc, Services& services, const PairingRef& pairing, QWidget* parent);

template <class D>
bool RunEvent(Document& doc, Services& services, const PairingRef& pairing, QWidget* parent) {
    D dialog(doc, services, pairing, parent);
    return dialog.exec() == QDialog::Accepted;
}

// Not wired yet: the substitutions, cautions, goal scorer and match scorer
// dialogs come with their own work.
bool OpenSubstitutionsPlaceholder(Document&, Services&, const PairingRef&, QWidget*) { return false; }
bool OpenCautionsPlaceholder(Document&, Services&, const PairingRef&, QWidget*) { return false; }
bool OpenGoalScorersPlaceholder(Document&, Services&, const PairingRef&, QWidget*) { return false; }
bool OpenMatchScorersPlaceholder(Document&, Services&, const PairingRef&, QWidget*) { return false; }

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

}  // namespace

const std::map<int, DialogCommand>& DialogCommands() {
    // Commands not listed here do nothing yet: 1621/1622 scorer lists,
    // 163/165 charts, 164 spectators, 166 remaining fixtures, 167 statistics,
    // 168 qualification.
    static const std::map<int, DialogCommand> commands{
        {cmd::Settings, Run<SettingsDialog>},
        {cmd::PlanDay, Run<MatchDayPlanDialog>},
        {cmd::ShowDay, Run<MatchDayViewDialog>},
        {cmd::EnterResults, Run<ResultEntryDialog>},
        {cmd::Manipulate, Run<TableManipulationDialog>},
        {cmd::Font, Run<FontDialog>},
        {cmd::Squad, Run<SquadDialog>},
        {cmd::Lineup, Select<PairingPurpose::LineUp, RunEvent<LineUpDialog>>},
        {cmd::Substitution, Select<PairingPurpose::Substitutions, OpenSubstitutionsPlaceholder>},
        {cmd::Cautions, Select<PairingPurpose::Cautions, OpenCautionsPlaceholder>},
        {cmd::EnterScorers, Select<PairingPurpose::ScorerEntry, OpenGoalScorersPlaceholder>},
        {cmd::ScorersMatch, Select<PairingPurpose::MatchScorers, OpenMatchScorersPlaceholder>},
    };
    return commands;
}

}  // namespace rzk
