#include "cli/OpJson.h"
#include "cli/Ops.h"
#include "core/season/NewTable.h"

namespace rzk::cli {

// {"op": "new_table", "name": "...", "teams": ["...", ...]}: the new-table
// dialog with its team entry confirmed. An empty "teams" list is a table
// without teams, as when team entry was never opened. Optional
// "points_per_win" and "tiebreak": without them two points and "spec".
Outcome NewTableOp(Document& doc, const nlohmann::json& op, const Date& today) {
    NewTableInput input;
    const auto name = op.find("name");
    if (name == op.end() || !name->is_string())
        throw OpUsageError("„name“ muss ein Text sein (der Tabellenname).");
    input.name = name->get<std::string>();
    const auto teams = op.find("teams");
    if (teams == op.end() || !teams->is_array())
        throw OpUsageError("„teams“ muss eine Liste von Mannschaftsnamen sein.");
    for (const auto& team : *teams) {
        if (!team.is_string()) throw OpUsageError("Jeder Eintrag von „teams“ muss ein Text sein.");
        input.teams.push_back(team.get<std::string>());
    }
    const RulesInput rules = RulesArguments(op, "new_table");
    return CreateTable(
        doc, input, today,
        {rules.pointRule.value_or(PointRule::TwoPoints), rules.tieBreak.value_or(TieBreak::Classic)});
}

}  // namespace rzk::cli
