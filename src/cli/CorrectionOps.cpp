// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/OpJson.h"
#include "cli/Ops.h"
#include "core/season/CorrectPoints.h"

namespace rzk::cli {

// {"op": "correct_points", "team": "A", "points": -3, "reason": "Lizenzverstoß", "from_day": 12}
Outcome CorrectPointsOp(Document& doc, const nlohmann::json& op, const Date& today) {
    // Only turns the JSON members into a CorrectPointsInput; no value is tested here, so a zero, a
    // negative number or an unknown team is for CorrectPoints to judge. The example's -3 is handed
    // on with its sign.
    const char* name = "correct_points";
    CorrectPointsInput input;
    input.team = Text(Member(op, name, "team", "die Mannschaft"), "correct_points: „team“");
    input.points = IntegerValue(Member(op, name, "points", "die Punkte"), "correct_points: „points“");
    input.reason = Text(Member(op, name, "reason", "die Begründung"), "correct_points: „reason“");
    input.fromDay = IntegerValue(Member(op, name, "from_day", "der Spieltag"), "correct_points: „from_day“");
    return CorrectPoints(doc, input, today);
}

// {"op": "remove_correction", "team": "A", "index": 1}: the team's first correction.
Outcome RemoveCorrectionOp(Document& doc, const nlohmann::json& op, const Date& today) {
    const char* name = "remove_correction";
    const std::string team = Text(Member(op, name, "team", "die Mannschaft"), "remove_correction: „team“");
    // The index goes on as written, counted from 1. Nothing is subtracted here, so
    // RemoveCorrection must take 1, not 0, for the team's first correction.
    const int index = IntegerValue(Member(op, name, "index", "die Nummer"), "remove_correction: „index“");
    return RemoveCorrection(doc, team, index, today);
}

}  // namespace rzk::cli
