// SPDX-License-Identifier: GPL-3.0-or-later
// The match-event operations of `apply` that work on one pairing: the
// substitutions and the cautions.

#include <string>

#include "cli/OpJson.h"
#include "cli/Ops.h"
#include "core/teams/Cautions.h"
#include "core/teams/Substitutions.h"

namespace rzk::cli {

using nlohmann::json;

namespace {

// Codes 0..3, each yellow + 2 x red: the line-up's eleven and one per
// substitution the season allows (at least the original two).
SideCautions CautionsArgument(const json& op, const char* key, std::size_t substitutions) {
    const std::string place = std::string("cautions: „") + key + "“";
    const json& list = Member(op, "cautions", key, "die Verwarnungen");
    const std::size_t fewest = kLineupSlots + kOldSubstitutions;
    const std::size_t most = kLineupSlots + substitutions;
    if (!list.is_array() || list.size() < fewest || list.size() > most)
        throw OpUsageError(place + " muss eine Liste von " + CountText(fewest, most) + " Zahlen sein.");
    SideCautions side;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = place + "[" + std::to_string(i) + "]";
        const int code = IntegerValue(list[i], at);
        if (code < 0 || code > 3)
            throw OpUsageError(at + " muss 0 (keine), 1 (Gelb), 2 (Rot) oder 3 (Gelb und Rot) sein.");
        side[i] = MarksOf(static_cast<std::uint8_t>(code));
    }
    return side;
}

}  // namespace

// {"op": "substitutions", "day": 3, "home": "A", "guest": "B",
// "home_substitutions": [{"off": "X", "on": "Y"}, {"off": "", "on": ""}],
// "guest_substitutions": [...]}
Outcome SubstitutionsOp(Document& doc, const nlohmann::json& op, const Date& today) {
    SubstitutionsInput input;
    const std::size_t most = SizesOf(doc).substitutions;
    input.home = SubstitutionsOf(op, "substitutions", "home_substitutions", most);
    input.guest = SubstitutionsOf(op, "substitutions", "guest_substitutions", most);
    Outcome refused;
    const std::optional<PairingRef> pairing = PairingArgument(doc, op, "substitutions", refused);
    if (!pairing) return refused;
    input.pairing = *pairing;
    return EnterSubstitutions(doc, input, today);
}

// {"op": "cautions", "day": 3, "home": "A", "guest": "B",
// "home_cautions": [11 + substitutions codes], "guest_cautions": [...]}
Outcome CautionsOp(Document& doc, const nlohmann::json& op, const Date& today) {
    CautionsInput input;
    input.home = CautionsArgument(op, "home_cautions", SizesOf(doc).substitutions);
    input.guest = CautionsArgument(op, "guest_cautions", SizesOf(doc).substitutions);
    Outcome refused;
    const std::optional<PairingRef> pairing = PairingArgument(doc, op, "cautions", refused);
    if (!pairing) return refused;
    input.pairing = *pairing;
    return EnterCautions(doc, input, today);
}

}  // namespace rzk::cli
