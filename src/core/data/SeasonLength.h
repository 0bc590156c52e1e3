// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The length of the open season as every figure that knows it counts it:
// days, games and the days a planner may still fill.

#include <cstdint>

#include "core/data/Records.h"

namespace rzk {

// The season's match days after its team count and rounds, at most 78.
int SeasonDays(const LeagueTable& table);

// The games of the whole season: every pair of teams `rounds` times.
std::int64_t SeasonGames(const LeagueTable& table);

}  // namespace rzk
