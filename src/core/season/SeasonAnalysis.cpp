// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/SeasonAnalysis.h"

#include <algorithm>

#include "core/data/PointCorrections.h"
#include "core/data/CountedResult.h"
#include "core/data/Ranking.h"
#include "core/data/Standings.h"

namespace rzk {

namespace {

// The teams as a new table has them: entry order, nothing counted.
TeamList FreshTeams(const TeamList& teams) {
    // Only id and name are carried over; every other field starts at the default of TeamEntry, so
    // earlier counters cannot leak into a replay.
    TeamList fresh;
    for (const TeamEntry& team : teams) {
        TeamEntry clean;
        clean.id = team.id;
        clean.name = team.name;
        fresh.push_back(clean);
    }
    // Ids give the entry order, whatever order the current standings have. Ranking starts from
    // this order.
    std::stable_sort(fresh.begin(), fresh.end(),
                     [](const TeamEntry& a, const TeamEntry& b) { return a.id < b.id; });
    return fresh;
}

// A day below 0 acts as day 0 and one above kMaxDays as kMaxDays, so callers may pass any number.
int ClampDay(int day) { return std::clamp(day, 0, kMaxDays); }

// Day `d` taken into the standings of the days before it.
void ReplayDay(TeamList& teams, const LeagueTable& table, const TieBreakOrder& order, int d) {
    // The old places must be noted before ranking overwrites them, because SetTrends compares
    // against them at the end.
    const PlaceMemo before = NotePlaces(teams);
    MatchDayList scratch;
    ApplyResults(teams, CountedDay(table, d, scratch), table.header.pointRule);
    // Corrections for this day go in after the results and before the ranking, so that the ranking
    // already takes them into account.
    SetCorrections(teams, table.competition, d);
    // Ranking is handed the results up to day d, not the whole season, so a later meeting cannot
    // decide an earlier day's order.
    RankStandings(teams, table.header.pointRule, order, ResultsUpTo(table, d));
    SetTrends(teams, before);
}

// Before the first game only corrections of day 0 can part the teams.
TeamList DayZero(const LeagueTable& table, const TieBreakOrder& order) {
    TeamList teams = FreshTeams(table.teams);
    SetCorrections(teams, table.competition, 0);
    RankStandings(teams, table.header.pointRule, order, ResultsUpTo(table, 0));
    return teams;
}

}  // namespace

// Searches from the last day down, so the first hit is the highest day. A match without a stored
// result also makes its day count as played when CountedScore says that it counts.
int LastPlayedDay(const LeagueTable& table) {
    for (int d = kMaxDays; d >= 1; --d)
        for (const MatchEntry& entry : table.day(d))
            if (entry.hasResult() || CountedScore(table.competition, d, entry).counts()) return d;
    return 0;
}

// The replay has to start at day 0 even for one late day: ties keep the order of the day before,
// and trends need its places.
TeamList StandingsAfter(const LeagueTable& table, int day) {
    const TieBreakOrder order = SeasonOrder(table);
    TeamList teams = DayZero(table, order);
    for (int d = 1; d <= ClampDay(day); ++d) ReplayDay(teams, table, order, d);
    return teams;
}

// Calls f once for day 0 and once per replayed day, so day = 3 gives the calls 0, 1, 2 and 3. The
// list passed to f is the same object each time and is changed in place by the next replay step; a
// callback that wants to keep it must copy it.
void ForEachDayStandings(const LeagueTable& table, int day,
                         const std::function<void(int, const TeamList&)>& f) {
    const TieBreakOrder order = SeasonOrder(table);
    TeamList teams = DayZero(table, order);
    f(0, teams);
    for (int d = 1; d <= ClampDay(day); ++d) {
        ReplayDay(teams, table, order, d);
        f(d, teams);
    }
}

std::vector<TeamList> StandingsByDay(const LeagueTable& table, int day) {
    std::vector<TeamList> days;
    // push_back stores a copy, which is needed because the replay goes on changing the list.
    ForEachDayStandings(table, day, [&](int, const TeamList& teams) { days.push_back(teams); });
    return days;
}

std::vector<std::vector<int>> PlacesByDay(const LeagueTable& table, int day) {
    std::vector<std::vector<int>> places;
    ForEachDayStandings(table, day, [&](int d, const TeamList& teams) {
        // Leaving out day 0 puts day 1 at index 0.
        if (d == 0) return;
        // One slot more than kMaxTeams lets a team id serve directly as the index. Ids that no
        // team has keep place 0, and ids outside 1..kMaxTeams are skipped.
        std::vector<int>& row = places.emplace_back(kMaxTeams + 1, 0);
        for (const TeamEntry& team : teams)
            if (team.id >= 1 && team.id <= kMaxTeams) row[static_cast<std::size_t>(team.id)] = team.place;
    });
    return places;
}

// Books one side of each match over all days and ranks once at the end. There is no day-by-day
// replay and no call to SetTrends or SetCorrections here.
TeamList VenueTable(const LeagueTable& table, Venue venue) {
    TeamList teams = FreshTeams(table.teams);
    MatchDayList scratch;
    for (int d = 1; d <= kMaxDays; ++d)
        ApplyResults(teams, CountedDay(table, d, scratch), table.header.pointRule,
                     venue == Venue::Home ? Sides::Home : Sides::Guest);
    // Points, goal difference and goals of those games only: the direct
    // comparison would count games of the other venue.
    RankStandings(teams, {table.header.pointRule, TieBreak::Classic},
                  Results(std::span<const MatchDayList>(), &table.competition));
    return teams;
}

// Rows and columns follow the order of table.teams, while matches name teams by id, so each id is
// first turned into its index.
CrossTable MakeCrossTable(const LeagueTable& table) {
    CrossTable cross;
    const std::size_t n = table.teams.size();
    cross.cells.assign(n, std::vector<std::string>(n));
    std::vector<int> ids;
    for (const TeamEntry& team : table.teams) {
        cross.teams.push_back(team.name);
        ids.push_back(team.id);
    }
    // Returns a signed index so that -1 can stand for an unknown id. With the ids 4, 2, 4 a search
    // for 4 gives 2.
    const auto indexOf = [&ids](int id) {
        // The last team with the id, as the engine takes it.
        for (std::size_t i = ids.size(); i-- > 0;)
            if (ids[i] == id) return static_cast<std::ptrdiff_t>(i);
        return std::ptrdiff_t{-1};
    };
    // Teams that meet more than twice have several results in a cell, by day.
    MatchDayList scratch;
    // Going through the days in ascending order is what puts several results of one cell in day
    // order.
    for (int d = 1; d <= kMaxDays; ++d) {
        for (const MatchEntry& entry : CountedDay(table, d, scratch)) {
            if (!entry.hasResult()) continue;
            const auto row = indexOf(entry.homeTeam);
            const auto column = indexOf(entry.guestTeam);
            // Matches with an unknown team are left out, and so is a team paired with itself,
            // which keeps the diagonal empty.
            if (row < 0 || column < 0 || row == column) continue;
            std::string& cell = cross.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            if (!cell.empty()) cell += ' ';
            cell.append(std::to_string(entry.homeGoals)).append(":").append(std::to_string(entry.guestGoals));
        }
    }
    return cross;
}

}  // namespace rzk

