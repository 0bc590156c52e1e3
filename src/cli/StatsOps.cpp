// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics operation of `apply`: spectator numbers of a match day.

#include <algorithm>
#include <cstdint>
#include <string>

#include "cli/OpJson.h"
#include "cli/Ops.h"
#include "core/stats/EnterAttendance.h"

namespace rzk::cli {

using nlohmann::json;

// {"op": "spectators", "day": 3, "spectators": [25000, null, "12a", ...]}:
// one entry per pairing of the day in list order: a number, null (not
// entered) or a text as typed into the field.
Outcome SpectatorsOp(Document& doc, const nlohmann::json& op, const Date& today) {
    EnterAttendanceInput input;
    input.day = IntegerValue(Member(op, "spectators", "day", "der Spieltag"), "spectators: „day“");
    const json& numbers = Member(op, "spectators", "spectators", "die Zuschauerzahlen");
    if (!numbers.is_array()) throw OpUsageError("spectators: „spectators“ muss eine Liste sein.");
    // A day has at most 20 pairings: a longer list is refused before any entry is read.
    if (numbers.size() > static_cast<std::size_t>(kMaxPairings))
        throw OpUsageError("spectators: „spectators“ hat mehr als 20 Einträge.");
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const json& number = numbers[i];
        const std::string place = "spectators: spectators[" + std::to_string(i) + "]";
        if (number.is_null())
            input.spectators.push_back("-1");
        else if (number.is_string())
            input.spectators.push_back(number.get<std::string>());
        else if (number.is_number_integer())
            input.spectators.push_back(IntegerText(number, place));
        else
            throw OpUsageError(place + " muss null, eine ganze Zahl oder ein Text sein.");
    }
    return EnterAttendance(doc, input, today);
}

}  // namespace rzk::cli
