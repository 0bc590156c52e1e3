// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the three scorer lists show: the season ranking, the ranking of one
// match day and the goals of one match, computed from the stored records.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/data/Records.h"
#include "core/data/PairingRef.h"

namespace rzk {

inline constexpr int kRankingRows = 20;

struct ScorerListEntry {
    std::string player;
    int goals = 0;  // at least 1
    std::string team;

    friend bool operator==(const ScorerListEntry&, const ScorerListEntry&) = default;
};

// Most goals first, at most 20 entries. A newcomer goes before the first
// entry that has no more goals than he, so of equal counts the one met last
// stands first.
using Ranking = std::vector<ScorerListEntry>;

// Every player's season goals, team by team (ids 1..40), squad order within.
Ranking SeasonRanking(const LeagueTable& table);

// The normal goals with a recorded scorer of one match day, counted per
// player of a team (by ids, so equal names never merge). Empty for a day
// outside 1..78.
Ranking MatchDayRanking(const LeagueTable& table, int day);

// A row of a ranking naming player and team by reference: into the table,
// or into a Ranking.
struct ScorerRow {
    const std::string* player;
    int goals;
    const std::string* team;
};
std::vector<ScorerRow> RowsOf(const Ranking& ranking);
// MatchDayRanking without copies of the names, for writers that copy them
// into cells of their own anyway; the exports ask for every scorer of the day.
std::vector<ScorerRow> MatchDayRankingRows(const LeagueTable& table, int day,
                                           std::size_t rows = kRankingRows);

// The rank of each row: equal goals share one, the next counts the rows
// before it (7, 7, 7, 5 rank 1, 1, 1, 4).
std::vector<int> SharedRanks(const Ranking& ranking);
std::vector<int> SharedRanks(const std::vector<ScorerRow>& rows);

// Behind the scorer of an own goal in the scorer list of one match.
inline constexpr const char* kOwnGoalMark = " (ET)";

// One goal slot as the scorer list of one match shows it; all texts empty
// when the slot holds no goal. An own goal's scorer carries the mark " (ET)".
struct MatchGoalRow {
    std::string homeScore;
    std::string guestScore;
    std::string homeScorer;
    std::string guestScorer;
    std::string minute;

    friend bool operator==(const MatchGoalRow&, const MatchGoalRow&) = default;
};

struct MatchScorerList {
    std::string day;  // the heading: day number, teams, result
    std::string home;
    std::string guest;
    std::string homeGoals;
    std::string guestGoals;
    std::array<MatchGoalRow, kMaxGoals> rows;
};

// The list of the pairing; nothing when the pairing does not exist.
std::optional<MatchScorerList> MatchScorers(const LeagueTable& table, const PairingRef& pairing);

}  // namespace rzk
