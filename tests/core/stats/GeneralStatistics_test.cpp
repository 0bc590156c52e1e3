// SPDX-License-Identifier: GPL-3.0-or-later
// General statistics: the figures of a fresh, a half-played and a finished
// season, the rounding of halves, the dashes, and the record games.
#include "core/stats/GeneralStatistics.h"

#include <gtest/gtest.h>

#include "core/scorers/Charts.h"
#include "core/season/GenerateSchedule.h"
#include "core/season/MatchDayView.h"
#include "core/stats/StatsFixture.h"

namespace rzk {
namespace {

// Checks the texts and flags that ShowGeneralStatistics derives from a season, and the two-decimal
// figures of RoundedRatio. A season is either a new table or a bare SeasonOf, with results entered
// by PlayRoundRobin or goals written straight into the entries. ExpectFields then compares texts
// by control number, and RadiosOf packs the four status flags into one comparable value. The dash
// strings here are what a control shows when it has no figure; their length depends on the
// control.
const std::string k11(11, '-'), k19(19, '-'), k7(7, '-'), k20(20, '-');

// Two pairs of opposites: r31 and r32 tell whether results are outstanding or complete, r33 and
// r34 whether days are outstanding or the season is finished. RadiosOf fills the members by
// position, so their order must match its list.
struct Radios {
    bool r31, r32, r33, r34;
    friend bool operator==(const Radios&, const Radios&) = default;
};
Radios RadiosOf(const GeneralStatisticsShown& s) {
    return {s.resultsOutstanding, s.resultsComplete, s.daysOutstanding, s.seasonFinished};
}

// Controls that are not listed go unchecked, so a test names just the ones it is about. EXPECT_EQ
// lets the loop go on after a mismatch, and the control number tells which text was wrong.
void ExpectFields(const GeneralStatisticsShown& s, const std::vector<std::pair<int, std::string>>& expected) {
    for (const auto& [control, text] : expected) EXPECT_EQ(s.text(control), text) << "control " << control;
}

TEST(GeneralStatistics, RoundsHalvesAwayFromZeroRightAligned) {
    struct Case {
        std::int64_t num, den;
        int width;
        const char* text;
    };
    // The width is a minimum: 100/1 at width 5 gives the six characters "100.00". Halves move away
    // from zero on both sides, so 589/200 = 2.945 becomes 2.95 and -589/200 becomes -2.95.
    // Rounding may carry into the whole part (4.995 to 5.00), and a negative ratio that rounds to
    // zero loses its sign.
    const Case cases[] = {
        {1, 8, 5, " 0.13"},
        {589, 200, 5, " 2.95"},  // 2.945 in floating point is below the half
        {1, 200, 5, " 0.01"},
        {2, 3, 5, " 0.67"},
        {1, 3, 5, " 0.33"},
        {999, 200, 7, "   5.00"},
        {0, 1, 5, " 0.00"},
        {100, 1, 5, "100.00"},
        {85000, 3, 10, "  28333.33"},
        {4000000000LL, 2, 10, "2000000000.00"},
        // A crowd of -7 from a crafted file read "-6.0-99".
        {-7, 1, 10, "     -7.00"},
        {-589, 200, 5, "-2.95"},
        {-1, 3, 5, "-0.33"},
        {-1, 1000, 5, " 0.00"},
        {-2147483648LL, 1, 10, "-2147483648.00"},
        {-2147483648LL, 3, 10, "-715827882.67"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundedRatio(c.num, c.den, c.width), c.text) << c.num << "/" << c.den;
}

TEST(GeneralStatistics, FreshEighteenTeamSeasonShowsDashes) {
    // Nothing is planned yet, but control 44 already shows the 18 * 17 = 306 games of a double
    // round. With no planned game lacking a result, the results count as complete while the days
    // are still outstanding.
    const Document doc = test::NewTableOf(18);
    const GeneralStatisticsShown s = ShowGeneralStatistics(*doc.season);
    ExpectFields(s, {{11, k11}, {12, k11}, {13, k11}, {14, k11}, {15, k19},   {16, k19},    {17, k7},
                     {18, k7},  {19, k20}, {20, k20}, {21, k20}, {22, k20},   {23, k20},    {39, k11},
                     {40, k11}, {41, k11}, {42, k11}, {43, "0"}, {44, "306"}, {45, " 0.00"}});
    EXPECT_EQ(RadiosOf(s), (Radios{false, true, true, false}));
}

// Day 1 of 18 teams played (2:1, the fifth game 0:3: 27 goals), tips on day 1
// and on day 2, spectators and cards on days 1 and 2.
TEST(GeneralStatistics, SeasonInBetween) {
    Document doc = test::NewTableOf(18);
    test::PlayRoundRobin(doc, 1, [](int, int k) { return k == 4 ? std::pair{0, 3} : std::pair{2, 1}; });
    MatchDayList& day1 = doc.season->day(1);
    MatchDayList& day2 = doc.season->day(2);
    for (int k = 0; k < 4; ++k) {
        day1[k].homeTip = 2;
        day1[k].guestTip = 1;
    }
    // A tip of 1:1 on the 0:3 game is the one miss. With the four 2:1 tips that came true this
    // makes 4 of 5, the 80.00 of control 14.
    day1[4].homeTip = day1[4].guestTip = 1;
    day2[0].homeTip = 1;
    day2[0].guestTip = 0;  // not played yet: neither hit nor miss
    day1[0].spectators = 25000;
    day1[1].spectators = 30000;
    day2[0].spectators = 30000;             // as many, but later
    day2[1].homeSide.cautions = {1, 1, 2};  // a game without result counts its cards
    day2[1].guestSide.cautions = {3};

    const GeneralStatisticsShown s = ShowGeneralStatistics(*doc.season);
    const auto name = [&](int id) { return std::string("T").append(std::to_string(id)); };
    // Nine of 306 games are played: 27 / 9 = 3.00 goals a game, 9 / 306 = 2.94 percent, 297 left.
    // All nine have three goals, so the first one is the record game. The three crowds add up to
    // 85000, on average 28333.33, and the earlier of the two games with 30000 is named. The card
    // codes 1, 1, 2 and 3 give 2, 1 and 1 on controls 39 to 41.
    ExpectFields(s, {{11, "27"},
                     {12, " 2.94"},
                     {13, " 3.00"},
                     {14, "80.00"},
                     {15, name(day1[0].homeTeam)},
                     {16, name(day1[0].guestTeam)},
                     {17, "2"},
                     {18, "1"},
                     {19, "85000"},
                     {20, "  28333.33"},
                     {21, "30000"},
                     {22, name(day1[1].homeTeam)},
                     {23, name(day1[1].guestTeam)},
                     {39, "2"},
                     {40, "1"},
                     {41, "1"},
                     {42, "   0.22"},
                     {43, "9"},
                     {44, "297"},
                     {45, " 2.94"}});
    EXPECT_EQ(RadiosOf(s), (Radios{true, false, true, false}));
}

TEST(GeneralStatistics, FinishedSeason) {
    Document doc = test::NewTableOf(18);
    test::PlayRoundRobin(doc, 34, [](int, int) { return std::pair{1, 0}; });
    GeneralStatisticsShown s = ShowGeneralStatistics(*doc.season);
    ExpectFields(s, {{11, "306"},
                     {12, "100.00"},
                     {13, " 1.00"},
                     {14, k11},
                     {17, "1"},
                     {18, "0"},
                     {39, "0"},
                     {42, "   0.00"},
                     {43, "306"},
                     {44, "0"},
                     {45, "100.00"}});
    EXPECT_EQ(RadiosOf(s), (Radios{false, true, false, true}));

    // Half a result is neither played nor missing.
    doc.season->day(34)[0].guestGoals = -1;
    // The game now stands at 1 to -1. The counts treat it as not played (306 becomes 305, and 0
    // becomes 1), whereas the four flags stay those of a finished season.
    s = ShowGeneralStatistics(*doc.season);
    ExpectFields(s, {{43, "305"}, {44, "1"}});
    EXPECT_EQ(RadiosOf(s), (Radios{false, true, false, true}));

    // An unplanned day keeps the season open even with every result in.
    doc.season->day(34).clear();
    EXPECT_EQ(RadiosOf(ShowGeneralStatistics(*doc.season)), (Radios{false, true, true, false}));
}

TEST(GeneralStatistics, TopScoringGameIsTheFirstOfEqualSums) {
    Document doc = test::SeasonOf(4);
    test::PutPairings(doc, 1, {{1, 2}, {3, 4}});
    test::PutPairings(doc, 2, {{2, 1}});
    // Writes the goals directly, without the result entry. The casts are there because the goal
    // fields are 16 bits wide.
    auto set = [&](int d, int k, int home, int guest) {
        doc.season->day(d)[k].homeGoals = static_cast<std::int16_t>(home);
        doc.season->day(d)[k].guestGoals = static_cast<std::int16_t>(guest);
    };
    set(2, 0, 4, 3);
    set(1, 0, 1, 0);
    set(1, 1, 6, 1);
    // 4:3 on day 2 and 6:1 on day 1 both add up to seven goals. The day 1 game wins although its
    // goals were set last, so the order of the days decides and not the order of entry.
    const GeneralStatisticsShown s = ShowGeneralStatistics(*doc.season);
    ExpectFields(s, {{15, "T3"}, {16, "T4"}, {17, "6"}, {18, "1"}});
}

TEST(GeneralStatistics, TotalsAboveSixteenAndThirtyTwoBitsAreShownWhole) {
    Document doc = test::SeasonOf(40);
    for (int d = 1; d <= 10; ++d)
        for (int k = 0; k < 20; ++k) {
            // PutPairings adds to the day, so back() is the game just planned. Ten days of 20
            // games with 198 goals each make 39600, more than a signed 16-bit number holds.
            test::PutPairings(doc, d, {{2 * k + 1, 2 * k + 2}});
            MatchEntry& e = doc.season->day(d).back();
            e.homeGoals = e.guestGoals = 99;
        }
    // Each crowd fits 32 signed bits, but their sum of 4000000000 does not, so the total needs a
    // wider type than the field.
    doc.season->day(1)[0].spectators = 2000000000;
    doc.season->day(1)[1].spectators = 2000000000;
    const GeneralStatisticsShown s = ShowGeneralStatistics(*doc.season);
    ExpectFields(
        s, {{11, "39600"}, {13, "198.00"}, {19, "4000000000"}, {20, "2000000000.00"}, {21, "2000000000"}});
}

TEST(GeneralStatistics, TablesWithoutGames) {
    struct Case {
        int teams;
        const char *f43, *f44, *f45;
    };
    // Neither table has a game to play, so a percentage here would divide by zero. No teams gives
    // dashes, while a single team gives 0 and 0.00.
    const Case cases[] = {{0, "-----------", "-----------", "-----------"}, {1, "0", "0", " 0.00"}};
    for (const Case& c : cases) {
        const Document doc = test::SeasonOf(c.teams);
        const GeneralStatisticsShown s = ShowGeneralStatistics(*doc.season);
        ExpectFields(s, {{12, k11}, {43, c.f43}, {44, c.f44}, {45, c.f45}});
        EXPECT_EQ(RadiosOf(s), (Radios{false, true, false, true})) << c.teams;
    }
}

TEST(GeneralStatistics, RecordGameOfAnUnknownTeamIsNotShown) {
    Document doc = test::SeasonOf(2);
    // No team has id 7. The goals and the crowd still enter the totals of controls 11 and 19, but
    // the record games show dashes for names and numbers alike.
    test::PutPairings(doc, 1, {{1, 7}});
    MatchEntry& e = doc.season->day(1)[0];
    e.homeGoals = e.guestGoals = 2;
    e.spectators = 500;
    const GeneralStatisticsShown s = ShowGeneralStatistics(*doc.season);
    ExpectFields(s, {{11, "4"}, {15, k19}, {17, k7}, {19, "500"}, {21, k20}, {22, k20}});
}

TEST(GeneralStatistics, LeaguesOfOddSizeAndMoreRoundsPlayOut) {
    struct Case {
        int teams, rounds, days;
        const char* games;
    };
    // An odd league needs as many days per round as it has teams, since one team rests each day:
    // 19 * 2 = 38. An even one needs a day less: 9 * 4 = 36. The games are pairs times rounds, for
    // example 19 * 18 / 2 * 2 = 342.
    for (const Case c : {Case{19, 2, 38, "342"}, Case{21, 2, 42, "420"}, Case{10, 4, 36, "180"}}) {
        SCOPED_TRACE(std::to_string(c.teams) + " teams, " + std::to_string(c.rounds) + " rounds");
        Document doc = test::NewTableOf(c.teams);
        // The rounds must be set before GenerateSchedule runs, because the number of days it plans
        // depends on them.
        doc.season->competition.rounds = c.rounds;
        ASSERT_TRUE(GenerateSchedule(
                        doc, {}, [](const Notice&) { return true; }, test::kOpsToday)
                        .ok());
        EXPECT_FALSE(doc.season->day(c.days).empty());
        EXPECT_TRUE(doc.season->day(c.days + 1).empty());
        EXPECT_EQ(MakeSpectatorChart(*doc.season).days, c.days);
        // A rest text on day 1 is expected exactly when the number of teams is odd.
        EXPECT_EQ(RestText(*doc.season, 1).empty(), c.teams % 2 == 0);
        for (MatchDayList& day : doc.season->days)
            for (MatchEntry& e : day) {
                e.homeGoals = 1;
                e.guestGoals = 0;
            }
        const GeneralStatisticsShown s = ShowGeneralStatistics(*doc.season);
        ExpectFields(s, {{12, "100.00"}, {43, c.games}, {44, "0"}, {45, "100.00"}});
        EXPECT_EQ(RadiosOf(s), (Radios{false, true, false, true}));
    }
}

}  // namespace
}  // namespace rzk
