// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/SeasonAnalysis.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "core/season/EnterResults.h"
#include "core/season/GenerateSchedule.h"
#include "core/season/OpsFixture.h"

namespace rzk {
namespace {

using test::kOpsToday;
using ::testing::ElementsAre;

void Enter(Document& doc, int day, std::vector<ResultTexts> results) {
    ASSERT_TRUE(EnterResults(doc, {day, std::move(results)}, kOpsToday).ok());
}

// "name place trend" in list order.
std::vector<std::string> Rows(const TeamList& teams) {
    std::vector<std::string> rows;
    for (const TeamEntry& t : teams)
        rows.push_back(t.name + " " + std::to_string(t.place) + " " + std::to_string(t.trend));
    return rows;
}

// A: day 1 A-B 2:0, C-D 1:1; day 2 D-A 3:0, B-C 1:1; day 3 planned only.
class AnalysisTest : public ::testing::Test {
protected:
    Document doc = test::SeasonWith({"A", "B", "C", "D"});
    void SetUp() override {
        test::PutPairings(doc, 1, {{1, 2}, {3, 4}});
        test::PutPairings(doc, 2, {{4, 1}, {2, 3}});
        test::PutPairings(doc, 3, {{1, 3}, {2, 4}});
        Enter(doc, 1, {{"2", "0"}, {"1", "1"}});
        Enter(doc, 2, {{"3", "0"}, {"1", "1"}});
    }
};

TEST_F(AnalysisTest, StandingsAfterEachDayWithSharedPlacesAndTrends) {
    EXPECT_EQ(LastPlayedDay(*doc.season), 2);
    EXPECT_THAT(Rows(StandingsAfter(*doc.season, 0)), ElementsAre("A 1 1", "B 1 1", "C 1 1", "D 1 1"));
    // C and D share second place: equal in points and goals. After the first
    // day every trend is unchanged.
    EXPECT_THAT(Rows(StandingsAfter(*doc.season, 1)), ElementsAre("A 1 1", "C 2 1", "D 2 1", "B 4 1"));
    EXPECT_THAT(Rows(StandingsAfter(*doc.season, 2)), ElementsAre("D 1 0", "C 2 1", "A 3 2", "B 4 1"));
    // A day without results changes nothing but the trends.
    EXPECT_THAT(Rows(StandingsAfter(*doc.season, 3)), ElementsAre("D 1 1", "C 2 1", "A 3 1", "B 4 1"));

    const auto places = PlacesByDay(*doc.season, 2);
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0][1], 1);  // A
    EXPECT_EQ(places[0][4], 2);  // D shares second
    EXPECT_EQ(places[1][4], 1);
    EXPECT_EQ(places[1][1], 3);  // A drops behind C on goal difference
}

TEST_F(AnalysisTest, HomeAndAwayTablesCountOneSideEach) {
    const TeamList home = VenueTable(*doc.season, Venue::Home);
    const TeamList away = VenueTable(*doc.season, Venue::Away);
    // Home: A 2:0 win, D 3:0 win, C and B a draw each.
    ASSERT_EQ(home.size(), 4u);
    EXPECT_THAT(Rows(home), ElementsAre("D 1 1", "A 2 1", "B 3 1", "C 3 1"));
    EXPECT_EQ(home[0].homeGames, 1);
    EXPECT_EQ(home[0].awayGames, 0);
    EXPECT_EQ(home[0].goalsScored, 3);
    // Away: C and D a draw each, B and A a defeat each.
    EXPECT_THAT(Rows(away), ElementsAre("C 1 1", "D 1 1", "B 3 1", "A 4 1"));
    EXPECT_EQ(away[3].awayGames, 1);
    EXPECT_EQ(away[3].homeGames, 0);
    EXPECT_EQ(away[3].goalsConceded, 3);
}

TEST_F(AnalysisTest, CrossTableShowsEachMeetingByHomeRowAndGuestColumn) {
    const CrossTable cross = MakeCrossTable(*doc.season);
    // Rows and columns in standings order: D, C, A, B.
    EXPECT_THAT(cross.teams, ElementsAre("D", "C", "A", "B"));
    EXPECT_THAT(cross.cells[0], ElementsAre("", "", "3:0", ""));  // D-A; D-B only planned
    EXPECT_THAT(cross.cells[1], ElementsAre("1:1", "", "", ""));  // C-D
    EXPECT_THAT(cross.cells[2], ElementsAre("", "", "", "2:0"));  // A-B; A-C only planned
    EXPECT_THAT(cross.cells[3], ElementsAre("", "1:1", "", ""));  // B-C
}

TEST_F(AnalysisTest, CrossTableShowsEveryMeetingOfAPairingByDay) {
    doc.season->competition.rounds = 4;
    test::PutPairings(doc, 4, {{1, 2}});
    Enter(doc, 4, {{"0", "0"}});
    const CrossTable cross = MakeCrossTable(*doc.season);
    const auto at = [&](const char* name) {
        return static_cast<std::size_t>(std::find(cross.teams.begin(), cross.teams.end(), name) -
                                        cross.teams.begin());
    };
    EXPECT_EQ(cross.cells[at("A")][at("B")], "2:0 0:0");  // days 1 and 4
}

