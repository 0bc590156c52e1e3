/*
 * Works out who scored from the step in the home running score; ScorerIsHome turns the side round
 * for an own goal, and ScorerTeam makes a team id of it. An empty slot gets an answer too, so
 * HoldsGoal must be asked first.
 */
#include "core/scorers/ScoringSide.h"

namespace rzk {

namespace {
std::size_t Slot(int k) { return static_cast<std::size_t>(k - 1); }
}  // namespace

bool HomeScored(const std::array<std::int16_t, kMaxGoals>& runningHome, int k) {
    if (k < 1 || k > kMaxGoals) return false;
    if (k == 1) return runningHome[0] == 1;
    return runningHome[Slot(k)] == runningHome[Slot(k - 1)] + 1;
}

bool HomeScored(const MatchEntry& entry, int k) { return HomeScored(entry.runningHome, k); }

bool ScorerIsHome(const MatchEntry& entry, int k) {
    const bool ownGoal = k >= 1 && k <= kMaxGoals && entry.ownGoal[Slot(k)] != 0;
    // An own goal that makes it 1:0 gives true != true, so the scorer is a guest.
    return HomeScored(entry, k) != ownGoal;
}

int ScorerTeam(const MatchEntry& entry, int k) {
    return ScorerIsHome(entry, k) ? entry.homeTeam : entry.guestTeam;
}

bool HoldsGoal(const MatchEntry& entry, int k) {
    return k >= 1 && k <= kMaxGoals && entry.runningHome[Slot(k)] != -1 &&
           entry.runningGuest[Slot(k)] != -1;
}

}  // namespace rzk
