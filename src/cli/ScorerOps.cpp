// SPDX-License-Identifier: GPL-3.0-or-later
// The goal scorer operation of `apply`.

#include <algorithm>
#include <array>
#include <utility>
#include <string>

#include "cli/OpJson.h"
#include "cli/Ops.h"
#include "core/scorers/GoalScorer.h"

namespace rzk::cli {

using nlohmann::json;

namespace {

// A name as the row's list offers it: of several players bearing it, the last
// in squad order. A name the list lacks gives an id no squad has, which the
// scorer check refuses, as the dialog would offer no such entry.
std::int16_t ScorerId(const LeagueTable& table, const MatchEntry& match, ScorerSource source, Side side,
                      int k, const std::string& name) {
    if (name.empty()) return 0;
    const auto offered = RowScorerChoices(table, match, source, side, k);
    const int team = side == Side::Home ? match.homeTeam : match.guestTeam;
    if (team < 1 || team > kMaxTeams) return -1;
    const SquadList& squad = table.squad(team);
    for (auto it = squad.rbegin(); it != squad.rend(); ++it)
        if (it->name == name && std::find(offered.begin(), offered.end(), it->playerId) != offered.end())
            return it->playerId;
    return -1;
}

}  // namespace

// {"op": "goals", "day": 3, "home": "A", "guest": "B", "source": "lineup" | "squad",
//  "goals": [{"home_score": "1", "guest_score": "0", "home_scorer": "X",
//  "guest_scorer": "", "minute": "12"}, ...]}: the rows of "Torschützen
// eintragen" in order, at most 20, texts as typed; missing rows and keys are empty.
Outcome GoalsOp(Document& doc, const nlohmann::json& op, const Date& today) {
    const json& sourceValue = Member(op, "goals", "source", "die Herkunft der Torschützen");
    const std::string sourceText = Text(sourceValue, "goals: „source“");
    if (sourceText != "lineup" && sourceText != "squad")
        throw OpUsageError("goals: „source“ muss „lineup“ oder „squad“ sein.");
    const auto goals = GoalTexts(Member(op, "goals", "goals", "die Tore"), "goals",
                                 {"home_score", "guest_score", "minute", "home_scorer", "guest_scorer"});
    // Every row is read before the pairing is looked up, so a malformed row is
    // a usage error whatever the pairing.
    EnterGoalsInput input;
    input.source = sourceText == "lineup" ? ScorerSource::Lineup : ScorerSource::Squad;
    std::array<std::pair<std::string, std::string>, kMaxGoals> scorerNames;
    for (std::size_t i = 0; i < goals.size(); ++i) {
        const std::vector<std::string>& texts = goals[i];
        GoalRow& row = input.rows[i];
        row.homeScore = texts[0];
        row.guestScore = texts[1];
        row.minute = texts[2];
        scorerNames[i] = {texts[3], texts[4]};
    }

    Outcome refused;
    const std::optional<PairingRef> ref = PairingArgument(doc, op, "goals", refused);
    if (!ref) return refused;
    input.pairing = *ref;
    const LeagueTable& table = *doc.season;
    const MatchEntry& match = *PairingOf(table, *ref);
    for (int k = 0; k < kMaxGoals; ++k) {
        const auto& [home, guest] = scorerNames[static_cast<std::size_t>(k)];
        GoalRow& row = input.rows[static_cast<std::size_t>(k)];
        row.homeScorer = ScorerId(table, match, input.source, Side::Home, k, home);
        row.guestScorer = ScorerId(table, match, input.source, Side::Guest, k, guest);
    }
    return EnterGoals(doc, input, today);
}

}  // namespace rzk::cli
