// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/GoalSlots.h"

#include "core/data/Lookups.h"
#include "core/data/ScoringSide.h"

namespace rzk {

namespace {

// The player with this id; several records of one id: the last, as the lookups do.
PlayerEntry* ScorerRecord(SquadList* squad, int id) {
    // Id 0 marks a slot without a scorer, so it must not match a record.
    if (!squad || id == 0) return nullptr;
    for (auto it = squad->rbegin(); it != squad->rend(); ++it)
        if (it->playerId == id) return &*it;
    return nullptr;
}

}  // namespace

// Lowers the totals on each call and leaves the slots alone, so a second call for the same slots
// would take the goals again.
void TakeGoalsFromScorers(LeagueTable& table, const MatchEntry& match) {
    for (int k = 0; k < kMaxGoals; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (match.scorer[i] == 0 || match.ownGoal[i] != 0) continue;
        PlayerEntry* player = ScorerRecord(SquadById(table, ScorerTeam(match, k + 1)), match.scorer[i]);
        if (player && player->seasonGoals > 0) --player->seasonGoals;
    }
}

int RecordedGoals(const MatchEntry& match) {
    int recorded = 0;
    for (int k = 1; k <= kMaxGoals; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        // The loop runs on past gaps: with only slot 3 filled the answer is 3, not 1.
        if (match.scorer[i] != 0 || match.runningHome[i] > 0 || match.runningGuest[i] > 0) recorded = k;
    }
    return recorded;
}

void ClearGoals(LeagueTable& table, MatchEntry& match) {
    // Must come before the fills below, because it reads the scorers and own-goal marks that they
    // wipe.
    TakeGoalsFromScorers(table, match);
    // -1 means no running score, since 0 is a real one.
    match.runningHome.fill(-1);
    match.runningGuest.fill(-1);
    match.minute.fill(-1);
    match.added.fill(0);
    match.scorer.fill(0);
    match.ownGoal.fill(0);
    match.scorersEntered = 0;
}

}  // namespace rzk
