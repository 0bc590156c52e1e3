// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/ScoringSide.h"

namespace rzk {

namespace {
// Goals count from 1, array slots from 0. For k = 0 the cast would wrap to a huge index, so
// callers check InRange first.
std::size_t Slot(int k) { return static_cast<std::size_t>(k - 1); }
bool InRange(int k) { return k >= 1 && k <= kMaxGoals; }
}  // namespace

Side Other(Side side) { return side == Side::Home ? Side::Guest : Side::Home; }

int TeamOf(const MatchEntry& entry, Side side) {
    return side == Side::Home ? entry.homeTeam : entry.guestTeam;
}

Side ScoringSide(const std::array<std::int16_t, kMaxGoals>& runningHome, int k) {
    if (!InRange(k)) return Side::Guest;
    // Running home scores 1, 1, 2 give home, guest, home. An empty slot (-1) also comes out as
    // guest, so HoldsGoal has to tell whether there is a goal at all.
    const bool home = k == 1 ? runningHome[0] == 1 : runningHome[Slot(k)] == runningHome[Slot(k - 1)] + 1;
    return home ? Side::Home : Side::Guest;
}

Side CountsFor(Side scorer, bool ownGoal) { return ownGoal ? Other(scorer) : scorer; }

Side ScorerSide(const MatchEntry& entry, int k) {
    // InRange guards the array access; a k outside the range counts as a normal goal.
    const bool ownGoal = InRange(k) && entry.ownGoal[Slot(k)] != 0;
    return CountsFor(ScoringSide(entry.runningHome, k), ownGoal);
}

int ScorerTeam(const MatchEntry& entry, int k) { return TeamOf(entry, ScorerSide(entry, k)); }

bool HoldsGoal(const MatchEntry& entry, int k) {
    return InRange(k) && entry.runningHome[Slot(k)] != -1 && entry.runningGuest[Slot(k)] != -1;
}

}  // namespace rzk
