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

// Exactly two entries, each {"off": "X", "on": "Y"} or null; a name "" or a
// missing key is the list's empty item.
SideSubstitutions SubstitutionsArgument(const json& op, const char* key) {
    const std::string place = std::string("substitutions: „") + key + "“";
    const json& list = Member(op, "substitutions", key, "die Auswechslungen");
    if (!list.is_array() || list.size() != kSubstitutions)
        throw OpUsageError(place + " muss eine Liste von zwei Auswechslungen sein.");
    SideSubstitutions side;
    for (std::size_t s = 0; s < kSubstitutions; ++s) {
        const json& entry = list[s];
        const std::string at = place + "[" + std::to_string(s) + "]";
        if (entry.is_null()) continue;
        if (!entry.is_object()) throw OpUsageError(at + " muss null oder ein Objekt sein.");
        if (const auto off = entry.find("off"); off != entry.end()) side[s].off = Text(*off, at + ".off");
        if (const auto on = entry.find("on"); on != entry.end()) side[s].on = Text(*on, at + ".on");
    }
    return side;
}

// Thirteen codes 0..3, each yellow + 2 x red.
SideCautions CautionsArgument(const json& op, const char* key) {
    const std::string place = std::string("cautions: „") + key + "“";
    const json& list = Member(op, "cautions", key, "die Verwarnungen");
    if (!list.is_array() || list.size() != kCautionSlots)
        throw OpUsageError(place + " muss eine Liste von 13 Zahlen sein.");
    SideCautions side;
    for (std::size_t i = 0; i < kCautionSlots; ++i) {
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
    input.home = SubstitutionsArgument(op, "home_substitutions");
    input.guest = SubstitutionsArgument(op, "guest_substitutions");
    Outcome refused;
    const std::optional<PairingRef> pairing = PairingArgument(doc, op, "substitutions", refused);
    if (!pairing) return refused;
    input.pairing = *pairing;
    return EnterSubstitutions(doc, input, today);
}

// {"op": "cautions", "day": 3, "home": "A", "guest": "B",
// "home_cautions": [13 codes], "guest_cautions": [13 codes]}
Outcome CautionsOp(Document& doc, const nlohmann::json& op, const Date& today) {
    CautionsInput input;
    input.home = CautionsArgument(op, "home_cautions");
    input.guest = CautionsArgument(op, "guest_cautions");
    Outcome refused;
    const std::optional<PairingRef> pairing = PairingArgument(doc, op, "cautions", refused);
    if (!pairing) return refused;
    input.pairing = *pairing;
    return EnterCautions(doc, input, today);
}

}  // namespace rzk::cli
