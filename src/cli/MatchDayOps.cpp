// SPDX-License-Identifier: GPL-3.0-or-later
// The match-day operations of `apply`: planning, results, manipulation.

#include <algorithm>
#include <cstdint>
#include <string>

#include "cli/OpJson.h"
#include "cli/Ops.h"
#include "core/season/EnterResults.h"
#include "core/season/KickoffTimes.h"
#include "core/season/ManipulateTable.h"
#include "core/season/PlanMatchDay.h"

namespace rzk::cli {

using nlohmann::json;

// {"op": "kickoff", "day": 3, "home": "A", "guest": "B", "kickoff":
// "2026-08-22 15:30"}: one pairing's kick-off; null clears it.
Outcome KickoffOp(Document& doc, const nlohmann::json& op, const Date& today) {
    PairingKickoff input;
    input.kickoff = KickoffArgument(Member(op, "kickoff", "kickoff", "der Anstoß"), "kickoff: „kickoff“");
    Outcome refused;
    const std::optional<PairingRef> pairing = PairingArgument(doc, op, "kickoff", refused);
    if (!pairing) return refused;
    input.pairing = *pairing;
    return SetKickoff(doc, input, today);
}

// {"op": "plan_day", "day": 3, "pairings": [{"home": "A", "guest": "B",
// "home_tip": 2, "guest_tip": 1}, ...], "kickoff": "2026-08-22 15:30"}: the
// planning dialog's rows in order; a missing or null tip is an empty tip
// field; the kick-off (optional) is every pairing's.
Outcome PlanDayOp(Document& doc, const nlohmann::json& op, const Date& today) {
    PlanDayInput input;
    input.dayText = IntegerText(Member(op, "plan_day", "day", "der Spieltag"), "plan_day: „day“");
    if (const auto kickoff = op.find("kickoff"); kickoff != op.end())
        input.kickoff = KickoffArgument(*kickoff, "plan_day: „kickoff“");
    const json& pairings = Member(op, "plan_day", "pairings", "die Spielpaarungen");
    if (!pairings.is_array()) throw OpUsageError("plan_day: „pairings“ muss eine Liste sein.");
    for (std::size_t i = 0; i < pairings.size(); ++i) {
        const json& pairing = pairings[i];
        const std::string place = "plan_day: pairings[" + std::to_string(i) + "]";
        if (!pairing.is_object()) throw OpUsageError(place + " muss ein Objekt sein.");
        PlanRow row;
        const auto home = pairing.find("home");
        const auto guest = pairing.find("guest");
        if (home == pairing.end() || guest == pairing.end())
            throw OpUsageError(place + " braucht „home“ und „guest“.");
        row.home = Text(*home, place + ".home");
        row.guest = Text(*guest, place + ".guest");
        if (const auto tip = pairing.find("home_tip"); tip != pairing.end() && !tip->is_null())
            row.homeTip = IntegerText(*tip, place + ".home_tip");
        if (const auto tip = pairing.find("guest_tip"); tip != pairing.end() && !tip->is_null())
            row.guestTip = IntegerText(*tip, place + ".guest_tip");
        input.rows.push_back(std::move(row));
    }
    return PlanMatchDay(doc, input, today);
}

// {"op": "enter_results", "day": 3, "results": [[2, 1], null, ...]}: one
// entry per pairing of the day in list order, null for no result.
Outcome EnterResultsOp(Document& doc, const nlohmann::json& op, const Date& today) {
    EnterResultsInput input;
    input.day = IntegerValue(Member(op, "enter_results", "day", "der Spieltag"), "enter_results: „day“");
    const json& results = Member(op, "enter_results", "results", "die Ergebnisse");
    if (!results.is_array()) throw OpUsageError("enter_results: „results“ muss eine Liste sein.");
    for (std::size_t i = 0; i < results.size(); ++i) {
        const json& result = results[i];
        const std::string place = "enter_results: results[" + std::to_string(i) + "]";
        if (result.is_null()) {
            input.results.push_back({"-1", "-1"});
            continue;
        }
        if (!result.is_array() || result.size() != 2)
            throw OpUsageError(place + " muss null oder eine Liste [Heimtore, Gasttore] sein.");
        input.results.push_back(
            {IntegerText(result[0], place + "[0]"), IntegerText(result[1], place + "[1]")});
    }
    return EnterResults(doc, input, today);
}

// {"op": "manipulate", "team": "A", "plus_points": 30, "minus_points": 4,
// "goals_scored": 50, "goals_conceded": 20}: the warning counts as answered "Ja".
Outcome ManipulateOp(Document& doc, const nlohmann::json& op, const Date& today) {
    ManipulateInput input;
    input.team = Text(Member(op, "manipulate", "team", "die Mannschaft"), "manipulate: „team“");
    const auto number = [&](const char* key, const char* what) {
        return IntegerText(Member(op, "manipulate", key, what), std::string("manipulate: „") + key + "“");
    };
    input.plusPoints = number("plus_points", "die Pluspunkte");
    input.minusPoints = number("minus_points", "die Minuspunkte");
    input.goalsScored = number("goals_scored", "die erzielten Tore");
    input.goalsConceded = number("goals_conceded", "die Gegentore");
    return ManipulateTable(
        doc, input, [](const Notice&) { return true; }, today);
}

}  // namespace rzk::cli
