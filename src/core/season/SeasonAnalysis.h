// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Looking back at the season from its stored results: the standings after
// any match day, home-only and away-only tables, the cross table and each
// team's place day by day. All of it is computed by replaying results through
// the standings engine; the season itself is never changed.

#include <functional>
#include <string>
#include <vector>

#include "core/data/Records.h"

namespace rzk {

// The highest day 1..78 with at least one result; 0 when nothing was played.
int LastPlayedDay(const LeagueTable& table);

// The standings after `day` (0..78): the teams in entry order with empty
// counters take the results of days 1..day, one day at a time as result
// entry does (sort, number, trend), so equal teams keep the order they had
// and the trends compare with the day before. Day 0 gives the empty table.
TeamList StandingsAfter(const LeagueTable& table, int day);

// The standings after every day 0..day in one replay: result[d] equals
// StandingsAfter(table, d). For views that show many days.
std::vector<TeamList> StandingsByDay(const LeagueTable& table, int day);
// The same replay handing each day's standings to `f` (day 0 first) without
// keeping them.
void ForEachDayStandings(const LeagueTable& table, int day,
                         const std::function<void(int, const TeamList&)>& f);

// Every team's place after each day 1..day: result[d - 1][id] (index 0 unused).
std::vector<std::vector<int>> PlacesByDay(const LeagueTable& table, int day);

// Standings from home games only or from away games only, over all days.
enum class Venue { Home, Away };
TeamList VenueTable(const LeagueTable& table, Venue venue);

// Every team against every other, rows and columns in standings order:
// cells[row][column] is the result of the home team `row` against the guest
// `column` ("2:1"; several meetings by day: "2:1 0:0"), "" where they have
// not played (and on the diagonal).
struct CrossTable {
    std::vector<std::string> teams;
    std::vector<std::vector<std::string>> cells;
};
CrossTable MakeCrossTable(const LeagueTable& table);

}  // namespace rzk

namespace rzk {

// One standings row as the analysis dialogs show it: place ("3."), name,
// games, home games, away games, wins, draws, losses, goals ("45:30"),
// points ("40:28", or "40" under three points for a win), trend ("↑", "•", "↓").
inline constexpr int kStandingsColumns = 11;
std::vector<std::vector<std::string>> StandingsRows(const TeamList& teams, PointRule rule);

// The place curve's shaded bands after the settings: the leader's places
// 1..leaderLast (the champion, or every promoted team) and the relegated
// places relegationFirst..teams (none: relegationFirst > teams).
struct PlaceZones {
    int leaderLast = 1;
    int relegationFirst = 1;
};
PlaceZones ZonesOf(const LeagueTable& table);

}  // namespace rzk
