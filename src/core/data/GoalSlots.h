// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The goal slots of one pairing as a whole: how many hold a goal, and taking
// them out again with the scorers' season goals. Result entry and goal entry
// both need it.

#include "core/data/Records.h"

namespace rzk {

// The normal goals of the pairing's slots taken from their scorers' season
// goals (never below 0).
void TakeGoalsFromScorers(LeagueTable& table, const MatchEntry& match);
// The last goal slot (1-based) that holds a goal, 0 for none.
int RecordedGoals(const MatchEntry& match);
// The pairing's goals removed: taken from their scorers, every slot emptied.
void ClearGoals(LeagueTable& table, MatchEntry& match);

}  // namespace rzk
