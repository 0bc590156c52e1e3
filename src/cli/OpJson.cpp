#include "cli/OpJson.h"

#include <cstdint>
#include <limits>

#include "core/season/NumberText.h"

namespace rzk::cli {

using nlohmann::json;

const json& Member(const json& op, const char* opName, const char* key, const char* what) {
    const auto it = op.find(key);
    if (it == op.end())
        throw OpUsageError(std::string(opName) + ": „" + key + "“ fehlt (" + what + ").");
    return *it;
}

int IntegerValue(const json& value, const std::string& place) {
    if (!value.is_number_integer()) throw OpUsageError(place + " muss eine ganze Zahl sein.");
    constexpr auto lo = std::numeric_limits<int>::min();
    constexpr auto hi = std::numeric_limits<int>::max();
    const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)
                                                 : value.get<std::int64_t>() >= lo && value.get<std::int64_t>() <= hi;
    if (!fits)
        throw OpUsageError(place + " muss eine ganze Zahl von " + std::to_string(lo) + " bis " +
                           std::to_string(hi) + " sein.");
    return static_cast<int>(value.get<std::int64_t>());
}

std::string IntegerText(const json& value, const std::string& place) {
    return std::to_string(IntegerValue(value, place));
}

std::string Text(const json& value, const std::string& place) {
    if (!value.is_string()) throw OpUsageError(place + " muss ein Text sein.");
    return value.get<std::string>();
}

std::optional<PairingRef> PairingArgument(const Document& doc, const json& op, const char* opName,
                                          Outcome& refused) {
    const std::string name(opName);
    const int day = IntegerValue(Member(op, opName, "day", "der Spieltag"), name + ": „day“");
    const std::string home = Text(Member(op, opName, "home", "die Heimmannschaft"), name + ": „home“");
    const std::string guest =
        Text(Member(op, opName, "guest", "die Gastmannschaft"), name + ": „guest“");
    std::optional<int> place;
    if (const auto it = op.find("pairing"); it != op.end() && !it->is_null())
        place = IntegerValue(*it, name + ": „pairing“");
    if (!doc.isOpen()) {
        refused = Outcome::Refused("Fehler", kNoSeasonText);
        return std::nullopt;
    }
    std::string problem;
    std::optional<PairingRef> ref = FindPairing(*doc.season, day, home, guest, place, &problem);
    if (!ref) refused = Outcome::Refused("Fehler", problem);
    return ref;
}

}  // namespace rzk::cli
