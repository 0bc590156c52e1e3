// SPDX-License-Identifier: GPL-3.0-or-later
// The operations of `apply` that set what the league counts in place of a
// played result.

#include <string>

#include "cli/OpJson.h"
#include "cli/Ops.h"
#include "core/season/AwardResult.h"
#include "core/season/WithdrawTeam.h"

namespace rzk::cli {

using nlohmann::json;

// {"op": "award_result", "day": 3, "home": "A", "guest": "B", "home_goals": 3,
// "guest_goals": 0, "reason": "..."}: null goals (or none) take the award back.
Outcome AwardResultOp(Document& doc, const json& op, const Date& today) {
    constexpr const char* kOp = "award_result";
    AwardInput input;
    const auto goals = [&](const char* key) {
        const auto it = op.find(key);
        return it == op.end() || it->is_null() ? std::string()
                                               : IntegerText(*it, std::string(kOp) + ": „" + key + "“");
    };
    input.homeGoals = goals("home_goals");
    input.guestGoals = goals("guest_goals");
    if (const auto it = op.find("reason"); it != op.end() && !it->is_null())
        input.reason = Text(*it, std::string(kOp) + ": „reason“");
    Outcome refused;
    const std::optional<PairingRef> pairing = PairingArgument(doc, op, kOp, refused);
    if (!pairing) return refused;
    input.pairing = *pairing;
    return AwardResult(doc, input, today);
}

// {"op": "withdraw_team", "team": "A", "day": 20, "rule": "annul" | "award"}
Outcome WithdrawTeamOp(Document& doc, const json& op, const Date& today) {
    constexpr const char* kOp = "withdraw_team";
    WithdrawInput input;
    input.team = Text(Member(op, kOp, "team", "die Mannschaft"), "withdraw_team: „team“");
    input.day = IntegerText(Member(op, kOp, "day", "der Spieltag"), "withdraw_team: „day“");
    const json& rule = Member(op, kOp, "rule", "die Regel");
    if (rule != "annul" && rule != "award")
        throw OpUsageError("withdraw_team: „rule“ muss „annul“ oder „award“ sein.");
    input.rule = rule == "annul" ? WithdrawalRule::Annul : WithdrawalRule::Award;
    return WithdrawTeam(doc, input, today);
}

}  // namespace rzk::cli
