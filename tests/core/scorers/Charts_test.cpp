// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scorers/Charts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "core/scorers/ScorersFixture.h"

namespace rzk {

// Lets failed comparisons print a point as (x, y). It stands outside the unnamed namespace, beside
// the chart types, so that the lookup by argument type finds it from inside the test library.
std::ostream& operator<<(std::ostream& os, const ChartPoint& p) {
    return os << '(' << p.x << ", " << p.y << ')';
}

namespace {

using test::Goal;
using test::Guest;
using test::Home;
using test::PutMatch;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;

// Returned by value, so the table outlives the temporary Document it is taken from.
LeagueTable Teams(int n) { return *test::SeasonOf(n).season; }

// `count` goals in `minute`, twenty to a pairing.
void GoalsIn(LeagueTable& t, int minute, int count) {
    // A pairing has a limited number of goal slots, so 45 goals become pairings of 20, 20 and 5. A
    // count of 0 adds no pairing.
    while (count > 0) {
        const int n = std::min(count, kMaxGoals);
        PutMatch(t, 1, 1, 2, std::vector<Goal>(static_cast<std::size_t>(n), Goal{Home, 0, false, minute}));
        count -= n;
    }
}

TEST(GoalChart, ScaleFollowsTheLargestMinute) {
    struct Case {
        int most;
        int pixels;
        std::array<const char*, 5> labels;
    };
    // The scale is 200 pixels high, so 20 pixels a goal reach up to 10 goals, 4 up to 50, 2 up to
    // 100 and 1 up to 200. The cases sit on both sides of each step. Labels stand every 40 pixels:
    // at 4 pixels a goal the first one is 10.
    const Case cases[] = {
        {0, 20, {"2", "4", "6", "8", "10"}},         {10, 20, {"2", "4", "6", "8", "10"}},
        {11, 4, {"10", "20", "30", "40", "50"}},     {50, 4, {"10", "20", "30", "40", "50"}},
        {51, 2, {"20", "40", "60", "80", "100"}},    {100, 2, {"20", "40", "60", "80", "100"}},
        {101, 1, {"40", "80", "120", "160", "200"}}, {200, 1, {"40", "80", "120", "160", "200"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.most);
        LeagueTable t = Teams(2);
        GoalsIn(t, 45, c.most);
        // A second, lower minute shows that the scale follows the largest count and not the sum:
        // 50 and 25 goals still use the scale up to 50.
        GoalsIn(t, 44, c.most / 2);
        const GoalChart chart = MakeGoalChart(t);
        EXPECT_EQ(chart.maximum, c.most);
        EXPECT_EQ(chart.pixelsPerGoal, c.pixels);
        for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(chart.figure.scaleLabels[k], c.labels[k]);
        // One point at the origin and one for each of the 90 minutes.
        ASSERT_EQ(chart.figure.curve.size(), 91u);
        EXPECT_EQ(chart.figure.curve[0], (ChartPoint{0, 0}));
        // A minute is 6 pixels wide, so 44 lies at 264. Heights are negative because y grows
        // downwards: with 11 goals at most, minute 44 has 5 and lies at -20.
        EXPECT_EQ(chart.figure.curve[44], (ChartPoint{264, -(c.most / 2) * c.pixels}));
        EXPECT_EQ(chart.figure.curve[45], (ChartPoint{270, -c.most * c.pixels}));
        EXPECT_EQ(chart.figure.curve[90], (ChartPoint{540, 0}));
    }
    LeagueTable t = Teams(2);
    // One goal more than the coarsest scale can show. The maximum is still reported, but curve and
    // labels stay empty.
    GoalsIn(t, 45, 201);
    const GoalChart beyond = MakeGoalChart(t);
    EXPECT_EQ(beyond.maximum, 201);
    EXPECT_TRUE(beyond.figure.curve.empty());
    EXPECT_THAT(beyond.figure.scaleLabels, Each(""));
    // The vertical line with 5 marks and the horizontal line with 18 marks make 25.
    EXPECT_EQ(beyond.figure.axes.size(), 25u);  // the axes stay
}

TEST(GoalChart, EveryGoalWithAMinuteCountsAndNothingElse) {
    LeagueTable t = Teams(3);
    t.header.tableName = "Liga";
    t.header.currentDay = 7;
    test::AddPlayers(t, 1, {{"A", 0}});
    // Own goals and goals without a scorer count, a goal without a minute does not. That gives two
    // in minute 90 and one in minute 1.
    PutMatch(t, 3, 1, 2, {{Home, 1, false, 90}, {Guest, 1, true, 90}, {Guest, 0, false, 1}, {Home, 1}});
    // Minutes a damaged file might hold count nowhere.
    MatchEntry& odd = PutMatch(t, 78, 2, 3, {{Home, 0, false, 0}, {Home, 0, false, 91}});
    // The extreme values of a 16-bit minute; used as an index unchecked, they would reach far
    // outside the counts.
    odd.minute[2] = -32768;
    odd.minute[3] = 32767;
    const GoalChart chart = MakeGoalChart(t);
    // Minute n is counted at index n - 1.
    EXPECT_EQ(chart.counts[89], 2);
    EXPECT_EQ(chart.counts[0], 1);
    EXPECT_EQ(std::accumulate(chart.counts.begin(), chart.counts.end(), 0), 3);
    EXPECT_EQ(chart.figure.curve[1], (ChartPoint{6, -20}));
    // The largest count is 2, so a goal is 20 pixels high and two goals reach -40.
    EXPECT_EQ(chart.figure.curve[90], (ChartPoint{540, -40}));
    EXPECT_EQ(chart.figure.tableName, "Liga");
    EXPECT_EQ(chart.figure.currentDay, "7");
    EXPECT_EQ(chart.figure.originX, 0);
    EXPECT_EQ(chart.figure.originY, 199);
    // Vertical axis with marks every 40 pixels, horizontal axis with a mark every five minutes.
    EXPECT_EQ(chart.figure.axes.front(), (ChartLine{0, 0, 0, -200}));
    EXPECT_THAT(chart.figure.axes, Contains(ChartLine{0, -200, -3, -200}));
    EXPECT_THAT(chart.figure.axes, Contains(ChartLine{0, 0, 540, 0}));
    EXPECT_THAT(chart.figure.axes, Contains(ChartLine{30, 0, 30, 3}));
    EXPECT_EQ(chart.figure.axes.back(), (ChartLine{540, 0, 540, 3}));
}

// Pairings of day `day` with the given spectator numbers.
void Spectators(LeagueTable& t, int day, std::initializer_list<std::int32_t> numbers) {
    // Each number adds a pairing to the day. -1 means that no figure was entered.
    for (std::int32_t n : numbers) PutMatch(t, day, 1, 2, {}).spectators = n;
}

TEST(SpectatorChart, ScaleFollowsTheBusiestDay) {
    struct Case {
        std::int32_t most;
        int perPixel;
        const char* top;
    };
    // The top label is 200 pixels times the spectators per pixel: 500 gives 100000. Beyond 400000
    // the top is rounded up, so 600001 leads to 800000 and thus 4000 per pixel.
    const Case cases[] = {{0, 500, "100000"},
                          {100000, 500, "100000"},
                          {100001, 1000, "200000"},
                          {200001, 1500, "300000"},
                          {400000, 2000, "400000"},
                          // Beyond the four scales: the busiest day rounded up to a round figure.
                          {400001, 2500, "500000"},
                          {9 * 45000, 2500, "500000"},
                          {600001, 4000, "800000"},
                          {1000000, 5000, "1000000"},
                          {1000001, 6000, "1200000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.most);
        LeagueTable t = Teams(4);  // six match days
        // The sum is split over two pairings, for example 50000 and 50001, and the -1 beside them
        // must not lower it.
        Spectators(t, 2, {c.most / 2, c.most - c.most / 2, -1});
        // A day without any figure entered counts as 0.
        Spectators(t, 5, {-1});
        const SpectatorChart chart = MakeSpectatorChart(t);
        EXPECT_EQ(chart.maximum, c.most);
        EXPECT_EQ(chart.spectatorsPerPixel, c.perPixel);
        EXPECT_EQ(chart.figure.scaleLabels[4], c.top);
        if (c.perPixel == 0) {
            EXPECT_TRUE(chart.figure.curve.empty());
            continue;
        }
        EXPECT_EQ(chart.figure.scaleLabels[0], std::to_string(40 * c.perPixel));
        // Six days share 540 pixels, 90 each, after a first point at the origin. Heights are whole
        // divisions: 100001 at 1000 per pixel gives -100.
        EXPECT_THAT(
            chart.figure.curve,
            ElementsAre(ChartPoint{0, 0}, ChartPoint{90, 0}, ChartPoint{180, -(c.most / c.perPixel)},
                        ChartPoint{270, 0}, ChartPoint{360, 0}, ChartPoint{450, 0}, ChartPoint{540, 0}));
    }
}

TEST(SpectatorChart, SumsBeyondThirtyTwoBits) {
    LeagueTable t = Teams(4);
    // Each figure fits 32 bits, but their sum of 6000000000 does not, so the adding must be done
    // in a wider type.
    Spectators(t, 1, {2'000'000'000, 2'000'000'000, 2'000'000'000});
    // Negative figures other than -1 are added as they stand, and they do not affect the maximum.
    Spectators(t, 3, {-2'000'000'000, -2'000'000'000});
    const SpectatorChart chart = MakeSpectatorChart(t);
    EXPECT_EQ(chart.sums[0], 6'000'000'000);
    EXPECT_EQ(chart.sums[2], -4'000'000'000);
    EXPECT_EQ(chart.maximum, 6'000'000'000);
    // 6000000000 over 200 pixels.
    EXPECT_EQ(chart.spectatorsPerPixel, 30'000'000);
    EXPECT_EQ(chart.figure.scaleLabels[4], "6000000000");
    EXPECT_EQ(chart.figure.curve[1], (ChartPoint{90, -200}));
}

TEST(SpectatorChart, DayAxisByNumberOfTeams) {
    struct Case {
        int teams;
        int days;
        std::array<const char*, 7> labels;
        int marks;  // under the horizontal axis
        std::vector<int> xs;
    };
    // Home and away rounds give 2 * (n - 1) days for an even number of teams and 2 * n for an odd
    // one: 18 teams play 34 days, 3 teams play 6. With 34 days the labels are sixths rounded to
    // whole days, such as 5.67 to 6.
    const Case cases[] = {
        {18, 34, {"0.", "6.", "11.", "17.", "23.", "28.", "34."}, 12, {}},  // ends at the last day
        {40, 78, {"0.", "13.", "26.", "39.", "52.", "65.", "78."}, 12, {}},
        {3, 6, {"0.", "1.", "2.", "3.", "4.", "5.", "6."}, 12, {0, 90, 180}},  // one team rests each day
        {5, 10, {"0.", "", "", "5.", "", "", "10."}, 12, {0, 54, 108}},
        {4, 6, {"0.", "1.", "2.", "3.", "4.", "5.", "6."}, 12, {0, 90, 180}},
        {2, 2, {"0.", "", "", "1.", "", "", "2."}, 6, {0, 270, 540}},
        {1, 0, {"0.", "", "", "1.", "", "", "2."}, 6, {}},
        {0, 0, {"0.", "", "", "1.", "", "", "2."}, 6, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.teams);
        LeagueTable t = Teams(c.teams);
        // Days beyond the season get figures too; the curve must still end at the last day of the
        // season.
        for (int d = 1; d <= kMaxDays; ++d) Spectators(t, d, {1000 * d});
        const SpectatorChart chart = MakeSpectatorChart(t);
        EXPECT_EQ(chart.days, c.days);
        for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(chart.dayLabels[k], c.labels[k]) << k;
        // The 7 are the vertical line, its 5 marks and the horizontal line.
        EXPECT_EQ(chart.figure.axes.size(), 7u + static_cast<std::size_t>(c.marks));
        EXPECT_EQ(chart.figure.originX, 1);
        EXPECT_EQ(chart.figure.originY, 200);
        ASSERT_EQ(chart.figure.curve.size(), c.days ? static_cast<std::size_t>(c.days) + 1 : 0u);
        // Without days the curve is empty, and back() on an empty vector is undefined.
        if (c.days == 0) continue;
        // The last day always lies at the right edge: 34 days give 34000 spectators, 68 pixels up.
        EXPECT_EQ(chart.figure.curve.back(), (ChartPoint{540, -(1000 * c.days / 500)}));
        // Days are spread evenly, so 10 days are 54 pixels apart. An empty list checks no
        // positions.
        for (std::size_t g = 0; g < c.xs.size(); ++g) EXPECT_EQ(chart.figure.curve[g].x, c.xs[g]) << g;
    }
}

}  // namespace
}  // namespace rzk
