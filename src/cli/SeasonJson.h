// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole season as JSON (`show --json`, `import`): every header field,
// team, planned pairing and player, the record's numbers as they stand.
// Counts are the lengths of the lists.

#include <nlohmann/json.hpp>
#include <cstddef>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/data/Records.h"

namespace rzk::cli {

// Keys keep the order of the documented schema.
using Json = nlohmann::ordered_json;

// Why JSON cannot become a table file; the text is German and names the
// place in the JSON (e.g. "teams[3].name").
struct SeasonJsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The season as `show --json` prints it, written as it goes without building
// a tree, in FormatJson's layout with the keys in the documented order. Days
// only when they hold pairings or a results flag, squads only when not empty.
void WriteSeasonJson(const LeagueTable& table, std::ostream& out);

// The same as a tree (for tests and tools that change a season's JSON).
Json SeasonToJson(const LeagueTable& table);

// JSON text for people: nested lists and objects one entry a line, a list or
// object of plain values on one line. Ends with a newline.
std::string FormatJson(const Json& json);

// JSON that a user hands over (`import`, `--ops`) is at most this large (ten
// times the largest possible season as `show --json` prints it) and nested at
// most this deep (a season needs six levels).
inline constexpr std::size_t kMaxJsonBytes = std::size_t{64} * 1024 * 1024;
inline constexpr int kMaxJsonDepth = 64;
// Numbers, texts, lists and objects together, and the bytes inside texts:
// several times what the largest season holds, so that memory and time stay
// bounded whatever the bytes are.
inline constexpr std::size_t kMaxJsonValues = 2'000'000;
inline constexpr std::size_t kMaxJsonTextBytes = std::size_t{4} * 1024 * 1024;
inline constexpr std::size_t kMaxJsonNumberChars = 100;

// Why a file is refused for its size alone.
std::string JsonTooLargeText(const std::string& file);

// Parses such JSON; nullopt with a German sentence naming `file` in `problem`
// when it is too large, too deep, holds too many values or too much text, or
// is not JSON.
std::optional<nlohmann::json> ParseJsonInput(std::string_view text, const std::string& file,
                                             std::string& problem);

// Refuses, with SeasonJsonError, whatever the table file cannot hold:
// a missing key, a wrong type, a number outside its field, more than 40
// teams, 20 pairings a day or 30 players a squad, a text too long or not
// storable in Windows-1252.
// A team id given twice or a team paired with itself is refused as well.
LeagueTable SeasonFromJson(const nlohmann::json& json);

}  // namespace rzk::cli
