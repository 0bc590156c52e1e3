// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/Texts.h"
#include "core/season/EnterResults.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/Lookups.h"
#include "core/data/MenuState.h"
#include "core/season/OpsFixture.h"

namespace rzk {
namespace {

using test::kOpsToday;
using test::Order;
using test::Team;
using ::testing::ElementsAre;

// Enters match-day results into a small season and checks everything the entry touches: the stored
// goals, the team counters, the standings with places and trends, the header and the menu. Each
// fixture test starts from four teams with A - B and C - D planned on day 1, then calls Enter with
// one pair of texts per planned pairing. Enter passes no asker, so the test of the question about
// recorded goals calls EnterResults directly. Later entries build on the state left by earlier
// ones, which is how changes and removals of a result are tested.
Outcome Enter(Document& doc, int day, std::vector<ResultTexts> results) {
    return EnterResults(doc, EnterResultsInput{day, std::move(results)}, kOpsToday);
}

// Bundles the ten counters so that one comparison covers them and a failure prints them readably.
// The tests fill it by position: {2, 0, 2, 1, 1, 1, 0, 1, 0, 0} reads as 2:0 points, 2:1 goals,
// one game, played at home, one win.
struct Counters {
    int plus, minus, scored, conceded, games, home, away, wins, draws, losses;
    friend bool operator==(const Counters&, const Counters&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Counters& c) {
        return os << c.plus << ':' << c.minus << " goals " << c.scored << ':' << c.conceded << " games "
                  << c.games << " (" << c.home << '/' << c.away << ") w/d/l " << c.wins << '/' << c.draws
                  << '/' << c.losses;
    }
};

// The order here must match the fields of Counters. They are all int, so two swapped values would
// still compile and the tests would compare the wrong things. Place, trend and name are left out
// and need their own expectations.
Counters Of(const TeamEntry& t) {
    return {t.plusPoints, t.minusPoints, t.goalsScored, t.goalsConceded, t.games,
            t.homeGames,  t.awayGames,   t.wins,        t.draws,         t.losses};
}

class EnterResultsTest : public ::testing::Test {
protected:
    // Ids follow the order of the names, starting at 1, so the pairing {1, 2} below is A at home
    // against B.
    Document doc = test::SeasonWith({"A", "B", "C", "D"});
    void SetUp() override { test::PutPairings(doc, 1, {{1, 2}, {3, 4}}); }
};

// The steps run on one document, so each result replaces the one before it. Going from 2:1 to 1:1
// must take back A's two points and two goals before adding one of each; if the old result stayed
// counted, A would show two games.
TEST_F(EnterResultsTest, CountersFollowEntryChangeAndRemoval) {
    struct Step {
        const char* what;
        ResultTexts ab;
        Counters a, b;
    };
    // Each row holds the texts for A - B, then the full counters expected for A and for B. Both
    // must be exact, as B's away game and its mirrored points and goals are booked by the same
    // entry.
    const Step steps[] = {
        {"2:1 win", {"2", "1"}, {2, 0, 2, 1, 1, 1, 0, 1, 0, 0}, {0, 2, 1, 2, 1, 0, 1, 0, 0, 1}},
        {"changed to 1:1", {"1", "1"}, {1, 1, 1, 1, 1, 1, 0, 0, 1, 0}, {1, 1, 1, 1, 1, 0, 1, 0, 1, 0}},
        {"changed to 3:3", {"3", " 3"}, {1, 1, 3, 3, 1, 1, 0, 0, 1, 0}, {1, 1, 3, 3, 1, 0, 1, 0, 1, 0}},
        {"changed to 0:4", {"0", "4"}, {0, 2, 0, 4, 1, 1, 0, 0, 0, 1}, {2, 0, 4, 0, 1, 0, 1, 1, 0, 0}},
        {"removed by empty fields", {"", ""}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"entered again", {"1", "0"}, {2, 0, 1, 0, 1, 1, 0, 1, 0, 0}, {0, 2, 0, 1, 1, 0, 1, 0, 0, 1}},
        {"removed by -1", {"-1", "-1"}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // C - D is left empty, but it still needs its pair of texts: the number of results has to
        // equal the number of pairings on the day.
        ASSERT_TRUE(Enter(doc, 1, {step.ab, {"", ""}}).ok());
        EXPECT_EQ(Of(Team(doc, "A")), step.a);
        EXPECT_EQ(Of(Team(doc, "B")), step.b);
    }
}

TEST_F(EnterResultsTest, WritesGoalsFlagCurrentDayAndConfirms) {
    ASSERT_TRUE(Enter(doc, 1, {{"2", "1"}, {"", ""}}).ok());
    const MatchDayList& day = doc.season->day(1);
    EXPECT_EQ(day[0].homeGoals, 2);
    EXPECT_EQ(day[0].guestGoals, 1);
    // -1 on both sides marks a pairing without a result, which keeps it distinct from a real 0:0.
    EXPECT_EQ(day[1].homeGoals, -1);
    EXPECT_EQ(day[1].guestGoals, -1);
    // The flags are indexed from 0, so match day 1 is at index 0. One result on the day is enough
    // to set the flag, since C - D is still open here.
    EXPECT_EQ(doc.season->header.resultsFlag[0], 1);
    EXPECT_EQ(doc.season->header.currentDay, 1);
    EXPECT_TRUE(doc.modified);
    // The expected date is a fixed string, so it has to come from the kOpsToday passed in and not
    // from the system clock.
    EXPECT_EQ(doc.season->header.changed, "16.12.2026");
    EXPECT_TRUE(doc.menu.isEnabled(cmd::EnterScorers));
    EXPECT_TRUE(doc.menu.isEnabled(cmd::Qualification));

    // Emptying every result clears the flag; the current match day stays.
    ASSERT_TRUE(Enter(doc, 1, {{"", ""}, {"-1", "-1"}}).ok());
    EXPECT_EQ(doc.season->header.resultsFlag[0], 0);
    EXPECT_EQ(doc.season->header.currentDay, 1);
}

// Blanks and tabs in front and a plus sign are accepted, so \" 2\" with \"+1\" is stored as 2:1.
// Blanks do not make a field empty as long as a number follows.
TEST_F(EnterResultsTest, GoalsReadWithBlanksBeforeAndASign) {
    ASSERT_TRUE(Enter(doc, 1, {{" 2", "+1"}, {"+0", "\t0"}}).ok());
    EXPECT_EQ(doc.season->day(1)[0].homeGoals, 2);
    EXPECT_EQ(doc.season->day(1)[0].guestGoals, 1);
    EXPECT_EQ(doc.season->day(1)[1].homeGoals, 0);
}

// Entering day 5 and then day 7 raises the current day to 7. Correcting day 5 or filling in day 1
// afterwards must not pull it back. Days 2 to 4 have no pairings, so a day can be entered without
// the days before it being planned.
TEST_F(EnterResultsTest, CurrentMatchDayIsOnlyRaised) {
    test::PutPairings(doc, 5, {{2, 1}});
    test::PutPairings(doc, 7, {{4, 3}});
    ASSERT_TRUE(Enter(doc, 5, {{"1", "0"}}).ok());
    EXPECT_EQ(doc.season->header.currentDay, 5);
    ASSERT_TRUE(Enter(doc, 7, {{"1", "0"}}).ok());
    EXPECT_EQ(doc.season->header.currentDay, 7);
    ASSERT_TRUE(Enter(doc, 5, {{"2", "0"}}).ok());
    EXPECT_EQ(doc.season->header.currentDay, 7);
    ASSERT_TRUE(Enter(doc, 1, {{"0", "0"}, {"0", "0"}}).ok());
    EXPECT_EQ(doc.season->header.currentDay, 7);
}

TEST_F(EnterResultsTest, StandingsSortedPlacesSharedTrendsForEveryTeam) {
    // New teams all share place 1.
    ASSERT_TRUE(Enter(doc, 1, {{"0", "2"}, {"1", "1"}}).ok());
    // A - B ended 0:2 and C - D 1:1, so B has 2:0 points, C and D 1:1 each and A 0:2.
    EXPECT_THAT(Order(doc), ElementsAre("B", "C", "D", "A"));  // C and D equal: entry order kept
    EXPECT_EQ(Team(doc, "B").place, 1);
    EXPECT_EQ(Team(doc, "C").place, 2);
    EXPECT_EQ(Team(doc, "D").place, 2);
    // A shared place uses up the places behind it: C and D are both second, so A is fourth and not
    // third.
    EXPECT_EQ(Team(doc, "A").place, 4);
    // After the first day nobody moved from anywhere: every trend unchanged.
    for (const char* name : {"A", "B", "C", "D"}) EXPECT_EQ(Team(doc, name).trend, 1) << name;

    // A beats C 3:0 and B draws 0:0 with D. That puts A on 2:2 points with 3:2 goals, ahead of D
    // on 2:2 points with 1:1 goals.
    test::PutPairings(doc, 2, {{1, 3}, {2, 4}});
    ASSERT_TRUE(Enter(doc, 2, {{"3", "0"}, {"0", "0"}}).ok());
    // B 3:1; A and D 2:2, A ahead on goal difference; C 1:3.
    EXPECT_THAT(Order(doc), ElementsAre("B", "A", "D", "C"));
    // The trend compares the place before and after the entry: 0 means the team climbed, 1 that it
    // stayed, 2 that it fell. D drops although only A overtook it, because its former place was a
    // shared second.
    EXPECT_EQ(Team(doc, "B").trend, 1);  // 1 -> 1
    EXPECT_EQ(Team(doc, "A").trend, 0);  // 4 -> 2
    EXPECT_EQ(Team(doc, "D").trend, 2);  // 2 -> 3
    EXPECT_EQ(Team(doc, "C").trend, 2);  // 2 -> 4

    // Confirming a day unchanged gives every team the trend 1, also those
    // that did not play on it.
    test::PutPairings(doc, 3, {{1, 2}});
    ASSERT_TRUE(Enter(doc, 3, {{"", ""}}).ok());
    for (const TeamEntry& team : doc.season->teams) EXPECT_EQ(team.trend, 1) << team.name;
}

TEST_F(EnterResultsTest, RefusalsChangeNothing) {
    ASSERT_TRUE(Enter(doc, 1, {{"2", "1"}, {"0", "0"}}).ok());
    // The valid entry above has already marked the document as modified. Without this reset the
    // check at the end could not tell whether a refused entry had touched it.
    doc.modified = false;
    // A copy, not a reference, so that it still holds the old values when the live list is
    // compared with it.
    const TeamList teamsBefore = doc.season->teams;

    struct Case {
        const char* what;
        int day;
        std::vector<ResultTexts> results;
        const char* text;
    };
    // A pairing needs goals on both sides or none, and \"-1\" counts as none. One bad pairing
    // refuses the whole day: in the \"x\" case the valid 2:1 before it is not taken either. An
    // unplanned day and a day outside the season give the same notice.
    const Case cases[] = {
        {"home side only", 1, {{"2", ""}, {"0", "0"}}, kCheckResultsText},
        {"guest side only, -1 home", 1, {{"-1", "3"}, {"0", "0"}}, kCheckResultsText},
        {"-1 with a leading blank is still empty", 1, {{" -1", "3"}, {"0", "0"}}, kCheckResultsText},
        {"not a number", 1, {{"2", "1"}, {"x", "0"}}, kCheckResultsText},
        {"trailing letter", 1, {{"2a", "1"}, {"0", "0"}}, kCheckResultsText},
        {"negative goals", 1, {{"-5", "-5"}, {"0", "0"}}, kCheckResultsText},
        {"three digits", 1, {{"100", "1"}, {"0", "0"}}, kCheckResultsText},
        {"too few entries", 1, {{"2", "1"}}, kCheckResultsText},
        {"too many entries", 1, {{"2", "1"}, {"0", "0"}, {"", ""}}, kCheckResultsText},
        {"unplanned day", 2, {}, kDayNotPlannedText},
        {"day 0", 0, {}, kDayNotPlannedText},
        {"day 79", 79, {}, kDayNotPlannedText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = Enter(doc, c.day, c.results);
        ASSERT_FALSE(outcome.ok());
        EXPECT_EQ(*outcome.refusal, (Notice{"Hinweis", c.text, Icon::Exclamation}));
    }
    // The document is shared by all the cases, so a change made by any one of them would still be
    // visible here.
    EXPECT_FALSE(doc.modified);
    EXPECT_EQ(doc.season->day(1)[0].homeGoals, 2);
    EXPECT_EQ(doc.season->day(1)[1].homeGoals, 0);
    ASSERT_EQ(doc.season->teams.size(), teamsBefore.size());
    // Comparing by position also proves that the list was not sorted again; the names show that
    // each slot still holds the same team.
    for (std::size_t i = 0; i < teamsBefore.size(); ++i) {
        EXPECT_EQ(Of(doc.season->teams[i]), Of(teamsBefore[i]));
        EXPECT_EQ(doc.season->teams[i].name, teamsBefore[i].name);
    }
}

// A manipulation may set a counter to the largest its field holds; a result
// on top must be refused, not wrap round to 1 point or -32766 goals.
TEST_F(EnterResultsTest, ResultsThatWouldCarryACounterPastItsFieldAreRefused) {
    struct Case {
        const char* what;
        // Puts one counter of A at or near its limit before the result is entered. A plain
        // function pointer is enough because the lambdas in the table capture nothing.
        void (*edge)(TeamEntry&);
        ResultTexts ab;
        bool fits;
    };
    // The cases mark both sides of the limit. A win adds 2 points, so 255 would become 257, while
    // 254 and a draw end exactly on 255 and are accepted. At 32767 goals a 0:0 adds nothing and
    // fits, but at 32767 games the same 0:0 fails because it counts as a game.
    const Case cases[] = {
        {"255 plus points and a win", [](TeamEntry& t) { t.plusPoints = 255; }, {"1", "0"}, false},
        {"254 plus points and a draw", [](TeamEntry& t) { t.plusPoints = 254; }, {"1", "1"}, true},
        {"255 minus points and a loss", [](TeamEntry& t) { t.minusPoints = 255; }, {"0", "1"}, false},
        {"32767 goals and one more", [](TeamEntry& t) { t.goalsScored = 32767; }, {"1", "0"}, false},
        {"32767 goals and a goalless draw", [](TeamEntry& t) { t.goalsScored = 32767; }, {"0", "0"}, true},
        {"32767 games and one more", [](TeamEntry& t) { t.games = 32767; }, {"0", "0"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own document, since the accepted ones really do change the counters
        // and the stored goals.
        Document d = test::SeasonWith({"A", "B", "C", "D"});
        test::PutPairings(d, 1, {{1, 2}, {3, 4}});
        c.edge(*TeamByName(d.season->teams, "A"));
        const Counters before = Of(*TeamByName(d.season->teams, "A"));
        const Outcome outcome = Enter(d, 1, {c.ab, {"", ""}});
        EXPECT_EQ(outcome.ok(), c.fits);
        if (c.fits) continue;
        EXPECT_EQ(*outcome.refusal, (Notice{"Fehler", kResultsOverflowText, Icon::Exclamation}));
        EXPECT_EQ(Of(*TeamByName(d.season->teams, "A")), before);
        // The goals stay unset too, so the counters and the match list still agree after the
        // refusal.
        EXPECT_EQ(d.season->day(1)[0].homeGoals, -1);
    }
}

// Three goals recorded for A - B, the result then lowered to 0:0: asked once;
// without an asker (apply) the sequence goes with a note. A raised result
// keeps its goals and asks nothing.
TEST_F(EnterResultsTest, ALoweredResultAsksWhetherTheGoalsBeyondItGo) {
    ASSERT_TRUE(Enter(doc, 1, {{"2", "1"}, {"1", "0"}}).ok());
    // Fills the running score after each of the first three goals, the same for both pairings:
    // 1:0, 2:0, 2:1.
    for (MatchEntry& m : doc.season->day(1))
        for (std::size_t k = 0; k < 3; ++k) {
            m.runningHome[k] = static_cast<std::int16_t>(k < 2 ? k + 1 : 2);
            m.runningGuest[k] = static_cast<std::int16_t>(k < 2 ? 0 : 1);
        }
    // Kept to run the second half of the test from the same state, and as the reference for
    // sequences that must not change.
    const LeagueTable recorded = *doc.season;
    int asked = 0;
    const Ask no = [&](const Notice& n) {
        ++asked;
        EXPECT_EQ(n, (Notice{"Achtung", kGoalsBeyondResultQuestion, Icon::Question}));
        return false;
    };
    // Both changes go in with one entry. Only A - B loses room for its three goals; C - D rises
    // from 1:0 to 5:0, so the question comes once and not twice.
    Outcome kept = EnterResults(doc, {1, {{"0", "0"}, {"5", "0"}}}, kOpsToday, no);
    ASSERT_TRUE(kept.ok());
    EXPECT_EQ(asked, 1);
    // Answering no still stores the new result. Only the clearing is skipped, and with nothing
    // cleared there is nothing to note.
    EXPECT_TRUE(kept.notes.empty());
    EXPECT_EQ(doc.season->day(1)[0].runningHome, recorded.day(1)[0].runningHome);

    *doc.season = recorded;
    const Outcome cleared = Enter(doc, 1, {{"0", "0"}, {"5", "0"}});
    ASSERT_TRUE(cleared.ok());
    EXPECT_THAT(cleared.notes,
                ElementsAre("1. Spieltag, 1. Paarung (A - B): Die erfassten Tore passten nicht "
                            "mehr zum Ergebnis; die Torfolge wurde gelöscht."));
    // -1 in the first slot means that no goal is recorded.
    EXPECT_EQ(doc.season->day(1)[0].runningHome[0], -1);
    EXPECT_EQ(doc.season->day(1)[1].runningHome, recorded.day(1)[1].runningHome);  // 5:0 holds its three
}

TEST_F(EnterResultsTest, ResultsOfOtherDaysStayCounted) {
    test::PutPairings(doc, 2, {{2, 1}});
    ASSERT_TRUE(Enter(doc, 1, {{"2", "1"}, {"", ""}}).ok());
    ASSERT_TRUE(Enter(doc, 2, {{"3", "0"}}).ok());
    ASSERT_TRUE(Enter(doc, 1, {{"", ""}, {"", ""}}).ok());  // only day 1 leaves the counters
    // Only the 3:0 of B over A on day 2 is left: B has 2:0 points, 3:0 goals and one home win. The
    // home and away counts show that day 1, with the venues reversed, was taken out in full.
    EXPECT_EQ(Of(Team(doc, "B")), (Counters{2, 0, 3, 0, 1, 1, 0, 1, 0, 0}));
    EXPECT_EQ(Of(Team(doc, "A")), (Counters{0, 2, 0, 3, 1, 0, 1, 0, 0, 1}));
}

TEST_F(EnterResultsTest, SeasonRulesCountAndRank) {
    // The rules are set before the first entry, so that every result in this test is counted with
    // three points for a win.
    doc.season->header.pointRule = PointRule::ThreePoints;
    doc.season->header.tieBreak = TieBreak::HeadToHead;
    test::PutPairings(doc, 2, {{2, 3}, {4, 1}});
    ASSERT_TRUE(Enter(doc, 1, {{"1", "0"}, {"0", "0"}}).ok());
    ASSERT_TRUE(Enter(doc, 2, {{"4", "0"}, {"1", "0"}}).ok());
    // D 4 points; A and B 3 each, B with the better goal difference, A won their match.
    EXPECT_THAT(Order(doc), ElementsAre("D", "A", "B", "C"));
    EXPECT_EQ(Of(Team(doc, "A")), (Counters{3, 3, 1, 1, 2, 1, 1, 1, 0, 1}));

    // 1:0 becomes 1:1: three points leave, one enters.
    ASSERT_TRUE(Enter(doc, 1, {{"1", "1"}, {"0", "0"}}).ok());
    // A loses the 3:0 points of the win and gains 1:1 for the draw, so 3:3 becomes 1:4. For B, 3:3
    // becomes 4:1.
    EXPECT_EQ(Of(Team(doc, "A")), (Counters{1, 4, 1, 2, 2, 1, 1, 0, 1, 1}));
    EXPECT_EQ(Of(Team(doc, "B")), (Counters{4, 1, 5, 1, 2, 1, 1, 1, 1, 0}));
    // B and D now both have 4:1 points but have not met, so the goal difference decides: 5:1
    // against 1:0.
    EXPECT_THAT(Order(doc), ElementsAre("B", "D", "A", "C"));
}

}  // namespace
}  // namespace rzk
