// The settings and font operations of `apply`.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "cli/FontFaces.h"
#include "cli/OpJson.h"
#include "cli/Ops.h"
#include "core/season/FontChoice.h"
#include "core/season/Settings.h"

namespace rzk::cli {

namespace {

using nlohmann::json;

// An integer of the operation, clamped into [lo, hi] so that a value far
// outside its field still reaches the operation's range check.
std::int64_t Integer(const json& op, const char* opName, const char* key, std::int64_t lo,
                     std::int64_t hi) {
    const auto it = op.find(key);
    if (it == op.end() || !it->is_number_integer())
        throw OpUsageError(std::string(opName) + ": „" + key + "“ muss eine ganze Zahl sein.");
    if (it->is_number_unsigned()) {
        const std::uint64_t value = it->get<std::uint64_t>();
        return value > static_cast<std::uint64_t>(hi) ? hi : static_cast<std::int64_t>(value);
    }
    return std::clamp<std::int64_t>(it->get<std::int64_t>(), lo, hi);
}

int SmallInteger(const json& op, const char* key) {
    return static_cast<int>(Integer(op, "settings", key, std::numeric_limits<int>::min(),
                                    std::numeric_limits<int>::max()));
}

}  // namespace

// {"op": "settings", "leader_title": 0, "uefa_count": 4, "uefa_first_place": 2,
// "promoted": 0, "relegated": 3, "text_colour": 0, "background_colour": 65280},
// optionally "points_per_win" and "tiebreak"; without them the season's stay.
Outcome SettingsOp(Document& doc, const nlohmann::json& op, const Date& today) {
    SettingsInput input;
    input.leaderTitle = SmallInteger(op, "leader_title");
    input.uefaCount = SmallInteger(op, "uefa_count");
    input.uefaFirstPlace = SmallInteger(op, "uefa_first_place");
    input.promoted = SmallInteger(op, "promoted");
    input.relegated = SmallInteger(op, "relegated");
    constexpr std::int64_t lo = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int64_t>::max();
    input.textColour = Integer(op, "settings", "text_colour", lo, hi);
    input.backgroundColour = Integer(op, "settings", "background_colour", lo, hi);
    return ApplySettings(doc, input, today, RulesArguments(op, "settings"));
}

// {"op": "font", "face": "Liberation Serif", "size": 20}: the face is matched
// against the fonts installed on this machine, as the font dialog does.
Outcome FontOp(Document& doc, const nlohmann::json& op, const Date& today) {
    FontInput input;
    const auto face = op.find("face");
    if (face == op.end() || !face->is_string()) throw OpUsageError("font: „face“ muss ein Text sein.");
    input.face = face->get<std::string>();
    const auto size = op.find("size");
    if (size == op.end() || !size->is_number_integer())
        throw OpUsageError("font: „size“ muss eine ganze Zahl sein.");
    input.size = size->dump();
    input.faces = InstalledFaces();  // listed once per run, not once per operation
    return ChangeFont(doc, input, today).outcome;
}

}  // namespace rzk::cli
