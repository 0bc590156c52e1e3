// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running standings: a match day's results are added to or taken from the team
// counters under the season's point rule (a win gives the winner its points as
// plus points and the loser as many minus points, a draw one of each), then
// the list is ranked (Ranking.h).

#include <array>
#include <cstdint>

#include "core/data/Records.h"

namespace rzk {

// Which sides of each pairing count: both, or one alone for a home-only or
// away-only table, as if the other side named no team.
enum class Sides { Both, Home, Guest };
void ApplyResults(TeamList& teams, const MatchDayList& day, PointRule rule, Sides sides = Sides::Both);
void RetractResults(TeamList& teams, const MatchDayList& day, PointRule rule);
// Whether applying `day` keeps every counter within its field (points 0..255,
// games and goals up to 32767): counters must never wrap round.
bool CountersHold(const TeamList& teams, const MatchDayList& day, PointRule rule);

// Places by team id (index = id), noted before results are applied.
// The places before a change, by team id. A standing without games ranks
// nobody, so from it every trend is "unchanged".
struct PlaceMemo {
    std::array<std::uint8_t, kMaxTeams + 1> places{};
    bool anyGames = false;
};
PlaceMemo NotePlaces(const TeamList& teams);
void SetTrends(TeamList& teams, const PlaceMemo& before);  // 0 up, 1 same, 2 down

}  // namespace rzk
