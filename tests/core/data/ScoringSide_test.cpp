// SPDX-License-Identifier: GPL-3.0-or-later
// Which side a goal counts for and whose squad holds its scorer: normal
// goals and own goals of either side, as every scorer list and the goal entry
// read them.
#include "core/data/ScoringSide.h"

#include <gtest/gtest.h>

namespace rzk {
namespace {

TEST(ScoringSide, NormalAndOwnGoalsOfEitherSide) {
    MatchEntry m;
    m.homeTeam = 7;
    m.guestTeam = 9;
    const std::int16_t home[] = {1, 1, 2, 2, 2};
    const std::int16_t guest[] = {0, 1, 1, 2, 3};
    for (std::size_t i = 0; i < 5; ++i) {
        m.runningHome[i] = home[i];
        m.runningGuest[i] = guest[i];
    }
    m.ownGoal[2] = 1;  // goal 3: for home, by a guest player
    m.ownGoal[3] = 1;  // goal 4: for the guests, by a home player

    struct Case {
        const char* what;
        int k;
        Side scored;
        Side scorer;
        int team;
    };
    const Case cases[] = {
        {"home goal", 1, Side::Home, Side::Home, 7},
        {"guest goal", 2, Side::Guest, Side::Guest, 9},
        {"own goal for home", 3, Side::Home, Side::Guest, 9},
        {"own goal for the guests", 4, Side::Guest, Side::Home, 7},
        {"guest goal after an own goal", 5, Side::Guest, Side::Guest, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(HoldsGoal(m, c.k));
        EXPECT_EQ(ScoringSide(m.runningHome, c.k), c.scored);
        EXPECT_EQ(ScorerSide(m, c.k), c.scorer);
        EXPECT_EQ(ScorerTeam(m, c.k), c.team);
        // The rule read the other way: the scorer's side and the mark give the side that scored.
        EXPECT_EQ(CountsFor(c.scorer, m.ownGoal[static_cast<std::size_t>(c.k - 1)] != 0), c.scored);
    }
    EXPECT_FALSE(HoldsGoal(m, 6));
    EXPECT_FALSE(HoldsGoal(m, 0));
    EXPECT_FALSE(HoldsGoal(m, kMaxGoals + 1));
}

}  // namespace
}  // namespace rzk
