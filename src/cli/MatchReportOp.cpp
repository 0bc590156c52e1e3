// SPDX-License-Identifier: GPL-3.0-or-later
// The match report operation of `apply`: a whole match of one pairing in one
// confirmation, each part given as its own operation takes it.

#include <string>

#include "cli/OpJson.h"
#include "cli/Ops.h"
#include "core/data/Lookups.h"
#include "core/report/MatchReport.h"

namespace rzk::cli {

using nlohmann::json;

namespace {

constexpr const char* kOp = "match_report";

// The goal rows, texts as typed; a scorer named in the squad of "team".
// A name the squad lacks gives an id no squad has, which the scorer check
// refuses.
GoalRows GoalsOf(const LeagueTable& table, const MatchEntry& match, const json& goals) {
    const auto texts = GoalTexts(goals, kOp, {"home_score", "guest_score", "minute", "scorer", "team"});
    GoalRows rows;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::vector<std::string>& goal = texts[i];
        GoalRow& row = rows[i];
        row.homeScore = goal[0];
        row.guestScore = goal[1];
        row.minute = goal[2];
        if (goal[3].empty()) continue;
        if (goal[4] != "home" && goal[4] != "guest")
            throw OpUsageError("match_report: goals[" + std::to_string(i) +
                               "].team muss „home“ oder „guest“ sein.");
        const bool home = goal[4] == "home";
        std::int16_t id =
            PlayerIdByName(SquadOfTeam(table, home ? match.homeTeam : match.guestTeam), goal[3]);
        if (id == 0) id = -1;
        (home ? row.homeScorer : row.guestScorer) = id;
    }
    return rows;
}

}  // namespace

// {"op": "match_report", "day": 3, "home": "A", "guest": "B", "home_players":
// [11], "guest_players": [11], "home_bench": [5], "guest_bench": [5],
// "home_substitutions": [2], "guest_substitutions": [2], "home_cards": "5g",
// "guest_cards": "", "goals": [{"minute", "scorer", "team", "home_score",
// "guest_score"}], "spectators": "31500", "kickoff": "22.8.2026 15:30"}:
// every part but the pairing may be left out and keeps what is stored. Lists
// may be as long as the season's settings allow; minutes are texts ("90+4").
Outcome MatchReportOp(Document& doc, const nlohmann::json& op, const Date& today) {
    Outcome refused;
    const std::optional<PairingRef> ref = PairingArgument(doc, op, kOp, refused);
    if (!ref) return refused;
    const LeagueTable& table = *doc.season;
    MatchReportInput input = StoredMatchReport(table, *ref);
    const auto given = [&op](const char* key) { return op.contains(key); };
    if (given("home_players")) input.homeLineUp = SlotsOf<kLineupSlots>(op, kOp, "home_players");
    if (given("guest_players")) input.guestLineUp = SlotsOf<kLineupSlots>(op, kOp, "guest_players");
    const ReportSizes sizes = SizesOf(doc);
    if (given("home_bench"))
        input.homeBench = SlotsOf<kBenchSlots>(op, kOp, "home_bench", kOldBenchSize, sizes.bench);
    if (given("guest_bench"))
        input.guestBench = SlotsOf<kBenchSlots>(op, kOp, "guest_bench", kOldBenchSize, sizes.bench);
    if (given("home_substitutions"))
        input.homeSubstitutions = SubstitutionsOf(op, kOp, "home_substitutions", sizes.substitutions);
    if (given("guest_substitutions"))
        input.guestSubstitutions = SubstitutionsOf(op, kOp, "guest_substitutions", sizes.substitutions);
    if (given("kickoff")) {
        const json& kickoff = op["kickoff"];
        input.kickoff = kickoff.is_null() ? std::string() : Text(kickoff, "match_report: „kickoff“");
    }
    if (given("home_cards")) input.homeCards = Text(op["home_cards"], "match_report: „home_cards“");
    if (given("guest_cards")) input.guestCards = Text(op["guest_cards"], "match_report: „guest_cards“");
    if (given("goals")) input.goals = GoalsOf(table, *PairingOf(table, *ref), op["goals"]);
    if (given("spectators")) {
        const json& spectators = op["spectators"];
        const std::string place = "match_report: „spectators“";
        input.spectators = spectators.is_null()     ? std::string()
                           : spectators.is_string() ? Text(spectators, place)
                                                    : IntegerText(spectators, place);
    }
    return EnterMatchReport(doc, input, today).outcome;
}

}  // namespace rzk::cli
