#pragma once
// Running standings under the two-point rule: a match day's results are added
// to or taken from the team counters, then the list is re-sorted and numbered.

#include <array>
#include <cstdint>

#include "core/data/Records.h"

namespace rzk {

void ApplyResults(TeamList& teams, const MatchDayList& day);
void RetractResults(TeamList& teams, const MatchDayList& day);
void SortStandings(TeamList& teams);  // stable: equal teams keep their order
void NumberPlaces(TeamList& teams);   // equal records share a place: 1, 1, 3

// Places by team id (index = id), noted before results are applied.
using PlaceMemo = std::array<std::uint8_t, kMaxTeams + 1>;
PlaceMemo NotePlaces(const TeamList& teams);
void SetTrends(TeamList& teams, const PlaceMemo& before);  // 0 up, 1 same, 2 down

}  // namespace rzk
