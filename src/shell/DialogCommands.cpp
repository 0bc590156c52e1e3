#include "shell/DialogCommands.h"

#include <QDialog>

namespace rzk {

namespace {

// Runs a dialog of the usual constructor modally; true on OK.
template <class D>
bool Run(Document& doc, Services& services, QWidget* parent) {
    D dialog(doc, services, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

const std::map<int, DialogCommand>& DialogCommands() {
    // Commands not listed here do nothing yet:
    // 116 settings, 121 planning, 122 display, 123 results, 131 manipulation,
    // 132 font, 141/142/151/161/1623 (pairing selection first), 143 squads,
    // 1621/1622 scorer lists, 163/165 charts, 164 spectators, 166 remaining
    // fixtures, 167 statistics, 168 qualification.
    // Add them as e.g. {cmd::PlanDay, Run<MatchDayPlanDialog>}.
    static const std::map<int, DialogCommand> commands{};
    return commands;
}

}  // namespace rzk
