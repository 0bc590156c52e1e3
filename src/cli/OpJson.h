// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading an operation's JSON values the way its dialog's controls hold them.
// A missing key or a value of the wrong type throws OpUsageError.

#include <nlohmann/json.hpp>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "cli/Ops.h"
#include "core/season/Settings.h"
#include "core/teams/LineUp.h"
#include "core/data/PairingRef.h"
#include "core/teams/Substitutions.h"

namespace rzk::cli {

// op[key], or OpUsageError naming the operation, the key and what it is.
const nlohmann::json& Member(const nlohmann::json& op, const char* opName, const char* key, const char* what);

// A whole number of the int range; anything else (a fraction, a text, a
// number beyond the range, which would otherwise wrap) is OpUsageError.
int IntegerValue(const nlohmann::json& value, const std::string& place);

// An integer as an edit field would hold its text; the operation decides
// whether it fits. Beyond the int range it is OpUsageError.
std::string IntegerText(const nlohmann::json& value, const std::string& place);

std::string Text(const nlohmann::json& value, const std::string& place);

// The pairing named by "day", "home", "guest" and the optional 1-based
// "pairing" (its place in the day's list). A pairing that is not there is a
// refusal (caption "Fehler"): `refused` is set and the result is empty.
std::optional<PairingRef> PairingArgument(const Document& doc, const nlohmann::json& op, const char* opName,
                                          Outcome& refused);

// The optional "points_per_win" (2 or 3) and "tiebreak" ("spec",
// "goal_difference", "head_to_head"); an absent key stays empty, any other
// value throws OpUsageError.
RulesInput RulesArguments(const nlohmann::json& op, const char* opName);

// op[key] as a list, or OpUsageError.
const nlohmann::json& ListOf(const nlohmann::json& op, const char* opName, const char* key, const char* what);

// A team's player slots: exactly N entries, each null (no player) or
// {"name": ..., "shirt": ...} with the shirt optional.
// A kick-off as the dialogs take it: "2026-08-22 15:30" (as `show --json`
// writes it) or "22.8.2026 15:30" as typed; null = none.
std::string KickoffArgument(const nlohmann::json& value, const std::string& place);

// "genau 5" or "5 bis 9".
std::string CountText(std::size_t fewest, std::size_t most);

// The match report's sizes of the open season; the original ones without.
struct ReportSizes {
    std::size_t substitutions = kOldSubstitutions;
    std::size_t bench = kOldBenchSize;
};
ReportSizes SizesOf(const Document& doc);

// A list of `fewest` to `most` entries (of at most N); missing ones stay empty.
template <std::size_t N>
std::array<PlayerSlot, N> SlotsOf(const nlohmann::json& op, const char* opName, const char* key,
                                  std::size_t fewest = N, std::size_t most = N) {
    const nlohmann::json& list = ListOf(op, opName, key, "die Spieler");
    const std::string where = std::string(opName) + ": „" + key + "“";
    if (list.size() < fewest || list.size() > most)
        throw OpUsageError(where + " muss " + CountText(fewest, most) + " Einträge haben.");
    std::array<PlayerSlot, N> slots;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        const std::string place = where + "[" + std::to_string(i) + "]";
        if (entry.is_null()) continue;
        if (!entry.is_object()) throw OpUsageError(place + " muss null oder ein Objekt sein.");
        if (const auto name = entry.find("name"); name != entry.end() && !name->is_null())
            slots[i].player = Text(*name, place + ".name");
        if (const auto shirt = entry.find("shirt"); shirt != entry.end() && !shirt->is_null())
            slots[i].shirt = Text(*shirt, place + ".shirt");
    }
    return slots;
}

// The goal rows of an operation: a list of at most 20 objects; per row the
// texts of `keys` in their order, "" for a missing key.
std::vector<std::vector<std::string>> GoalTexts(const nlohmann::json& goals, const char* opName,
                                                std::initializer_list<const char*> keys);

// Two to `most` entries, each {"off": "X", "on": "Y", "minute": "90+4"} or
// null; a name "" or a missing key is the list's empty item.
SideSubstitutions SubstitutionsOf(const nlohmann::json& op, const char* opName, const char* key,
                                  std::size_t most);

}  // namespace rzk::cli
