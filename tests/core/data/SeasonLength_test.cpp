// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/SeasonLength.h"

#include <gtest/gtest.h>

namespace rzk {
namespace {

TEST(SeasonLength, DaysAndGamesFollowTeamsAndRounds) {
    struct Case {
        int teams, rounds, days;
        std::int64_t games;
    };
    // An even number of teams needs one day fewer than it has teams for each round, an odd number
    // as many days as teams because one team rests: 18 teams and 2 rounds give 2 * 17 days of 9
    // games, 306, while 19 teams give 2 * 19 days of 9 games, 342.
    for (const Case c :
         {Case{18, 2, 34, 306}, Case{19, 2, 38, 342}, Case{10, 4, 36, 180}, Case{21, 3, 63, 630},
          Case{2, 1, 1, 1}, Case{3, 1, 3, 3}, Case{1, 2, 0, 0}, Case{0, 2, 0, 0}}) {
        LeagueTable table;
        table.competition.rounds = c.rounds;
        table.teams.resize(static_cast<std::size_t>(c.teams));
        EXPECT_EQ(SeasonDays(table), c.days) << c.teams << " teams, " << c.rounds << " rounds";
        EXPECT_EQ(SeasonGames(table), c.games) << c.teams << " teams, " << c.rounds << " rounds";
    }
    // Half the teams, rounded up, so 3 teams get 2.
    EXPECT_EQ(PairingLimit(1), 1);
    EXPECT_EQ(PairingLimit(2), 1);
    EXPECT_EQ(PairingLimit(3), 2);
    EXPECT_EQ(PairingLimit(4), 2);
}

TEST(SeasonLength, RoundsMustLeaveAtMost78Days) {
    EXPECT_FALSE(RoundsFault(40, 2));  // 78 days
    EXPECT_FALSE(RoundsFault(26, 3));  // 78 days
    EXPECT_FALSE(RoundsFault(19, 4));  // 76 days
    // 5 * 19 days make 95.
    EXPECT_TRUE(RoundsFault(20, 5));
    EXPECT_TRUE(RoundsFault(4, 0));
    EXPECT_EQ(*RoundsFault(21, 4),
              "Mit 21 Mannschaften und 4 Runden hätte die Saison mehr als 78 Spieltage!");
}

}  // namespace
}  // namespace rzk
