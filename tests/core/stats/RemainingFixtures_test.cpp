// SPDX-License-Identifier: GPL-3.0-or-later
// Remaining fixtures: the full list before any result, the games a result
// takes away, and the team figures.
#include "core/stats/RemainingFixtures.h"

#include <gtest/gtest.h>

#include "core/stats/StatsFixture.h"

namespace rzk {
namespace {

// Follows the list of games a team has left, as RemainingFixturesOf gives it for a team name, from
// a new table through the entry of results. Pairings are planned first, then EnterResults stores
// the goals and brings the standings up to date, and the list is read again. (H) and (A) are seen
// from the named team, and (H/A) is a meeting whose venue is open. The lists are compared in
// order, because opponents follow the standings. SortedTeamNames is checked on its own at the end.
TEST(RemainingFixtures, EveryOtherTeamHomeAndAwayBeforeAnyResult) {
    const Document doc = test::NewTableOf(18);
    const TeamFixtures half = RemainingFixturesOf(*doc.season, "T5");
    ASSERT_EQ(half.games.size(), 34u);
    EXPECT_EQ(half.games[0], "T1 (H)");
    EXPECT_EQ(half.games[1], "T1 (A)");
    EXPECT_EQ(half.games[8], "T6 (H)");  // T5 itself is left out
    EXPECT_EQ(half.plusPoints, "0");
    EXPECT_TRUE(RemainingFixturesOf(*doc.season, "T99").games.empty());
    EXPECT_EQ(RemainingFixturesOf(*doc.season, "T99").plusPoints, "");
}

TEST(RemainingFixtures, AResultTakesTheGameFromBothTeams) {
    Document doc = test::NewTableOf(4);
    test::PutPairings(doc, 1, {{1, 2}, {3, 4}});
    test::PutPairings(doc, 2, {{4, 1}});
    // The "-1" pair leaves the second pairing without a result, so T3 keeps all six games, two
    // against each of three opponents.
    ASSERT_TRUE(EnterResults(doc, {1, {{"3", "1"}, {"-1", "-1"}}}, test::kOpsToday).ok());
    // Standings order now: T1, then the rest.
    const TeamFixtures a = RemainingFixturesOf(*doc.season, "T1");
    // T2 lost 1:3 and is now last in the standings, so its one remaining game comes at the end.
    // The home game against it is gone.
    EXPECT_EQ(a.games, (std::vector<std::string>{"T3 (H)", "T3 (A)", "T4 (H)", "T4 (A)", "T2 (A)"}));
    EXPECT_EQ(a.plusPoints, "2");
    EXPECT_EQ(a.minusPoints, "0");
    EXPECT_EQ(a.goalsScored, "3");
    EXPECT_EQ(a.goalsConceded, "1");
    const TeamFixtures b = RemainingFixturesOf(*doc.season, "T2");
    // The same game was an away game for T2, so T1 (A) disappears from its list and T1 (H) stays.
    EXPECT_EQ(std::count(b.games.begin(), b.games.end(), "T1 (A)"), 0);
    EXPECT_EQ(std::count(b.games.begin(), b.games.end(), "T1 (H)"), 1);
    EXPECT_EQ(b.goalsConceded, "3");
    EXPECT_EQ(RemainingFixturesOf(*doc.season, "T3").games.size(), 6u);  // planned, no result
}

TEST(RemainingFixtures, RoundsSetHowOftenEachOpponentIsLeft) {
    struct Case {
        int rounds;
        std::vector<std::string> before, after;  // T1's games with T2, before and after T1-T2 is played
    };
    // An odd number of rounds leaves one meeting with an open venue. A home win of T1 takes a
    // fixed home game if there is one, otherwise the open meeting: with one round nothing is left,
    // with three T2 (A) and T2 (H/A) remain.
    const Case cases[] = {
        {1, {"T2 (H/A)"}, {}},
        {3, {"T2 (H)", "T2 (A)", "T2 (H/A)"}, {"T2 (A)", "T2 (H/A)"}},
        {4, {"T2 (H)", "T2 (A)", "T2 (H)", "T2 (A)"}, {"T2 (A)", "T2 (H)", "T2 (A)"}},
    };
    for (const Case& c : cases) {
        Document doc = test::NewTableOf(2);
        doc.season->competition.rounds = c.rounds;
        EXPECT_EQ(RemainingFixturesOf(*doc.season, "T1").games, c.before) << c.rounds;
        test::PutPairings(doc, 1, {{1, 2}});
        ASSERT_TRUE(EnterResults(doc, {1, {{"1", "0"}}}, test::kOpsToday).ok());
        EXPECT_EQ(RemainingFixturesOf(*doc.season, "T1").games, c.after) << c.rounds;
    }
    // A second home win under three rounds takes the open meeting.
    Document doc = test::NewTableOf(2);
    doc.season->competition.rounds = 3;
    test::PutPairings(doc, 1, {{1, 2}});
    test::PutPairings(doc, 2, {{1, 2}});
    ASSERT_TRUE(EnterResults(doc, {1, {{"1", "0"}}}, test::kOpsToday).ok());
    ASSERT_TRUE(EnterResults(doc, {2, {{"1", "0"}}}, test::kOpsToday).ok());
    // The first win used up T2 (H). The second finds no fixed home game left and takes T2 (H/A),
    // so the away game stays.
    EXPECT_EQ(RemainingFixturesOf(*doc.season, "T1").games, std::vector<std::string>{"T2 (A)"});
}

TEST(RemainingFixtures, NamesSortedIgnoringCase) {
    const Document doc = test::SeasonWith({"b", "A", "a", "C"});
    // "A" and "a" are equal when case is ignored and are expected in the order of the team list.
    EXPECT_EQ(SortedTeamNames(doc.season->teams), (std::vector<std::string>{"A", "a", "b", "C"}));
}

}  // namespace
}  // namespace rzk
