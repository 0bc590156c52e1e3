// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one comparison that puts teams into standings order, under a season's
// point rule and tie-break order. Everything that ranks a table calls it: the
// standings after result entry and manipulation, the replayed tables, the
// home and away tables.

#include <concepts>
#include <cstdint>
#include <string>
#include <span>

#include "core/data/Records.h"
#include "core/data/TieBreakOrder.h"

namespace rzk {

// The results the direct comparison looks at: match days 1..n, index d - 1,
// counted as the season's competition says (awarded, annulled) when given.
struct Results {
    Results() = default;
    template <class Days>
    requires std::convertible_to<const Days&, std::span<const MatchDayList>> Results(
        const Days& stored, const Competition* counting = nullptr)  // NOLINT: implicit on purpose
        : days(stored), competition(counting) {}
    std::span<const MatchDayList> days{};
    const Competition* competition = nullptr;
};

// A withdrawn team has no place: it is listed below all others as "zurückgezogen".
inline constexpr std::uint8_t kWithdrawnPlace = 0;
inline std::string PlaceText(int place) {
    return place == kWithdrawnPlace ? std::string("zurückgezogen") : std::to_string(place) + ".";
}

// Sorts the teams into standings order and writes each team's place.
// "Level on points": equal plus and minus points under two points for a win,
// equal plus points under three. Then, by the order:
// - Classic: goal difference, goals scored;
// - GoalDifference: goal difference, goals scored; then among the teams still
//   level the points of the matches between them, their away goals in those
//   matches, their away goals in all matches;
// - HeadToHead: among the teams level on points the points, goal difference
//   and goals of the matches between them, applied again to the teams that
//   stay level as long as that separates them further; then goal difference
//   and goals scored of all matches.
// Teams level on every criterion keep their previous relative order and share
// a place (1, 1, 3). Matches count from `results` only: a manual correction of
// the counters changes no match.
void RankStandings(TeamList& teams, const Rules& rules, Results results);

// The same under any order of criteria: each criterion splits the teams still
// level; the head-to-head ones look at one table of the games among the teams
// level when their run began. The three orders above are NamedOrder's lists.
// Points per game and every figure but the away ones come from the counters.
void RankStandings(TeamList& teams, PointRule points, const TieBreakOrder& order, Results results);

// The results of days 1..day (0..78) of the season, counted by its competition.
Results ResultsUpTo(const LeagueTable& table, int day);

// The season's own teams under its own rules and order, counting every stored
// result and the point corrections up to the season's current day.
void RankSeason(LeagueTable& table);

}  // namespace rzk
