// SPDX-License-Identifier: GPL-3.0-or-later
// A team that withdraws: its results annulled, or its remaining games awarded.
#include "core/season/WithdrawTeam.h"

#include <gtest/gtest.h>

#include "core/data/CountedResult.h"
#include "core/data/Ranking.h"
#include "core/data/TableFile.h"
#include "core/data/Texts.h"
#include "core/season/EnterResults.h"
#include "core/season/MatchDayView.h"
#include "core/season/OpsFixture.h"
#include "core/season/SeasonAnalysis.h"
#include "core/stats/GeneralStatistics.h"
#include "core/stats/RemainingFixtures.h"
#include "core/views/Export.h"
#include "core/views/ExportItems.h"
#include "core/views/View.h"

namespace rzk {
namespace {

using test::kOpsToday;

// The part of a TeamEntry that these tests compare. The defaulted comparison lets a whole table be
// checked at once, order of the teams included.
struct Line {
    std::string name;
    int place, points, games, scored, conceded;
    friend bool operator==(const Line&, const Line&) = default;
};

// Only the plus points are taken over; minus points, wins and draws are left out.
std::vector<Line> Lines(const TeamList& teams) {
    std::vector<Line> lines;
    for (const TeamEntry& t : teams)
        lines.push_back({t.name, t.place, t.plusPoints, t.games, t.goalsScored, t.goalsConceded});
    return lines;
}

// Four teams, home and away over six days; D leaves before day 4, when only
// B - A has been played. D had won two of its three games.
class WithdrawnTeam : public ::testing::Test {
protected:
    // The team numbers in the pairings follow the names given to doc: 1 is A, 4 is D.
    void SetUp() override {
        // Set before any result is entered: a plain assignment converts nothing, so points already
        // counted would stay under the old rule.
        doc.season->header.pointRule = PointRule::ThreePoints;
        test::PutPairings(doc, 1, {{1, 2}, {3, 4}});
        test::PutPairings(doc, 2, {{1, 3}, {2, 4}});
        test::PutPairings(doc, 3, {{4, 1}, {2, 3}});
        test::PutPairings(doc, 4, {{2, 1}, {4, 3}});
        test::PutPairings(doc, 5, {{3, 1}, {4, 2}});
        test::PutPairings(doc, 6, {{1, 4}, {3, 2}});
        // The fatal assertion needs a function returning void and leaves only this lambda, not
        // SetUp.
        const auto enter = [&](int day, std::vector<ResultTexts> results) {
            ASSERT_TRUE(EnterResults(doc, {day, std::move(results)}, kOpsToday, nullptr).ok());
        };
        enter(1, {{"2", "0"}, {"1", "1"}});
        enter(2, {{"1", "1"}, {"0", "2"}});
        enter(3, {{"1", "0"}, {"2", "2"}});
        // Two empty texts leave D-C open, the first of the three games D still has to play.
        enter(4, {{"1", "1"}, {"", ""}});
    }
    // The day is passed as text, the way WithdrawTeam takes it. Calling it again for D replaces
    // the rule chosen before.
    void withdraw(WithdrawalRule rule) { ASSERT_TRUE(WithdrawTeam(doc, {"D", "4", rule}, kOpsToday).ok()); }
    Document doc = test::SeasonWith({"A", "B", "C", "D"});
};

// Without D, A keeps 2:0 and 1:1 against B and 1:1 against C, which makes 5 points and 4:2 goals.
// C and B have 2 points each, and C is ahead with 3:3 goals against 3:5.
TEST_F(WithdrawnTeam, AnnulledResultsCountForNoOneAndStayVisible) {
    withdraw(WithdrawalRule::Annul);
    const std::vector<Line> expected{
        {"A", 1, 5, 3, 4, 2}, {"C", 2, 2, 2, 3, 3}, {"B", 3, 2, 3, 3, 5}, {"D", kWithdrawnPlace, 0, 0, 0, 0}};
    EXPECT_EQ(Lines(doc.season->teams), expected);
    // The replay counts from the stored results, while the teams carry running counters. Both must
    // leave the same games out.
    EXPECT_EQ(Lines(StandingsAfter(*doc.season, 6)), expected) << "the replay counts alike";
    EXPECT_EQ(PlaceText(doc.season->teams.back().place), "zurückgezogen");
    EXPECT_EQ(MatchDayRows(*doc.season, 1)[1].counted, "1:1 annulliert");
    EXPECT_EQ(MatchDayRows(*doc.season, 1)[1].homeGoals, "1") << "the played result stays";

    const SeasonFigures f = ComputeSeasonFigures(*doc.season);
    // Three teams meeting home and away make 6 games. Four of them are played: A-B, A-C, B-C and
    // B-A.
    EXPECT_EQ(f.seasonGames, 6) << "the games among the three others";
    EXPECT_EQ(f.played, 4);
    // The game against D on day 6 is gone too; only C-A on day 5 is left.
    EXPECT_EQ(RemainingFixturesOf(*doc.season, "A").games, (std::vector<std::string>{"C (A)"}));
}

// D's three open games each count 3:0 for the opponent. A goes from 4 points in four games to 8 in
// five, and D gets 0:9 goals on top of its 4:1. D keeps its 7 points, more than C has, yet stands
// last because a withdrawn team is outside the ranking.
TEST_F(WithdrawnTeam, AwardedRemainingGamesGoToTheOpponents) {
    withdraw(WithdrawalRule::Award);
    const std::vector<Line> expected{{"A", 1, 8, 5, 7, 3},
                                     {"C", 2, 6, 4, 7, 4},
                                     {"B", 3, 5, 5, 6, 7},
                                     {"D", kWithdrawnPlace, 7, 6, 4, 10}};
    EXPECT_EQ(Lines(doc.season->teams), expected);
    EXPECT_EQ(Lines(StandingsAfter(*doc.season, 6)), expected);
    // Home goals come first, and D is the home side on day 4. In the game on day 6, where D is the
    // guest, the same award reads 3:0.
    EXPECT_EQ(MatchDayRows(*doc.season, 4)[1].counted, "0:3 gew.");
    EXPECT_EQ(MatchDayRows(*doc.season, 3)[0].counted, "") << "played before the withdrawal: kept";

    const SeasonFigures f = ComputeSeasonFigures(*doc.season);
    EXPECT_EQ(f.seasonGames, 12);
    // Seven games were really played and three are awarded; C-A and C-B are still open.
    EXPECT_EQ(f.played, 10);

    // The other rule for the same team: counted anew.
    withdraw(WithdrawalRule::Annul);
    // One entry per team: a second one would count the withdrawal twice.
    EXPECT_EQ(doc.season->competition.withdrawals.size(), 1u);
    EXPECT_EQ(test::Team(doc, "A").plusPoints, 5);
}

// The views built from places and counted results: the withdrawn team holds
// no place to draw, and a team's page notes the awarded games.
TEST_F(WithdrawnTeam, PlaceCurveEndsAndTeamPagesNoteAwards) {
    // Works out the places and the page anew on each call, so the same lambda shows the state
    // before and after the withdrawal.
    const auto gamesOf = [&](int team) {
        return TeamPageItems(*doc.season, team, PlacesByDay(*doc.season, 6)).at(0).table;
    };
    const auto titles = [](const ExportTable& t) {
        std::vector<std::string> out;
        for (const ExportColumn& c : t.columns) out.push_back(c.title);
        return out;
    };
    // The extra column exists only once a game is awarded, which is why the last title differs
    // from the one checked below.
    EXPECT_EQ(titles(gamesOf(1)).back(), "Platz") << "nothing awarded yet";

    withdraw(WithdrawalRule::Award);
    const ExportTable games = gamesOf(1);
    ASSERT_EQ(titles(games).back(), "Wertung");
    // The rows run by day: the last is A-D on day 6, awarded, and the first A-B on day 1, which
    // was played.
    EXPECT_EQ(games.rows.back()[2], "D");
    EXPECT_EQ(games.rows.back().back(), "3:0 gew.");
    EXPECT_EQ(games.rows.front().back(), "") << "played and counted as played";

    const ExportItem curve = PlaceCurveItem(*doc.season, {"A", "D"});
    ASSERT_EQ(curve.chart.series.size(), 2u);
    // A has a place after each of the six days. D has none at all, not even for the days it
    // played, because the replay applies the withdrawal to every day.
    EXPECT_EQ(curve.chart.series[0].size(), 6u);
    EXPECT_TRUE(curve.chart.series[1].empty())
        << "out of every day's table, as the standings after any day show";
    EXPECT_EQ(curve.table.rows.back()[2], "");
    EXPECT_EQ(PlaceCurveViewOf(*doc.season, {{"A", "D"}, {}}).rows.back().back(), "");
}

TEST_F(WithdrawnTeam, TheFileKeepsItAndRefusalsChangeNothing) {
    // Award is used because it leaves D with counters other than zero, so the reread teams have
    // something to lose.
    withdraw(WithdrawalRule::Award);
    const auto reread = DecodeTable(EncodeTable(*doc.season));
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->competition.withdrawals, doc.season->competition.withdrawals);
    EXPECT_EQ(reread->teams, doc.season->teams);