namespace rzk {

namespace {

// 0 is up and 2 is down; any other value, 1 included, shows the dot.
std::string TrendText(int trend) {
    switch (trend) {
    case 0: return "↑";
    case 2: return "↓";
    default: return "•";
    }
}

}  // namespace

std::vector<std::vector<std::string>> StandingsRows(const TeamList& teams, PointRule rule) {
    std::vector<std::vector<std::string>> rows;
    for (const TeamEntry& t : teams) {
        const std::string points = PointsText(t, rule);
        // The eleven values must stay in the column order that kStandingsColumns and its comment
        // describe.
        rows.push_back({PlaceText(t.place), MarkedName(t), std::to_string(t.games),
                        std::to_string(t.homeGames), std::to_string(t.awayGames), std::to_string(t.wins),
                        std::to_string(t.draws), std::to_string(t.losses),
                        std::to_string(t.goalsScored) + ":" + std::to_string(t.goalsConceded), points,
                        TrendText(t.trend)});
    }
    return rows;
}

// With 18 teams, a promoted title, 3 promoted and 3 relegated, the leader's band ends at place 3
// and relegation starts at 18 - 3 + 1 = 16. The inner max keeps the clamp bounds valid for a table
// without teams.
PlaceZones ZonesOf(const LeagueTable& table) {
    const int teams = static_cast<int>(table.teams.size());
    const TableHeader& h = table.header;
    PlaceZones zones;
    // A promoted title with no promoted count still marks the leader.
    zones.leaderLast =
        h.leaderTitle == 1 ? std::clamp(static_cast<int>(h.promoted), 1, std::max(teams, 1)) : 1;
    // No relegated teams gives a first place one past the end, 19 for 18 teams, so the band is
    // empty. The min keeps the result at 1 or more when the count exceeds the teams.
    zones.relegationFirst = teams - std::min(static_cast<int>(h.relegated), teams) + 1;
    return zones;
}

}  // namespace rzk
