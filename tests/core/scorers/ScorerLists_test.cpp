// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scorers/ScorerLists.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/scorers/ScorersFixture.h"

namespace rzk {

std::ostream& operator<<(std::ostream& os, const ScorerListEntry& e) {
    return os << e.goals << ' ' << e.player << " (" << e.team << ')';
}

namespace {

using test::AddPlayers;
using test::Goal;
using test::Guest;
using test::Home;
using test::PutMatch;
using ::testing::ElementsAre;

LeagueTable Teams(int n) { return *test::SeasonOf(n).season; }

TEST(SeasonRanking, MostGoalsFirstAndOfEqualCountsTheLastMetFirst) {
    LeagueTable t = Teams(12);
    AddPlayers(t, 3, {{"Albers", 7}, {"Brand", 0}, {"Cramer", 2}, {"Dietz", 2}});
    AddPlayers(t, 12, {{"Ernst", 7}, {"Frank", 9}, {"Graf", -1}});
    EXPECT_THAT(SeasonRanking(t),
                ElementsAre(ScorerListEntry{"Frank", 9, "T12"}, ScorerListEntry{"Ernst", 7, "T12"},
                            ScorerListEntry{"Albers", 7, "T3"}, ScorerListEntry{"Dietz", 2, "T3"},
                            ScorerListEntry{"Cramer", 2, "T3"}));
}

TEST(SeasonRanking, KeepsTwentyRows) {
    LeagueTable t = Teams(2);
    // 22 players of one goal: each newcomer goes to the top, the first two
    // met fall off the end.
    for (int p = 1; p <= 22; ++p) AddPlayers(t, 1 + p % 2, {{std::string("S").append(std::to_string(p)), 1}});
    Ranking r = SeasonRanking(t);
    ASSERT_EQ(r.size(), 20u);
    // Team 1 holds S2, S4, ..., S22; team 2 S1, ..., S21; team 1 is met first.
    EXPECT_EQ(r.front().player, "S21");
    EXPECT_EQ(r[10].player, "S1");
    EXPECT_EQ(r[11].player, "S22");
    EXPECT_EQ(r.back().player, "S6");

    // 25 players with 1..25 goals keep the 20 with the most.
    LeagueTable u = Teams(1);
    for (int p = 1; p <= 25; ++p) AddPlayers(u, 1, {{std::string("P").append(std::to_string(p)), p}});
    r = SeasonRanking(u);
    ASSERT_EQ(r.size(), 20u);
    EXPECT_EQ(r.front(), (ScorerListEntry{"P25", 25, "T1"}));
    EXPECT_EQ(r.back(), (ScorerListEntry{"P6", 6, "T1"}));

    EXPECT_TRUE(SeasonRanking(Teams(4)).empty());
}

class DayRanking : public ::testing::Test {
protected:
    LeagueTable t = Teams(4);
    void SetUp() override {
        // Two players named "Müller" in team 1 and one in team 2: three scorers.
        AddPlayers(t, 1, {{"Müller", 0}, {"Müller", 0}, {"Abel", 0}});
        AddPlayers(t, 2, {{"Müller", 0}, {"Berg", 0}});
        AddPlayers(t, 3, {{"Cordes", 0}});
        AddPlayers(t, 4, {{"Dorn", 0}});
    }
};

TEST_F(DayRanking, CountsNormalGoalsPerPlayerOfATeam) {
    // Abel scores twice and puts one into his own net; the guest goal of
    // player 1 of team 2 must not count for player 1 of team 1.
    PutMatch(t, 5, 1, 2,
             {{Home, 3}, {Guest, 1}, {Guest, 3, true}, {Home, 1}, {Home, 3}, {Guest, 0}, {Home, 2}});
    PutMatch(t, 5, 3, 4, {{Guest, 1}, {Home, 1, true}});
    // A slot with a scorer but no scores is no goal.
    t.day(5)[1].scorer[5] = 1;
    PutMatch(t, 6, 3, 4, {{Home, 1}, {Home, 1}, {Home, 1}});

    EXPECT_THAT(MatchDayRanking(t, 5),
                ElementsAre(ScorerListEntry{"Abel", 2, "T1"}, ScorerListEntry{"Dorn", 1, "T4"},
                            ScorerListEntry{"Müller", 1, "T1"}, ScorerListEntry{"Müller", 1, "T1"},
                            ScorerListEntry{"Müller", 1, "T2"}));
    EXPECT_THAT(MatchDayRanking(t, 6), ElementsAre(ScorerListEntry{"Cordes", 3, "T3"}));
    for (int day : {0, 1, 79}) EXPECT_TRUE(MatchDayRanking(t, day).empty()) << day;
}

TEST_F(DayRanking, ScorerNoLongerInTheSquadIsLeftOut) {
    PutMatch(t, 2, 3, 4, {{Home, 7}, {Home, 1}});
    EXPECT_THAT(MatchDayRanking(t, 2), ElementsAre(ScorerListEntry{"Cordes", 1, "T3"}));
}

TEST(DayRankingCut, KeepsTwentyRows) {
    LeagueTable t = Teams(40);
    for (int team = 1; team <= 40; ++team)
        AddPlayers(t, team, {{std::string("N").append(std::to_string(team)), 0}});
    // 20 pairings; the home scorer of pairing j scores j + 1 goals (at most
    // 20), the guest scorer one.
    for (int j = 0; j < 20; ++j) {
        std::vector<Goal> goals(static_cast<std::size_t>(std::min(j + 1, 19)), Goal{Home, 1});
        goals.push_back({Guest, 1});
        PutMatch(t, 1, 2 * j + 1, 2 * j + 2, goals);
    }
    const Ranking r = MatchDayRanking(t, 1);
    ASSERT_EQ(r.size(), 20u);
    EXPECT_EQ(r[0], (ScorerListEntry{"N39", 19, "T39"}));
    EXPECT_EQ(r[1], (ScorerListEntry{"N37", 19, "T37"}));
    EXPECT_EQ(r[18], (ScorerListEntry{"N3", 2, "T3"}));
    // Of the 21 single goals only the last met is left.
    EXPECT_EQ(r[19], (ScorerListEntry{"N40", 1, "T40"}));
}

TEST(MatchScorers, RowsShowScoresScorerInHisTeamsColumnAndMinute) {
    LeagueTable t = Teams(3);
    AddPlayers(t, 2, {{"Heim", 0}});
    AddPlayers(t, 3, {{"Gast", 0}, {"Pech", 0}});
    PutMatch(t, 4, 1, 1, {});
    PutMatch(t, 4, 2, 3, {{Home, 1, false, 12}, {Home, 2, true, 30}, {Guest, 0, false, 44}, {Guest, 1}});
    t.day(4)[1].homeGoals = -1;  // result taken back after the goals

    const auto list = MatchScorers(t, {4, 1});
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->day, "4");
    EXPECT_EQ(list->home, "T2");
    EXPECT_EQ(list->guest, "T3");
    EXPECT_EQ(list->homeGoals, "0");
    EXPECT_EQ(list->guestGoals, "2");
    EXPECT_EQ(list->rows[0], (MatchGoalRow{"1", "0", "Heim", "", "12"}));
    EXPECT_EQ(list->rows[1], (MatchGoalRow{"2", "0", "", "Pech (ET)", "30"}));  // own goal, marked
    EXPECT_EQ(list->rows[2], (MatchGoalRow{"2", "1", "", "", "44"}));           // no scorer
    EXPECT_EQ(list->rows[3], (MatchGoalRow{"2", "2", "", "Gast", ""}));         // no minute
    for (std::size_t k = 4; k < list->rows.size(); ++k) EXPECT_EQ(list->rows[k], MatchGoalRow{}) << k;

    EXPECT_FALSE(MatchScorers(t, {4, 2}).has_value());
    EXPECT_FALSE(MatchScorers(t, {5, 0}).has_value());
}

}  // namespace
}  // namespace rzk
