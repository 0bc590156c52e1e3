// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/OpJson.h"
#include "cli/Ops.h"
#include "core/data/TieBreakOrder.h"
#include "core/season/NewTable.h"

namespace rzk::cli {

// {"op": "new_table", "name": "...", "teams": ["...", ...]}: the new-table
// dialog with its team entry confirmed. An empty "teams" list is a table
// without teams, as when team entry was never opened. Optional
// "points_per_win", "tiebreak" (a name or a list of criteria),
// "reapply_head_to_head", "rounds" and "award_goals": without them two
// points, "spec", two rounds and 3:0.
// Optional "substitutions" (2..5) and "bench_size" (5..12): without them 2 and 5.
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
    // Missing: the original records' sizes, so older scripts make the same file.
    if (const auto it = op.find("substitutions"); it != op.end())
        input.substitutions = IntegerValue(*it, "new_table: „substitutions“");
    if (const auto it = op.find("bench_size"); it != op.end())
        input.benchSize = IntegerValue(*it, "new_table: „bench_size“");
    const RulesInput rules = RulesArguments(op, "new_table");
    input.rounds = rules.rounds.value_or(kDefaultRounds);
    const TieBreakOrder& named = NamedOrder(rules.tieBreak.value_or(TieBreak::Classic));
    if (rules.criteria) {
        input.order = *rules.criteria;
    } else if (rules.reapplyHeadToHead && *rules.reapplyHeadToHead != named.reapplyHeadToHead) {
        input.order = named.criteria;  // a named order reapplied otherwise is a list of its own
    }
    input.reapplyHeadToHead = rules.reapplyHeadToHead.value_or(named.reapplyHeadToHead);
    if (rules.awardGoals) input.awardGoals = *rules.awardGoals;
    return CreateTable(
        doc, input, today,
        {rules.pointRule.value_or(PointRule::TwoPoints), rules.tieBreak.value_or(TieBreak::Classic)});
}

}  // namespace rzk::cli
