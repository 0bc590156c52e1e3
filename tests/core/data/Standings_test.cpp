// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/Standings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "core/data/Ranking.h"
#include "core/data/SeasonFixtures.h"

namespace rzk {
namespace {

using test::MakePairing;
using test::MakeTeam;
using ::testing::ElementsAre;

// Sets just the four values the sorting tests compare. Games, wins, draws and losses stay at zero,
// so the points need not agree with any series of results.
TeamEntry Record(int id, int plus, int minus, int scored, int conceded) {
    TeamEntry t = MakeTeam(id, std::string("T").append(std::to_string(id)));
    t.plusPoints = static_cast<std::uint8_t>(plus);
    t.minusPoints = static_cast<std::uint8_t>(minus);
    t.goalsScored = static_cast<std::int16_t>(scored);
    t.goalsConceded = static_cast<std::int16_t>(conceded);
    return t;
}

// RankStandings reorders the list itself, so the ids read in list order are the ranking it arrived
// at.
std::vector<int> Ids(const TeamList& teams) {
    std::vector<int> ids;
    for (const TeamEntry& t : teams) ids.push_back(t.id);
    return ids;
}

// Read in list order after ranking; teams that share a place show the same number next to each
// other.
std::vector<int> Places(const TeamList& teams) {
    std::vector<int> places;
    for (const TeamEntry& t : teams) places.push_back(t.place);
    return places;
}

// plus, minus, scored, conceded, games, home, away, wins, draws, losses
std::vector<int> Counters(const TeamEntry& t) {
    // The points are unsigned bytes and widen to int here, so a mismatch prints as numbers and not
    // as characters. The expected lists in the tests below rely on this order.
    return {t.plusPoints, t.minusPoints, t.goalsScored, t.goalsConceded, t.games,
            t.homeGames,  t.awayGames,   t.wins,        t.draws,         t.losses};
}

TEST(StandingsApply, PointRules) {
    // A win is worth its points to the winner and as many minus points to the
    // loser; a draw one of each under either rule.
    struct Case {
        PointRule rule;
        int homeGoals, guestGoals;
        // Both lists are in the order of Counters. A 2:1 under ThreePoints gives the home team 3
        // plus and 0 minus points, goals 2:1, one game, one at home and one win.
        std::vector<int> home, guest;
    } cases[] = {
        {PointRule::TwoPoints, 3, 3, {1, 1, 3, 3, 1, 1, 0, 0, 1, 0}, {1, 1, 3, 3, 1, 0, 1, 0, 1, 0}},
        {PointRule::TwoPoints, 2, 1, {2, 0, 2, 1, 1, 1, 0, 1, 0, 0}, {0, 2, 1, 2, 1, 0, 1, 0, 0, 1}},
        {PointRule::TwoPoints, 0, 4, {0, 2, 0, 4, 1, 1, 0, 0, 0, 1}, {2, 0, 4, 0, 1, 0, 1, 1, 0, 0}},
        {PointRule::TwoPoints, 0, 0, {1, 1, 0, 0, 1, 1, 0, 0, 1, 0}, {1, 1, 0, 0, 1, 0, 1, 0, 1, 0}},
        {PointRule::ThreePoints, 2, 1, {3, 0, 2, 1, 1, 1, 0, 1, 0, 0}, {0, 3, 1, 2, 1, 0, 1, 0, 0, 1}},
        {PointRule::ThreePoints, 0, 4, {0, 3, 0, 4, 1, 1, 0, 0, 0, 1}, {3, 0, 4, 0, 1, 0, 1, 1, 0, 0}},
        {PointRule::ThreePoints, 2, 2, {1, 1, 2, 2, 1, 1, 0, 0, 1, 0}, {1, 1, 2, 2, 1, 0, 1, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        // All counters start at zero, so what they hold afterwards is the share of this one
        // result. The third team takes no part and has to stay at zero.
        TeamList teams{MakeTeam(1, "Heim"), MakeTeam(2, "Gast"), MakeTeam(3, "frei")};
        ApplyResults(teams, {MakePairing(1, 2, c.homeGoals, c.guestGoals)}, c.rule);
        EXPECT_EQ(Counters(teams[0]), c.home) << c.homeGoals << ":" << c.guestGoals;
        EXPECT_EQ(Counters(teams[1]), c.guest) << c.homeGoals << ":" << c.guestGoals;
        EXPECT_EQ(Counters(teams[2]), std::vector<int>(10, 0));

        // Taking the same day back leaves nothing behind.
        RetractResults(teams, {MakePairing(1, 2, c.homeGoals, c.guestGoals)}, c.rule);
        // This works only with the rule the result was applied with: three plus points added and
        // two taken back would leave one standing.
        EXPECT_EQ(Counters(teams[0]), std::vector<int>(10, 0));
        EXPECT_EQ(Counters(teams[1]), std::vector<int>(10, 0));
    }
}

TEST(StandingsApply, OnlyPairingsWithBothGoalsCount) {
    TeamList teams{MakeTeam(1, "A"), MakeTeam(2, "B")};
    // A goal count of -1 means not entered. The three pairings lack both goals, the guest's and
    // the home team's, and none of them may count even as a game.
    ApplyResults(teams, {MakePairing(1, 2), MakePairing(1, 2, 2, -1), MakePairing(1, 2, -1, 0)},
                 PointRule::TwoPoints);
    RetractResults(teams, {MakePairing(1, 2, -1, 3)}, PointRule::TwoPoints);
    EXPECT_EQ(Counters(teams[0]), std::vector<int>(10, 0));
    EXPECT_EQ(Counters(teams[1]), std::vector<int>(10, 0));
}

TEST(StandingsApply, ChangingAndClearingAResult) {
    TeamList teams{MakeTeam(1, "A"), MakeTeam(2, "B")};
    MatchDayList day{MakePairing(1, 2, 2, 1)};
    ApplyResults(teams, day, PointRule::TwoPoints);

    // 2:1 becomes 1:1: the old result leaves before the new one enters.
    RetractResults(teams, day, PointRule::TwoPoints);
    // RetractResults reads the goals from the day, so the edit has to wait until the old values
    // are out. The home team goes from 2:0 points and a win back to zero, then to 1:1 points and a
    // draw.
    day[0].homeGoals = 1;
    ApplyResults(teams, day, PointRule::TwoPoints);
    EXPECT_EQ(Counters(teams[0]), (std::vector<int>{1, 1, 1, 1, 1, 1, 0, 0, 1, 0}));
    EXPECT_EQ(Counters(teams[1]), (std::vector<int>{1, 1, 1, 1, 1, 0, 1, 0, 1, 0}));

    // Cleared: points, goals and games are gone.
    RetractResults(teams, day, PointRule::TwoPoints);
    // With both goals at -1 the following ApplyResults passes over the pairing, and the counters
    // stay as the retraction left them.
    day[0].homeGoals = day[0].guestGoals = -1;
    ApplyResults(teams, day, PointRule::TwoPoints);
    EXPECT_EQ(Counters(teams[0]), std::vector<int>(10, 0));
    EXPECT_EQ(Counters(teams[1]), std::vector<int>(10, 0));
}

TEST(StandingsApply, TeamsMissingFromTheList) {
    // A pairing naming a team that is not in the list is skipped when taken
    // back; the other pairings are retracted as usual.
    TeamList teams{MakeTeam(1, "A"), MakeTeam(2, "B"), MakeTeam(3, "C")};
    ApplyResults(teams, {MakePairing(1, 2, 3, 0)}, PointRule::TwoPoints);
    // The unknown id 9 appears once as guest and once as home team, on either side of the pairing
    // that was applied, so skipping one pairing must not end the work on the rest.
    RetractResults(teams, {MakePairing(3, 9, 2, 0), MakePairing(1, 2, 3, 0), MakePairing(9, 3, 0, 0)},
                   PointRule::TwoPoints);
    for (const TeamEntry& t : teams) EXPECT_EQ(Counters(t), std::vector<int>(10, 0)) << t.id;
}

TEST(StandingsApply, DuplicateIds) {
    // Adding counts the pairing for every team with the id; taking back only
    // for the last of them.
    TeamList teams{MakeTeam(1, "erste"), MakeTeam(1, "zweite"), MakeTeam(2, "Gast")};
    const MatchDayList day{MakePairing(1, 2, 1, 0)};
    ApplyResults(teams, day, PointRule::TwoPoints);
    EXPECT_EQ(teams[0].wins, 1);
    EXPECT_EQ(teams[1].wins, 1);
    EXPECT_EQ(teams[2].losses, 1);
    // Both teams with id 1 gained a win, but only the second loses it again, so adding and taking
    // back cancel out only while ids are unique. DecodeTable refuses a file with a repeated id for
    // that reason.
    RetractResults(teams, day, PointRule::TwoPoints);
    EXPECT_EQ(teams[0].wins, 1);
    EXPECT_EQ(teams[1].wins, 0);
    EXPECT_EQ(teams[2].losses, 0);
}

TEST(StandingsApply, IdsOutsideTheLeagueCountAsAnyOther) {
    TeamList teams{MakeTeam(1, "A"), MakeTeam(41, "B"), MakeTeam(41, "C")};
    // Id 41 is one above the highest that DecodeTable accepts. Here it wins 2:0 at home and then
    // draws 1:1 away, and both teams carrying it are credited with both games.
    ApplyResults(teams, {MakePairing(41, 1, 2, 0), MakePairing(1, 41, 1, 1)}, PointRule::TwoPoints);
    EXPECT_EQ(teams[0].losses, 1);
    EXPECT_EQ(teams[0].draws, 1);
    for (const TeamEntry& t : {teams[1], teams[2]}) EXPECT_EQ(t.wins + t.draws, 2) << t.name;

    // One side alone: as if the other side named no team.
    TeamList home{MakeTeam(1, "A"), MakeTeam(41, "B")};
    // Sides::Home books a result for the home team alone. Team 41 gets the win of the first
    // pairing and team 1 the draw of the second; the loss and the other draw belong to guests and
    // are left out, which gives one game each.
    ApplyResults(home, {MakePairing(41, 1, 2, 0), MakePairing(1, 41, 1, 1)}, PointRule::TwoPoints,
                 Sides::Home);
    EXPECT_EQ(home[0].games, 1);
    EXPECT_EQ(home[0].draws, 1);
    EXPECT_EQ(home[1].wins, 1);
    EXPECT_EQ(home[1].draws, 0);
}

TEST(StandingsApply, RetractingNeverTakesACounterBelowZero) {
    // A team paired with itself is taken back twice (as home and as guest)
    // after being added once; a result never applied is taken back from zero.
    struct Case {
        const char* what;
        MatchDayList applied, retracted;
    } cases[] = {
        {"team against itself, draw", {MakePairing(1, 1, 2, 2)}, {MakePairing(1, 1, 2, 2)}},
        {"team against itself, win", {MakePairing(1, 1, 3, 1)}, {MakePairing(1, 1, 3, 1)}},
        {"never applied", {}, {MakePairing(1, 2, 4, 1), MakePairing(2, 1, 0, 0)}},
    };
    for (const Case& c : cases) {
        TeamList teams{MakeTeam(1, "A"), MakeTeam(2, "B")};
        ApplyResults(teams, c.applied, PointRule::TwoPoints);
        RetractResults(teams, c.retracted, PointRule::TwoPoints);
        // The points are unsigned bytes, where a step below zero would wrap to 255 and lift the
        // team to the top of the table; goals and games are signed and would turn negative.
        for (const TeamEntry& t : teams)
            EXPECT_EQ(Counters(t), std::vector<int>(10, 0)) << c.what << ", team " << t.id;
    }
}

TEST(StandingsSort, RankingKeys) {
    struct Case {
        const char* what;
        TeamEntry first, second;  // expected order; the list starts reversed
    } cases[] = {
        {"more plus points", Record(1, 5, 9, 0, 20), Record(2, 4, 0, 20, 0)},
        {"fewer minus points", Record(1, 4, 1, 0, 9), Record(2, 4, 2, 9, 0)},
        {"goal difference +2 before -1", Record(1, 4, 2, 10, 8), Record(2, 4, 2, 20, 21)},
        {"difference 0 before -1", Record(1, 4, 2, 0, 0), Record(2, 4, 2, 5, 6)},
        {"difference -1 before -30", Record(1, 4, 2, 0, 1), Record(2, 4, 2, 0, 30)},
        {"more goals at equal difference", Record(1, 4, 2, 5, 3), Record(2, 4, 2, 3, 1)},
    };
    // In the first four rows the later keys favour the second team, so only the key named in the
    // row can put team 1 in front. In the first, team 1 leads with 5 points to 4 despite goals of
    // 0:20 against 20:0.
    for (const Case& c : cases) {
        TeamList teams{c.second, c.first};
        RankStandings(teams, {}, {});
        EXPECT_THAT(Ids(teams), ElementsAre(1, 2)) << c.what;
        // Ranking a list that is already in order must leave it alone.
        RankStandings(teams, {}, {});
        EXPECT_THAT(Ids(teams), ElementsAre(1, 2)) << c.what;
    }
}

TEST(StandingsSort, EqualTeamsKeepTheirOrder) {
    // Teams 4, 1 and 3 are equal in every key and deliberately not in order of id, so a ranking
    // that fell back on the id would show.
    TeamList teams{Record(4, 2, 2, 3, 3), Record(2, 6, 0, 6, 1), Record(1, 2, 2, 3, 3),
                   Record(3, 2, 2, 3, 3)};
    RankStandings(teams, {}, {});
    EXPECT_THAT(Ids(teams), ElementsAre(2, 4, 1, 3));
    // The three equal teams share place 2, the first place of their group.
    EXPECT_THAT(Places(teams), ElementsAre(1, 2, 2, 2));

    TeamList none;
    RankStandings(none, {}, {});
    EXPECT_TRUE(none.empty());
    TeamList one{Record(7, 0, 4, 1, 9)};
    // A stale place that has to be overwritten although a single team is never compared with
    // another.
    one[0].place = 5;
    RankStandings(one, {}, {});
    EXPECT_EQ(one[0].place, 1);
}

// The order must be the one of a bubble sort that swaps neighbours only when
// the second ranks strictly before the first.
TEST(StandingsSort, SameOrderAsNeighbourSwapping) {
    // True only if b ranks strictly before a. Full equality gives false, so the swapping loop
    // below never exchanges equal teams.
    auto before = [](const TeamEntry& b, const TeamEntry& a) {
        if (b.plusPoints != a.plusPoints) return b.plusPoints > a.plusPoints;
        if (b.minusPoints != a.minusPoints) return b.minusPoints < a.minusPoints;
        const int db = b.goalsScored - b.goalsConceded, da = a.goalsScored - a.goalsConceded;
        if (db != da) return db > da;
        return b.goalsScored > a.goalsScored;
    };
    // A fixed seed produces the same tables in every run, so a round named in a failure can be
    // repeated.
    std::mt19937 random(1996);
    for (int round = 0; round < 300; ++round) {
        TeamList teams;
        // From 0 to 14 teams, which includes the empty list and the single team.
        const int n = static_cast<int>(random() % 15);
        for (int i = 1; i <= n; ++i) {
            // The narrow ranges make equal teams frequent, and those are the cases where a sort
            // that is not stable would differ. The ids run upwards, so any exchange among equals
            // is visible.
            teams.push_back(Record(i, static_cast<int>(random() % 4), static_cast<int>(random() % 3),
                                   static_cast<int>(random() % 4), static_cast<int>(random() % 4)));
        }
        TeamList expected = teams;
        // After each pass the lowest team of the open part stands at its end, so the part shrinks
        // by one. Testing end > 1 also keeps the loop from running on an empty list.
        for (std::size_t end = expected.size(); end > 1; --end) {
            for (std::size_t i = 0; i + 1 < end; ++i) {
                if (before(expected[i + 1], expected[i])) std::swap(expected[i], expected[i + 1]);
            }
        }
        RankStandings(teams, {}, {});
        ASSERT_EQ(Ids(teams), Ids(expected)) << "round " << round;
    }
}

TEST(StandingsPlaces, SharedPlaces) {
    // A, B, C on 6:2 points, D on 4:4.
    TeamList differ{Record(1, 6, 2, 9, 3), Record(2, 6, 2, 9, 3), Record(3, 6, 2, 8, 2),
                    Record(4, 4, 4, 5, 5)};
    // Teams 1 to 3 all have a goal difference of +6, but team 3 scored 8 goals and not 9. It
    // therefore does not share place 1, and its place counts the two teams ahead of it: 3, not 2.
    RankStandings(differ, {}, {});
    EXPECT_THAT(Places(differ), ElementsAre(1, 1, 3, 4));

    TeamList same{Record(1, 6, 2, 9, 3), Record(2, 6, 2, 9, 3), Record(3, 6, 2, 9, 3), Record(4, 4, 4, 5, 5)};
    RankStandings(same, {}, {});
    EXPECT_THAT(Places(same), ElementsAre(1, 1, 1, 4));
    EXPECT_THAT(Ids(same), ElementsAre(1, 2, 3, 4));
}

TEST(StandingsTrend, ComparedWithTheNotedPlace) {
    struct Case {
        int before, after, trend;
    } cases[] = {{5, 3, 0}, {5, 5, 1}, {5, 7, 2}, {1, 1, 1}, {2, 1, 0}, {1, 40, 2}};
    for (const Case& c : cases) {
        TeamList teams{MakeTeam(1, "Partner"), MakeTeam(7, "Team")};
        teams[1].place = static_cast<std::uint8_t>(c.before);
        // A game must have been played when the places are noted; from a standing without games
        // every trend comes out as 1, as ResultEntryCycle shows.
        teams[1].games = 1;
        // Not one of the values 0 (up), 1 (unchanged) and 2 (down), so a trend that SetTrends
        // failed to write would stand out.
        teams[1].trend = 9;
        const PlaceMemo memo = NotePlaces(teams);
        teams[1].place = static_cast<std::uint8_t>(c.after);
        SetTrends(teams, memo);
        EXPECT_EQ(teams[1].trend, c.trend) << c.before << " -> " << c.after;
        EXPECT_EQ(teams[0].trend, 1);
    }
}

TEST(StandingsTrend, ResultEntryCycle) {
    // Four new teams, all on place 1; then 2:0 and 1:1.
    TeamList teams{MakeTeam(1, "A"), MakeTeam(2, "B"), MakeTeam(3, "C"), MakeTeam(4, "D")};
    MatchDayList day{MakePairing(2, 1), MakePairing(3, 4)};
    // No goals are entered yet, so this takes nothing back. It keeps the same sequence for a first
    // entry as for a later change.
    RetractResults(teams, day, PointRule::TwoPoints);
    day[0].homeGoals = 0;
    day[0].guestGoals = 2;
    day[1].homeGoals = day[1].guestGoals = 1;
    // The memo has to be taken before RankStandings writes the new places, and SetTrends has to
    // come after it, since it compares the two.
    const PlaceMemo memo = NotePlaces(teams);
    ApplyResults(teams, day, PointRule::TwoPoints);
    RankStandings(teams, {}, {});
    SetTrends(teams, memo);
    // Team 1 won 2:0 away and leads; 3 and 4 drew 1:1 and stay in their order; team 2 lost.
    EXPECT_THAT(Ids(teams), ElementsAre(1, 3, 4, 2));
    EXPECT_THAT(Places(teams), ElementsAre(1, 2, 2, 4));
    // From a standing without games nobody moved: every trend unchanged.
    std::vector<int> trends;
    for (const TeamEntry& t : teams) trends.push_back(t.trend);
    EXPECT_THAT(trends, ElementsAre(1, 1, 1, 1));

    // 1:1 becomes 3:1: C passes A on goals scored, D passes B on goals scored.
    const PlaceMemo memo2 = NotePlaces(teams);
    RetractResults(teams, day, PointRule::TwoPoints);
    day[1].homeGoals = 3;
    ApplyResults(teams, day, PointRule::TwoPoints);
    RankStandings(teams, {}, {});
    SetTrends(teams, memo2);
    // C now has 2:0 points and goals 3:1, A 2:0 points and goals 2:0: the same difference, but
    // more goals for C.
    EXPECT_THAT(Ids(teams), ElementsAre(3, 1, 4, 2));
    EXPECT_THAT(Places(teams), ElementsAre(1, 2, 3, 4));
    trends.clear();
    for (const TeamEntry& t : teams) trends.push_back(t.trend);
    // C moved from place 2 to 1, A from 1 to 2, D from the shared 2 to 3, and B stayed on 4. The
    // list was reordered in between, so the noted place is looked up by team and not by position.
    EXPECT_THAT(trends, ElementsAre(0, 2, 2, 1));
}

}  // namespace
}  // namespace rzk
