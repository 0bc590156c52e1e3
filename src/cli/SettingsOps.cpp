// SPDX-License-Identifier: GPL-3.0-or-later
// The settings and font operations of `apply`.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "cli/FontFaces.h"
#include "cli/OpJson.h"
#include "cli/Ops.h"
#include "core/data/Texts.h"
#include "core/season/FontChoice.h"
#include "core/season/Settings.h"

namespace rzk::cli {

namespace {

using nlohmann::json;

int SmallInteger(const json& op, const char* key) {
    const auto it = op.find(key);
    if (it == op.end()) throw OpUsageError(std::string("settings: „") + key + "“ muss eine ganze Zahl sein.");
    return IntegerValue(*it, std::string("settings: „") + key + "“");
}

}  // namespace

// {"op": "settings", "leader_title": 0, "uefa_count": 4, "uefa_first_place": 2,
// "promoted": 0, "relegated": 3, "text_colour": 0, "background_colour": 65280},
// optionally "points_per_win", "tiebreak", "substitutions" and "bench_size";
// without them the season's stay.
Outcome SettingsOp(Document& doc, const nlohmann::json& op, const Date& today) {
    SettingsInput input;
    input.leaderTitle = SmallInteger(op, "leader_title");
    input.uefaCount = SmallInteger(op, "uefa_count");
    input.uefaFirstPlace = SmallInteger(op, "uefa_first_place");
    input.promoted = SmallInteger(op, "promoted");
    input.relegated = SmallInteger(op, "relegated");
    input.textColour = SmallInteger(op, "text_colour");
    input.backgroundColour = SmallInteger(op, "background_colour");
    if (op.contains("substitutions")) input.substitutions = SmallInteger(op, "substitutions");
    if (op.contains("bench_size")) input.benchSize = SmallInteger(op, "bench_size");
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
    if (size == op.end()) throw OpUsageError("font: „size“ muss eine ganze Zahl sein.");
    input.size = IntegerText(*size, "font: „size“");
    try {
        input.faces = InstalledFaces();  // listed once per run, not once per operation
    } catch (const FaceListError& e) {
        return Outcome::Refused(kErrorCaption, e.what());
    }
    return ChangeFont(doc, input, today).outcome;
}

}  // namespace rzk::cli
