// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a league sets and records beyond the original records: how often its
// teams meet, its own tie-break order, point corrections, withdrawn teams and
// results awarded by the league. A file without them reads as the defaults,
// which are the rules every season followed before.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rzk {

inline constexpr int kMinRounds = 1;
inline constexpr int kMaxRounds = 4;
inline constexpr int kDefaultRounds = 2;  // home and away

// One criterion of a tie-break order, applied to teams still level.
enum class Criterion : std::uint8_t {
    Points,
    PointsPerGame,
    GoalDifference,
    Goals,
    Wins,
    AwayGoals,
    AwayWins,
    HeadToHeadPoints,
    HeadToHeadGoalDifference,
    HeadToHeadGoals,
    HeadToHeadAwayGoals,
};

// Points added (or, negative, taken) by the league from a day on; day 0
// counts before the first game.
struct PointCorrection {
    friend bool operator==(const PointCorrection&, const PointCorrection&) = default;
    std::int16_t teamId = 0;
    int points = 0;
    std::string reason{};
    int fromDay = 0;
};

enum class WithdrawalRule : std::uint8_t {
    Annul,  // every result of the team counts for no one
    Award,  // played results stay, the games from the day on go to the opponents
};

struct Withdrawal {
    friend bool operator==(const Withdrawal&, const Withdrawal&) = default;
    std::int16_t teamId = 0;
    int day = 1;
    WithdrawalRule rule = WithdrawalRule::Annul;
};

// The result the league counts for a pairing, whatever was played.
struct AwardedResult {
    friend bool operator==(const AwardedResult&, const AwardedResult&) = default;
    int day = 1;
    std::int16_t homeTeam = 0;
    std::int16_t guestTeam = 0;
    int homeGoals = 0;
    int guestGoals = 0;
    std::string reason{};
};

struct Competition {
    friend bool operator==(const Competition&, const Competition&) = default;
    int rounds = kDefaultRounds;          // how often each pair of teams meets
    std::vector<Criterion> order{};       // the league's own order; empty: the header's named one
    bool reapplyHeadToHead = false;       // with `order`: start head-to-head again for a split-off group
    std::array<int, 2> awardGoals{3, 0};  // the result a withdrawal awards
    std::vector<PointCorrection> corrections{};
    std::vector<Withdrawal> withdrawals{};
    std::vector<AwardedResult> awarded{};
};

// Match days of a season: rounds x (teams - 1) for an even count, rounds x
// teams for an odd one (one team rests each day); 0 for fewer than two teams.
inline constexpr int SeasonDays(int teams, int rounds) {
    if (teams < 2) return 0;
    return rounds * (teams % 2 == 0 ? teams - 1 : teams);
}

// How often one ordered pairing (home and guest) may be planned.
inline constexpr int PairingLimit(int rounds) { return (rounds + 1) / 2; }

// Why a season of `teams` teams cannot be played over `rounds` rounds, or nothing.
std::optional<std::string> RoundsFault(int teams, int rounds);

}  // namespace rzk
