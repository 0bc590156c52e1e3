#pragma once
// Which side a stored goal slot belongs to, read from the running scores alone:
// the home side scored slot k when its home count grew by one over slot k - 1.

#include <array>
#include <cstdint>

#include "core/data/Records.h"

namespace rzk {

// k is 1..20; true when the home side scored goal k.
bool HomeScored(const MatchEntry& entry, int k);
bool HomeScored(const std::array<std::int16_t, kMaxGoals>& runningHome, int k);

// The scorer of slot k is a home player: he is of the scoring side for a
// normal goal, of the other side for an own goal.
bool ScorerIsHome(const MatchEntry& entry, int k);

// The team id whose squad holds the scorer of slot k.
int ScorerTeam(const MatchEntry& entry, int k);

// Slot k holds a goal: both running scores are entered.
bool HoldsGoal(const MatchEntry& entry, int k);

}  // namespace rzk
