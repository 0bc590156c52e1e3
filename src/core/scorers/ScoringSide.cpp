#include "core/scorers/ScoringSide.h"

namespace rzk {

namespace {
std::size_t Slot(int k) { return static_cast<std::size_t>(k - 1); }
}  // namespace

bool HomeScored(const MatchEntry& entry, int k) {
    if (k < 1 || k > kMaxGoals) return false;
    if (k == 1) return entry.runningHome[0] == 1;
    return entry.runningHome[Slot(k)] == entry.runningHome[Slot(k - 1)] + 1;
}

bool ScorerIsHome(const MatchEntry& entry, int k) {
    const bool ownGoal = k >= 1 && k <= kMaxGoals && entry.ownGoal[Slot(k)] != 0;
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
