// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which side a stored goal counts for and whose squad holds its scorer, read
// from the running scores and the own-goal mark alone: the home side scored
// goal k when its home count grew by one over goal k - 1, and an own goal
// counts for the side the scorer does not play for.

#include <array>
#include <cstdint>

#include "core/data/Records.h"

namespace rzk {

enum class Side { Home, Guest };

Side Other(Side side);

// The team id of one side of the pairing.
int TeamOf(const MatchEntry& entry, Side side);

// The side goal k (1..20) counts for, from the running home scores (-1 =
// empty): home when its count is one more than after goal k - 1 (for the
// first goal: when it is 1), guest otherwise.
Side ScoringSide(const std::array<std::int16_t, kMaxGoals>& runningHome, int k);

// The side a goal counts for: the scorer's side for a normal goal, the other
// one for an own goal. The rule holds both ways, so it also gives the
// scorer's side from the side that scored.
Side CountsFor(Side scorer, bool ownGoal);

// The side whose squad holds the scorer of goal k (1..20).
Side ScorerSide(const MatchEntry& entry, int k);

// The team id whose squad holds the scorer of goal k.
int ScorerTeam(const MatchEntry& entry, int k);

// Goal k holds a goal: both running scores are entered.
bool HoldsGoal(const MatchEntry& entry, int k);

}  // namespace rzk
