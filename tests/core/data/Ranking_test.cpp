// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/Ranking.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/SeasonFixtures.h"
#include "core/data/Standings.h"

namespace rzk {
namespace {

using test::MakePairing;
using test::MakeTeam;

// Team ids 1, 2, 3 ... are named A, B, C ...
struct Game {
    int day;
    char home, guest;
    int homeGoals, guestGoals;
};

constexpr Rules kClassic2{PointRule::TwoPoints, TieBreak::Classic};
constexpr Rules kClassic3{PointRule::ThreePoints, TieBreak::Classic};
constexpr Rules kGerman2{PointRule::TwoPoints, TieBreak::GoalDifference};
constexpr Rules kGerman3{PointRule::ThreePoints, TieBreak::GoalDifference};
constexpr Rules kDirect2{PointRule::TwoPoints, TieBreak::HeadToHead};
constexpr Rules kDirect3{PointRule::ThreePoints, TieBreak::HeadToHead};

// The teams in the order given (their previous standings), every game
// counted under the rule, then ranked (by the league's own order when given).
LeagueTable Played(const std::string& order, const std::vector<Game>& games, const Rules& rules,
                   const Competition& own = {}) {
    LeagueTable table;
    table.header.pointRule = rules.points;
    table.header.tieBreak = rules.order;
    table.competition = own;
    for (char name : order) table.teams.push_back(MakeTeam(name - 'A' + 1, std::string(1, name)));
    for (const Game& g : games)
        table.day(g.day).push_back(
            MakePairing(g.home - 'A' + 1, g.guest - 'A' + 1, g.homeGoals, g.guestGoals));
    for (int d = 1; d <= kMaxDays; ++d) ApplyResults(table.teams, table.day(d), rules.points);
    RankSeason(table);
    return table;
}

std::string Order(const TeamList& teams) {
    std::string names;
    for (const TeamEntry& t : teams) names += t.name;
    return names;
}

std::vector<int> Places(const TeamList& teams) {
    std::vector<int> places;
    for (const TeamEntry& t : teams) places.push_back(t.place);
    return places;
}

// A and B level on points; A won their match, B has the better goal difference.
const std::vector<Game> kDuel{
    {1, 'A', 'B', 1, 0}, {1, 'C', 'D', 0, 0}, {2, 'B', 'D', 5, 0}, {2, 'C', 'A', 1, 0}};

// A beat B, B beat C, C beat A, each 1:0; their games against D decide.
const std::vector<Game> kCircle{{1, 'A', 'B', 1, 0}, {2, 'B', 'C', 1, 0}, {3, 'C', 'A', 1, 0},
                                {1, 'C', 'D', 1, 0}, {2, 'A', 'D', 3, 0}, {3, 'B', 'D', 2, 0}};

// A, B, C, D level on points. Between them A wins all, D ranks before B and
// C on goals scored, B and C stay level until their own match (B won) is
// counted alone. Against E and F, C has by far the best goal difference.
// E and F are level on everything and never met.
const std::vector<Game> kFour{
    {1, 'A', 'B', 1, 0}, {2, 'A', 'C', 1, 0}, {3, 'A', 'D', 1, 0}, {1, 'C', 'D', 2, 1}, {2, 'D', 'B', 2, 1},
    {3, 'B', 'C', 1, 0}, {4, 'E', 'A', 1, 0}, {5, 'F', 'A', 1, 0}, {4, 'B', 'E', 1, 0}, {5, 'B', 'F', 1, 0},
    {6, 'C', 'E', 5, 0}, {7, 'C', 'F', 5, 0}, {8, 'D', 'E', 2, 0}, {9, 'D', 'F', 2, 0}};

// A and B level on points, goal difference and goals; A won their match.
const std::vector<Game> kLevelOverall{{1, 'A', 'B', 2, 1}, {2, 'C', 'A', 1, 0}, {2, 'B', 'D', 1, 0}};

// A and B level on everything, their two games drawn 1:1; A scored more away
// in all games.
const std::vector<Game> kAwayGoals{
    {1, 'A', 'B', 1, 1}, {2, 'B', 'A', 1, 1}, {3, 'C', 'A', 1, 2}, {4, 'B', 'C', 2, 1}};

// A and B level on everything, two draws of which A scored more away.
const std::vector<Game> kAwayBetween{{1, 'A', 'B', 1, 1}, {2, 'B', 'A', 2, 2}};

// Nothing but 1:1 draws, every team at home and away against every other.
const std::vector<Game> kDraws{{1, 'A', 'B', 1, 1}, {1, 'C', 'D', 1, 1}, {2, 'A', 'C', 1, 1},
                               {2, 'B', 'D', 1, 1}, {3, 'D', 'A', 1, 1}, {3, 'B', 'C', 1, 1},
                               {4, 'B', 'A', 1, 1}, {4, 'D', 'C', 1, 1}, {5, 'C', 'A', 1, 1},
                               {5, 'D', 'B', 1, 1}, {6, 'A', 'D', 1, 1}, {6, 'C', 'B', 1, 1}};

// Only the first half of it: C and D played twice away, A and B once.
const std::vector<Game> kHalfDraws(kDraws.begin(), kDraws.begin() + 6);

TEST(Ranking, RulesTable) {
    struct Case {
        const char* what;
        std::string before;
        const std::vector<Game>& games;
        Rules rules;
        std::string after;
        std::vector<int> places;
    } cases[] = {
        {"duel, original order", "ABCD", kDuel, kClassic3, "CBAD", {1, 2, 3, 4}},
        {"duel, goal difference first", "ABCD", kDuel, kGerman3, "CBAD", {1, 2, 3, 4}},
        {"duel, direct comparison first", "ABCD", kDuel, kDirect3, "CABD", {1, 2, 3, 4}},
        {"duel, two points", "BADC", kDuel, kDirect2, "CABD", {1, 2, 3, 4}},
        {"circle, direct comparison cannot separate", "DCBA", kCircle, kDirect3, "ABCD", {1, 2, 3, 4}},
        {"circle, two points", "DCBA", kCircle, kDirect2, "ABCD", {1, 2, 3, 4}},
        {"four level, original order", "FEDCBA", kFour, kClassic3, "CDBAFE", {1, 2, 3, 4, 5, 5}},
        {"four level, direct comparison reapplied", "FEDCBA", kFour, kDirect3, "ADBCFE", {1, 2, 3, 4, 5, 5}},
        {"four level, two points", "FEDCBA", kFour, kDirect2, "ADBCFE", {1, 2, 3, 4, 5, 5}},
        {"level overall, original order shares", "DCBA", kLevelOverall, kClassic3, "CBAD", {1, 2, 2, 4}},
        {"level overall, then points between them", "DCBA", kLevelOverall, kGerman3, "CABD", {1, 2, 3, 4}},
        {"level overall, direct comparison", "DCBA", kLevelOverall, kDirect3, "CABD", {1, 2, 3, 4}},
        {"away goals in all games", "CBA", kAwayGoals, kGerman3, "ABC", {1, 2, 3}},
        {"away goals in all games, original order shares", "CBA", kAwayGoals, kClassic3, "BAC", {1, 1, 3}},
        {"away goals in all games, direct comparison shares", "CBA", kAwayGoals, kDirect3, "BAC", {1, 1, 3}},
        {"away goals between them", "BA", kAwayBetween, kGerman2, "AB", {1, 2}},
        {"away goals count for nothing in the direct comparison", "BA", kAwayBetween, kDirect2, "BA", {1, 1}},
        {"only draws, original order", "DBCA", kDraws, kClassic2, "DBCA", {1, 1, 1, 1}},
        {"only draws, goal difference first", "DBCA", kDraws, kGerman3, "DBCA", {1, 1, 1, 1}},
        {"only draws, direct comparison", "DBCA", kDraws, kDirect3, "DBCA", {1, 1, 1, 1}},
        {"half the draws, away goals separate", "DBCA", kHalfDraws, kGerman3, "DCBA", {1, 1, 3, 3}},
        {"half the draws, direct comparison", "DBCA", kHalfDraws, kDirect3, "DBCA", {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        const LeagueTable table = Played(c.before, c.games, c.rules);
        EXPECT_EQ(Order(table.teams), c.after) << c.what;
        EXPECT_EQ(Places(table.teams), c.places) << c.what;
    }
}

TEST(Ranking, LevelOnPointsFollowsThePointRule) {
    // B beat A, but A has 4:2 points and B 4:4. Two points for a win: fewer
    // minus points rank A first. Three: equal plus points, so their match
    // decides, unless the order never looks at it.
    TeamList teams{MakeTeam(1, "A"), MakeTeam(2, "B")};
    teams[0].plusPoints = 4;
    teams[0].minusPoints = 2;
    teams[1].plusPoints = 4;
    teams[1].minusPoints = 4;
    const std::array<MatchDayList, 1> days{MatchDayList{MakePairing(2, 1, 1, 0)}};
    for (TieBreak order : {TieBreak::Classic, TieBreak::GoalDifference, TieBreak::HeadToHead}) {
        TeamList two = teams;
        RankStandings(two, {PointRule::TwoPoints, order}, days);
        EXPECT_EQ(Order(two), "AB") << static_cast<int>(order);
        TeamList three = teams;
        RankStandings(three, {PointRule::ThreePoints, order}, days);
        const bool compared = order != TieBreak::Classic;
        EXPECT_EQ(Order(three), compared ? "BA" : "AB") << static_cast<int>(order);
        EXPECT_EQ(Places(three), (std::vector<int>{1, compared ? 2 : 1})) << static_cast<int>(order);
    }
}

TEST(Ranking, NamedOrdersRankAsTheirListsOfCriteria) {
    const std::pair<std::string, const std::vector<Game>*> fixtures[] = {
        {"ABCD", &kDuel},     {"DCBA", &kCircle},    {"FEDCBA", &kFour}, {"DCBA", &kLevelOverall},
        {"CBA", &kAwayGoals}, {"BA", &kAwayBetween}, {"DBCA", &kDraws},  {"DBCA", &kHalfDraws},
        {"BADC", &kDuel},     {"ABCDEF", &kFour}};
    for (const auto& [before, games] : fixtures)
        for (PointRule points : {PointRule::TwoPoints, PointRule::ThreePoints})
            for (TieBreak named : {TieBreak::Classic, TieBreak::GoalDifference, TieBreak::HeadToHead}) {
                const LeagueTable expected = Played(before, *games, {points, named});
                Competition own;
                own.order = NamedOrder(named).criteria;
                own.reapplyHeadToHead = NamedOrder(named).reapplyHeadToHead;
                // Stored beside another named order, which the list overrides.
                const LeagueTable listed = Played(before, *games, {points, TieBreak::Classic}, own);
                const std::string what = before + " " + std::to_string(static_cast<int>(named));
                EXPECT_EQ(Order(listed.teams), Order(expected.teams)) << what;
                EXPECT_EQ(Places(listed.teams), Places(expected.teams)) << what;
            }
}

TEST(Ranking, LeaguesOwnOrders) {
    using C = Criterion;
    // A season cut short: A played two games and won both, B has more points from three.
    const std::vector<Game> cutShort{{1, 'A', 'C', 2, 0},
                                     {2, 'C', 'A', 0, 1},
                                     {1, 'B', 'D', 1, 0},
                                     {2, 'D', 'B', 0, 1},
                                     {3, 'B', 'C', 1, 1}};
    // A won once and lost heavily, B drew three times: level on points, B on goal difference.
    const std::vector<Game> winsOrDraws{{1, 'A', 'C', 1, 0},
                                        {2, 'D', 'A', 5, 0},
                                        {1, 'B', 'D', 0, 0},
                                        {2, 'B', 'C', 0, 0},
                                        {3, 'E', 'B', 0, 0}};
    struct Case {
        const char* what;
        const std::vector<Game>& games;
        std::vector<Criterion> order;
        std::string after;
    } cases[] = {
        {"points first", cutShort, {C::Points, C::GoalDifference, C::Goals}, "BACED"},
        {"points per game", cutShort, {C::PointsPerGame, C::Points, C::GoalDifference}, "ABCED"},
        {"goal difference after points", winsOrDraws, {C::Points, C::GoalDifference, C::Goals}, "DBAEC"},
        {"wins first", winsOrDraws, {C::Points, C::Wins, C::GoalDifference, C::Goals}, "DABEC"},
        {"away wins", winsOrDraws, {C::Points, C::AwayWins, C::GoalDifference}, "DBAEC"},
    };
    for (const Case& c : cases) {
        Competition own;
        own.order = c.order;
        const LeagueTable table = Played("ABCDE", c.games, kClassic3, own);
        EXPECT_EQ(Order(table.teams), c.after) << c.what;
    }
}

TEST(Ranking, EveryCriterionHasAKeyAndAName) {
    for (int k = 0; k < kCriteria; ++k) {
        const auto c = static_cast<Criterion>(k);
        EXPECT_EQ(CriterionOfKey(CriterionKey(c)), c);
        EXPECT_NE(std::string(CriterionName(c)), "");
    }
    EXPECT_FALSE(CriterionOfKey("tore"));
    EXPECT_EQ(OrderDescription(NamedOrder(TieBreak::Classic)), "Tordifferenz, Tore");
    EXPECT_EQ(OrderDescription(NamedOrder(TieBreak::GoalDifference)),
              "Tordifferenz, Tore, direkter Vergleich, Auswärtstore im direkten Vergleich, Auswärtstore");
    EXPECT_EQ(OrderDescription(NamedOrder(TieBreak::HeadToHead)),
              "direkter Vergleich (wiederholt), Tordifferenz, Tore");
    EXPECT_EQ(OrderDescription({{Criterion::PointsPerGame, Criterion::Wins}, false}),
              "Punkte je Spiel, Siege");
    EXPECT_FALSE(OrderFault({Criterion::Points}));
    EXPECT_EQ(*OrderFault({}), "Die Reihenfolge braucht mindestens ein Kriterium!");
    EXPECT_EQ(*OrderFault({Criterion::Goals, Criterion::Wins, Criterion::Goals}),
              "Das Kriterium „Tore“ steht zweimal in der Reihenfolge!");
}

TEST(Ranking, DirectComparisonCountsMatchesNotCorrections) {
    // A manual deduction brings A level with B; their match still counts as played.
    LeagueTable table = Played("AB", {{1, 'B', 'A', 0, 3}}, kDirect3);
    table.teams[0].plusPoints = 0;
    table.teams[1].plusPoints = 0;
    table.teams[0].goalsScored = 0;  // B first on goal difference if the match were ignored
    table.teams[0].goalsConceded = 5;
    RankSeason(table);
    EXPECT_EQ(Order(table.teams), "AB");

    // Only the days handed over count: without day 1 nothing separates them
    // but the goals, where B is now ahead.
    RankStandings(table.teams, kDirect3, ResultsUpTo(table, 0));
    EXPECT_EQ(Order(table.teams), "BA");
}

}  // namespace
}  // namespace rzk