TEST(PlaceZonesTest, FollowTheSettings) {
    struct Case {
        int leaderTitle, promoted, relegated, leaderLast, relegationFirst;
    };
    const Case cases[] = {
        {0, 3, 1, 1, 4},  // champion: the leader alone, whatever the promoted count says
        {1, 2, 0, 2, 5},  // promoted teams; nobody relegated
        {1, 0, 6, 1, 1},  // more relegated than teams: every place
    };
    for (const Case& c : cases) {
        Document doc = test::SeasonOf(4);
        doc.season->header.leaderTitle = static_cast<std::uint8_t>(c.leaderTitle);
        doc.season->header.promoted = static_cast<std::uint8_t>(c.promoted);
        doc.season->header.relegated = static_cast<std::uint8_t>(c.relegated);
        const PlaceZones zones = ZonesOf(*doc.season);
        EXPECT_EQ(zones.leaderLast, c.leaderLast) << c.leaderTitle << c.promoted << c.relegated;
        EXPECT_EQ(zones.relegationFirst, c.relegationFirst) << c.leaderTitle << c.promoted << c.relegated;
    }
}

// The replay must give exactly what entering the results step by step gave,
// however the results were entered, changed and removed along the way.
TEST(StandingsReplayTest, ReplayToLastPlayedDayEqualsTheLiveStandings) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        const int teams = 2 + static_cast<int>(random() % 17);
        Document doc = test::SeasonOf(teams);
        doc.season->header.pointRule = seed % 2 == 0 ? PointRule::ThreePoints : PointRule::TwoPoints;
        doc.season->header.tieBreak = static_cast<TieBreak>(seed % 3);
        ASSERT_TRUE(GenerateSchedule(
                        doc, {{}, seed, seed % 2 == 0}, [](const Notice&) { return true; }, kOpsToday)
                        .ok());
        const int days = 2 * (teams - 1);
        for (int step = 0; step < 3 * days; ++step) {
            const int day = 1 + static_cast<int>(random() % static_cast<std::uint32_t>(days));
            std::vector<ResultTexts> results;
            for (std::size_t i = 0; i < doc.season->day(day).size(); ++i) {
                if (random() % 5 == 0) {
                    results.push_back({"", ""});  // removed or still open
                } else {
                    results.push_back({std::to_string(random() % 4), std::to_string(random() % 4)});
                }
            }
            Enter(doc, day, results);
        }
        const int last = LastPlayedDay(*doc.season);
        const TeamList replay = StandingsAfter(*doc.season, last);
        const TeamList& live = doc.season->teams;
        ASSERT_EQ(replay.size(), live.size());
        for (std::size_t i = 0; i < live.size(); ++i) {
            // Teams equal in every key may stand in another order; their place is the same.
            EXPECT_EQ(replay[i].place, live[i].place) << i;
            const TeamEntry* same = nullptr;
            for (const TeamEntry& t : replay)
                if (t.id == live[i].id) same = &t;
            ASSERT_NE(same, nullptr);
            EXPECT_EQ(same->place, live[i].place);
            EXPECT_EQ(std::tie(same->plusPoints, same->minusPoints, same->goalsScored, same->goalsConceded,
                               same->games, same->homeGames, same->awayGames, same->wins, same->draws,
                               same->losses),
                      std::tie(live[i].plusPoints, live[i].minusPoints, live[i].goalsScored,
                               live[i].goalsConceded, live[i].games, live[i].homeGames, live[i].awayGames,
                               live[i].wins, live[i].draws, live[i].losses));
        }
        if (last > 0) {
            const auto places = PlacesByDay(*doc.season, last);
            for (const TeamEntry& t : live) EXPECT_EQ(places.back()[static_cast<std::size_t>(t.id)], t.place);
        }
        // One replay for every day gives each day what its own replay gives,
        // trends and the order of equal teams included.
        const std::vector<TeamList> byDay = StandingsByDay(*doc.season, kMaxDays);
        ASSERT_EQ(byDay.size(), static_cast<std::size_t>(kMaxDays) + 1);
        std::vector<int> checked(static_cast<std::size_t>(days) + 2);
        std::iota(checked.begin(), checked.end(), 0);  // every scheduled day and the one after
        checked.push_back(kMaxDays);
        for (int d : checked)
            EXPECT_EQ(byDay[static_cast<std::size_t>(d)], StandingsAfter(*doc.season, d)) << "day " << d;
    }
}

TEST(StandingsReplayTest, DirectComparisonCountsOnlyTheDaysReplayed) {
    Document doc = test::SeasonWith({"A", "B", "C", "D"});
    doc.season->header.pointRule = PointRule::ThreePoints;
    doc.season->header.tieBreak = TieBreak::HeadToHead;
    test::PutPairings(doc, 1, {{1, 2}, {3, 4}});
    test::PutPairings(doc, 2, {{2, 3}, {4, 1}});
    test::PutPairings(doc, 3, {{2, 1}, {3, 4}});
    Enter(doc, 1, {{"1", "0"}, {"0", "0"}});
    Enter(doc, 2, {{"4", "0"}, {"1", "0"}});
    Enter(doc, 3, {{"5", "0"}, {"0", "0"}});
    // After day 2 A and B have 3 points each; only the first of their two
    // matches is played then, and A won it.
    EXPECT_THAT(Rows(StandingsAfter(*doc.season, 2)), ElementsAre("D 1 0", "A 2 2", "B 3 0", "C 4 2"));
    const auto places = PlacesByDay(*doc.season, 3);
    EXPECT_EQ(places[1][1], 2);
    EXPECT_EQ(places[1][2], 3);
    EXPECT_EQ(places[2][2], 1);  // B 6 points after day 3
}

}  // namespace
}  // namespace rzk
