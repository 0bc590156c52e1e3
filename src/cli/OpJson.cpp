#include "cli/OpJson.h"

#include "core/season/NumberText.h"

namespace rzk::cli {

using nlohmann::json;

const json& Member(const json& op, const char* opName, const char* key, const char* what) {
    const auto it = op.find(key);
    if (it == op.end())
        throw OpUsageError(std::string(opName) + ": „" + key + "“ fehlt (" + what + ").");
    return *it;
}

std::string IntegerText(const json& value, const std::string& place) {
    if (!value.is_number_integer()) throw OpUsageError(place + " muss eine ganze Zahl sein.");
    return value.dump();
}

std::string Text(const json& value, const std::string& place) {
    if (!value.is_string()) throw OpUsageError(place + " muss ein Text sein.");
    return value.get<std::string>();
}

std::optional<PairingRef> PairingArgument(const Document& doc, const json& op, const char* opName,
                                          Outcome& refused) {
    const std::string name(opName);
    const json& day = Member(op, opName, "day", "der Spieltag");
    if (!day.is_number_integer()) throw OpUsageError(name + ": „day“ muss eine ganze Zahl sein.");
    const std::string home = Text(Member(op, opName, "home", "die Heimmannschaft"), name + ": „home“");
    const std::string guest =
        Text(Member(op, opName, "guest", "die Gastmannschaft"), name + ": „guest“");
    std::optional<int> place;
    if (const auto it = op.find("pairing"); it != op.end() && !it->is_null()) {
        if (!it->is_number_integer())
            throw OpUsageError(name + ": „pairing“ muss eine ganze Zahl sein.");
        place = it->get<int>();
    }
    if (!doc.isOpen()) {
        refused = Outcome::Refused("Fehler", kNoSeasonText);
        return std::nullopt;
    }
    std::string problem;
    const long long dayNumber = day.get<long long>();
    const int dayValue = dayNumber < 0 || dayNumber > kMaxDays ? 0 : static_cast<int>(dayNumber);
    std::optional<PairingRef> ref = FindPairing(*doc.season, dayValue, home, guest, place, &problem);
    if (!ref) refused = Outcome::Refused("Fehler", problem);
    return ref;
}

RulesInput RulesArguments(const json& op, const char* opName) {
    RulesInput rules;
    if (const auto it = op.find("points_per_win"); it != op.end()) {
        if (!it->is_number_integer() || (*it != 2 && *it != 3))
            throw OpUsageError(std::string(opName) + ": „points_per_win“ muss 2 oder 3 sein.");
        rules.pointRule = *it == 3 ? PointRule::ThreePoints : PointRule::TwoPoints;
    }
    if (const auto it = op.find("tiebreak"); it != op.end()) {
        if (it->is_string()) rules.tieBreak = TieBreakOfKey(it->get_ref<const std::string&>());
        if (!rules.tieBreak)
            throw OpUsageError(std::string(opName) +
                               ": „tiebreak“ muss „spec“, „goal_difference“ oder „head_to_head“ sein.");
    }
    return rules;
}

}  // namespace rzk::cli
