// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The all-time table over several seasons: teams matched by name across the
// seasons, their games, results and goals summed, points under one chosen
// rule plus the league's point corrections, and the number of seasons each
// played.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data/Records.h"

namespace rzk {

// Sums in 64 bits: thousands of seasons of 16-bit counters pass an int.
struct AllTimeRow {
    int place = 0;
    std::string name;
    int seasons = 0;
    std::int64_t games = 0;
    std::int64_t wins = 0;
    std::int64_t draws = 0;
    std::int64_t losses = 0;
    std::int64_t goalsScored = 0;
    std::int64_t goalsConceded = 0;
    std::int64_t points = 0;
    std::int64_t corrections = 0;  // the league's point corrections of every season, in `points`

    friend bool operator==(const AllTimeRow&, const AllTimeRow&) = default;
};

struct AllTimeRule {
    int pointsPerWin = 2;  // a draw gives 1, a loss 0
    // A team renamed between seasons: its old name counts as the name its
    // renames end at (JoinRenames).
    std::map<std::string, std::string> same;
};

// The renames as given ("Old=New" in order) joined: every old name mapped to
// the name it ends at, also over several steps. Renames that close a circle
// (A=B, B=A) join under the last one's new name. An old name given twice with
// different new names: nullopt, and `conflict` names it.
std::optional<std::map<std::string, std::string>> JoinRenames(
    const std::vector<std::pair<std::string, std::string>>& renames, std::string& conflict);

// Follows Old=New renames to the latest name; a loop stops where it closes.
std::string CurrentName(const std::string& name, const std::map<std::string, std::string>& same);

// Rows by points, then goal difference, then goals scored (equal rows share a
// place: 1, 1, 3), then by name.
std::vector<AllTimeRow> AllTimeTable(const std::vector<const LeagueTable*>& seasons, const AllTimeRule& rule);

}  // namespace rzk
