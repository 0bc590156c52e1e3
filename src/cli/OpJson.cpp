// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/OpJson.h"

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/data/Texts.h"
#include "core/data/NumberText.h"
#include "core/data/TieBreakOrder.h"

namespace rzk::cli {

using nlohmann::json;

// Turns the JSON members of an operation into checked C++ values for the operations to pass on.
// Required members go through Member, optional ones through find, and the values then pass
// IntegerValue, IntegerText or Text, which build the error text from the place they are given.
// Input of the wrong shape throws OpUsageError, while a well-formed pairing that cannot be
// resolved comes back as a refused Outcome. The functions keep no state between calls and only
// read the JSON and the document.
const json& Member(const json& op, const char* opName, const char* key, const char* what) {
    const auto it = op.find(key);
    if (it == op.end()) throw OpUsageError(std::string(opName) + ": „" + key + "“ fehlt (" + what + ").");
    return *it;
}

// Accepts only JSON integers that fit an int: 2.0 and "2" are refused as not whole numbers,
// 3000000000 as out of range.
int IntegerValue(const json& value, const std::string& place) {
    if (!value.is_number_integer()) throw OpUsageError(place + " muss eine ganze Zahl sein.");
    constexpr auto lo = std::numeric_limits<int>::min();
    constexpr auto hi = std::numeric_limits<int>::max();
    // The library keeps unsigned and signed integers apart, so each is compared in its own type.
    // Read as int64, 18446744073709551615 would turn into -1 and pass the range check.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)
                          : value.get<std::int64_t>() >= lo && value.get<std::int64_t>() <= hi;
    if (!fits)
        throw OpUsageError(place + " muss eine ganze Zahl von " + std::to_string(lo) + " bis " +
                           std::to_string(hi) + " sein.");
    return static_cast<int>(value.get<std::int64_t>());
}

// Gives the number in the form of a typed entry, for inputs whose fields are texts; the range is
// still that of int.
std::string IntegerText(const json& value, const std::string& place) {
    return std::to_string(IntegerValue(value, place));
}

std::string Text(const json& value, const std::string& place) {
    if (!value.is_string()) throw OpUsageError(place + " muss ein Text sein.");
    return value.get<std::string>();
}

// Whenever this returns nullopt, refused holds the outcome the caller has to return. The arguments
// are read before the document is looked at, so a malformed operation throws even when no season
// is open.
std::optional<PairingRef> PairingArgument(const Document& doc, const json& op, const char* opName,
                                          Outcome& refused) {
    const std::string name(opName);
    const int day = IntegerValue(Member(op, opName, "day", "der Spieltag"), name + ": „day“");
    const std::string home = Text(Member(op, opName, "home", "die Heimmannschaft"), name + ": „home“");
    const std::string guest = Text(Member(op, opName, "guest", "die Gastmannschaft"), name + ": „guest“");
    std::optional<int> place;
    if (const auto it = op.find("pairing"); it != op.end() && !it->is_null())
        place = IntegerValue(*it, name + ": „pairing“");
    // Has to come before FindPairing, which is given *doc.season.
    if (!doc.isOpen()) {
        refused = Outcome::Refused(kErrorCaption, kNoSeasonText);
        return std::nullopt;
    }
    std::string problem;
    std::optional<PairingRef> ref = FindPairing(*doc.season, day, home, guest, place, &problem);
    if (!ref) refused = Outcome::Refused(kErrorCaption, problem);
    return ref;
}

// A member that is absent leaves its optional empty, so the caller can tell "not given" from a
// given value and choose its own default, as NewTableOp does with value_or.
RulesInput RulesArguments(const json& op, const char* opName) {
    RulesInput rules;
    if (const auto it = op.find("points_per_win"); it != op.end()) {
        // The integer test comes first because 3.0 would compare equal to 3.
        if (!it->is_number_integer() || (*it != 2 && *it != 3))
            throw OpUsageError(std::string(opName) + ": „points_per_win“ muss 2 oder 3 sein.");
        rules.pointRule = *it == 3 ? PointRule::ThreePoints : PointRule::TwoPoints;
    }
    const std::string name(opName);
    if (const auto it = op.find("tiebreak"); it != op.end()) {
        // A list sets only criteria and a name sets only tieBreak, never both. An empty list still
        // counts as given: criteria then holds a vector without entries.
        if (it->is_array()) {
            std::vector<Criterion> criteria;
            for (const json& key : *it) {
                const std::optional<Criterion> c =
                    key.is_string() ? CriterionOfKey(key.get_ref<const std::string&>()) : std::nullopt;
                if (!c) throw OpUsageError(name + ": „tiebreak“ nennt ein unbekanntes Kriterium.");
                criteria.push_back(*c);
            }
            rules.criteria = std::move(criteria);
        } else {
            // A value that is neither list nor text leaves tieBreak empty and so ends in the same
            // error as an unknown name.
            if (it->is_string()) rules.tieBreak = TieBreakOfKey(it->get_ref<const std::string&>());
            if (!rules.tieBreak)
                throw OpUsageError(name +
                                   ": „tiebreak“ muss „spec“, „goal_difference“, „head_to_head“ "
                                   "oder eine Liste von Kriterien sein.");
        }
    }
    if (const auto it = op.find("reapply_head_to_head"); it != op.end()) {
        if (!it->is_boolean())
            throw OpUsageError(name + ": „reapply_head_to_head“ muss true oder false sein.");
        rules.reapplyHeadToHead = it->get<bool>();
    }
    if (const auto it = op.find("rounds"); it != op.end())
        rules.rounds = IntegerValue(*it, name + ": „rounds“");
    if (const auto it = op.find("award_goals"); it != op.end()) {
        if (!it->is_array() || it->size() != 2)
            throw OpUsageError(name + ": „award_goals“ muss eine Liste von zwei Torzahlen sein.");
        rules.awardGoals = std::array<int, 2>{IntegerValue((*it)[0], name + ": „award_goals“[0]"),
                                              IntegerValue((*it)[1], name + ": „award_goals“[1]")};
    }
    return rules;
}

// The result refers into op, so op must outlive it.
const nlohmann::json& ListOf(const nlohmann::json& op, const char* opName, const char* key,
                             const char* what) {
    const nlohmann::json& list = Member(op, opName, key, what);
    if (!list.is_array()) throw OpUsageError(std::string(opName) + ": „" + key + "“ muss eine Liste sein.");
    return list;
}

// Null becomes the empty text, which clears a kick-off. A text that ReadKickoffIso understands,
// such as "2026-08-22 15:30", is rewritten by KickoffInput; other text goes on unchanged, and no
// error is raised for it here.
std::string KickoffArgument(const nlohmann::json& value, const std::string& place) {
    if (value.is_null()) return "";
    const std::string text = Text(value, place);
    if (const auto iso = ReadKickoffIso(text)) return KickoffInput(*iso);
    return text;
}

// 2 and 2 give "genau 2", 2 and 5 give "2 bis 5".
std::string CountText(std::size_t fewest, std::size_t most) {
    return fewest == most ? "genau " + std::to_string(most)
                          : std::to_string(fewest) + " bis " + std::to_string(most);
}

// Without an open season there is no extension to read, so the defaults of ReportSizes are
// returned.
ReportSizes SizesOf(const Document& doc) {
    if (!doc.isOpen()) return {};
    return {doc.season->extension.substitutions, doc.season->extension.benchSize};
}

// The list needs at least kOldSubstitutions entries and may have up to most; unused places are
// given as null. The caller must keep most within the slots of SideSubstitutions, since side[s] is
// written without a further check.
SideSubstitutions SubstitutionsOf(const nlohmann::json& op, const char* opName, const char* key,
                                  std::size_t most) {
    const std::string place = std::string(opName) + ": „" + key + "“";
    const nlohmann::json& list = Member(op, opName, key, "die Auswechslungen");
    if (!list.is_array() || list.size() < kOldSubstitutions || list.size() > most)
        throw OpUsageError(place + " muss eine Liste von " + CountText(kOldSubstitutions, most) +
                           " Auswechslungen sein.");
    SideSubstitutions side;
    for (std::size_t s = 0; s < list.size(); ++s) {
        const nlohmann::json& entry = list[s];
        const std::string at = place + "[" + std::to_string(s) + "]";
        // The slot stays empty but keeps its position: in [null, {...}] the object fills the
        // second slot.
        if (entry.is_null()) continue;
        if (!entry.is_object()) throw OpUsageError(at + " muss null oder ein Objekt sein.");
        if (const auto off = entry.find("off"); off != entry.end()) side[s].off = Text(*off, at + ".off");
        if (const auto on = entry.find("on"); on != entry.end()) side[s].on = Text(*on, at + ".on");
        // A minute may be a number or a text, so 67 and "90+4" both work, and null counts as
        // missing. For off and on, null is refused by Text.
        if (const auto minute = entry.find("minute"); minute != entry.end() && !minute->is_null())
            side[s].minute =
                minute->is_string() ? Text(*minute, at + ".minute") : IntegerText(*minute, at + ".minute");
    }
    return side;
}

// Each row holds one text per key in the order of keys, so callers can pick them by position, as
// GoalsOf does with goal[3] for the scorer. A missing key gives an empty text; a value that is
// present must be a text, so a bare number or null is refused.
std::vector<std::vector<std::string>> GoalTexts(const nlohmann::json& goals, const char* opName,
                                                std::initializer_list<const char*> keys) {
    const std::string where = std::string(opName) + ": „goals“";
    if (!goals.is_array()) throw OpUsageError(where + " muss eine Liste sein.");
    // Checked before a row is built, so callers may use the row index for storage of kMaxGoals
    // entries.
    if (goals.size() > static_cast<std::size_t>(kMaxGoals))
        throw OpUsageError(where + " hat höchstens 20 Einträge.");
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i < goals.size(); ++i) {
        const nlohmann::json& goal = goals[i];
        const std::string place = std::string(opName) + ": goals[" + std::to_string(i) + "]";
        if (!goal.is_object()) throw OpUsageError(place + " muss ein Objekt sein.");
        // The reference stays valid for this pass only, as the next emplace_back may move the
        // rows.
        std::vector<std::string>& texts = rows.emplace_back();
        for (const char* key : keys) {
            const auto it = goal.find(key);
            texts.push_back(it == goal.end() ? std::string() : Text(*it, place + "." + key));
        }
    }
    return rows;
}

}  // namespace rzk::cli