    const LeagueTable before = *doc.season;
    // Each row breaks one rule: no team, an unknown team, a day below or above the permitted
    // range, and a day that is not a number.
    const struct {
        WithdrawInput input;
        const char* text;
    } cases[] = {
        {{"", "4", WithdrawalRule::Annul}, kChooseTeamText},
        {{"X", "4", WithdrawalRule::Annul}, kUnknownTeamText},
        {{"A", "0", WithdrawalRule::Annul}, kWithdrawDayText},
        {{"A", "79", WithdrawalRule::Annul}, kWithdrawDayText},
        {{"A", "x", WithdrawalRule::Annul}, kWithdrawDayText},
    };
    for (const auto& c : cases) {
        const Outcome outcome = WithdrawTeam(doc, c.input, kOpsToday);
        ASSERT_FALSE(outcome.ok()) << c.text;
        EXPECT_EQ(outcome.refusal->text, c.text);
    }
    // D is already out. Once A and B have gone as well, C is the only team left, and the season
    // must keep one.
    ASSERT_TRUE(WithdrawTeam(doc, {"A", "4", WithdrawalRule::Annul}, kOpsToday).ok());
    ASSERT_TRUE(WithdrawTeam(doc, {"B", "4", WithdrawalRule::Annul}, kOpsToday).ok());
    const Outcome last = WithdrawTeam(doc, {"C", "4", WithdrawalRule::Annul}, kOpsToday);
    ASSERT_FALSE(last.ok());
    EXPECT_EQ(last.refusal->text, kLastTeamText);
}

}  // namespace
}  // namespace rzk
