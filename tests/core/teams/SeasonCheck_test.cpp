// SPDX-License-Identifier: GPL-3.0-or-later
// The season check: a consistent season is clean; each way a record can
// point at a player who is not there is found once, with its place and mend.

#include <gtest/gtest.h>

#include <functional>

#include "core/data/Standings.h"
#include "core/season/ManipulateTable.h"
#include "core/season/WithdrawTeam.h"
#include "core/teams/SeasonCheck.h"
#include "core/teams/TeamsFixture.h"

namespace rzk {
namespace {

// Day 1, pairing 1 (Eintracht - Borussia) played 1:0: line-ups rows 1..11,
// benches 12..16, E2 off for E12 with a yellow card for E12, the goal by E5.
Document Consistent() {
    // Every spoiled case starts from this season, so it must give no finding by itself. Player ids
    // are squad rows and count per team: row 5 exists on both sides.
    Document doc = test::CheckedTeamsSeason();
    MatchEntry& m = doc.season->day(1)[0];
    for (MatchSide* side : {&m.homeSide, &m.guestSide}) {
        for (int i = 0; i < kLineupSlots; ++i)
            side->lineup[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i + 1);
        for (int b = 0; b < kOldBenchSize; ++b)
            side->bench[static_cast<std::size_t>(b)] = static_cast<std::int16_t>(12 + b);
    }
    m.homeSide.playersOff[0] = 2;
    m.homeSide.playersOn[0] = 12;
    // Cards on the line-up come first, so index 11 is the first player brought on (row 12), while
    // index 3 below is the fourth man of the line-up.
    m.homeSide.cautions[11] = 1;
    m.homeSide.cautions[3] = 2;
    m.homeGoals = 1;
    m.guestGoals = 0;
    m.runningHome[0] = 1;
    m.runningGuest[0] = 0;
    m.scorer[0] = 5;
    // Squad index 4 is row 5. His season goals must equal his goals in the matches, here the one
    // in scorer[0].
    doc.season->squad(1)[4].seasonGoals = 1;
    // Has to follow the result being set, since it counts the day's results into the standings.
    ApplyResults(doc.season->teams, doc.season->day(1), doc.season->header.pointRule);
    return doc;
}

TEST(SeasonCheck, ConsistentSeasonIsClean) {
    Document doc = Consistent();
    EXPECT_TRUE(CheckSeason(*doc.season).empty());
    // An own goal credits nobody: E5 scoring for Borussia keeps the season clean
    // once his season goal is gone.
    MatchEntry& m = doc.season->day(1)[0];
    // The old result must be taken back while it is still stored. With the goals changed first, a
    // 0:1 would be subtracted where a 1:0 had been counted.
    RetractResults(doc.season->teams, doc.season->day(1), doc.season->header.pointRule);
    m.runningHome[0] = 0;
    m.runningGuest[0] = 1;
    m.homeGoals = 0;
    m.guestGoals = 1;
    // scorer[0] still names row 5; only this mark turns it into an own goal that no longer counts
    // for him.
    m.ownGoal[0] = 1;
    doc.season->squad(1)[4].seasonGoals = 0;
    ApplyResults(doc.season->teams, doc.season->day(1), doc.season->header.pointRule);
    EXPECT_TRUE(CheckSeason(*doc.season).empty());
}

// One way to spoil the consistent season and the single finding it must give. player is 0 where
// the finding names nobody, and slot is empty where it has no numbered place.
struct Case {
    const char* what;
    std::function<void(LeagueTable&)> spoil;
    FindingKind kind;
    int team;
    const char* slot;
    int player;
    MendDialog mend;
};

SquadList& Squad(LeagueTable& t, int team) { return t.squad(team); }
// Takes the player out by id, not by position, and leaves the matches alone, so that their records
// still point at the missing row.
void Remove(LeagueTable& t, int team, int row) {
    std::erase_if(Squad(t, team), [row](const PlayerEntry& p) { return p.playerId == row; });
}
// Returns a reference into the season, so the spoilers change the stored match itself.
MatchSide& Home(LeagueTable& t) { return t.day(1)[0].homeSide; }
MatchSide& Guest(LeagueTable& t) { return t.day(1)[0].guestSide; }

TEST(SeasonCheck, EachSpoiledRecordIsFoundWithItsPlaceAndMend) {
    // Each spoiler must break one rule only. Row 7 of the guests can go because it has no card,
    // goal or substitution that would add a second finding. Slot texts count from 1: bench index 2
    // (row 14) is "Bank 3", card index 12 is "Karte 13".
    const Case cases[] = {
        {"line-up player left the squad", [](LeagueTable& t) { Remove(t, 2, 7); },
         FindingKind::LineUpPlayerGone, 2, "Aufstellung 7", 7, MendDialog::LineUp},
        {"bench player left the squad", [](LeagueTable& t) { Remove(t, 2, 14); },
         FindingKind::BenchPlayerGone, 2, "Bank 3", 14, MendDialog::Substitutes},
        {"line-up player also on the bench", [](LeagueTable& t) { Guest(t).bench[1] = 4; },
         FindingKind::BenchPlayerInLineUp, 2, "Bank 2", 4, MendDialog::Substitutes},
        {"player taken off not in the line-up",
         [](LeagueTable& t) {
             // Row 13 replaces row 2, who is still recorded as taken off. As 13 also sits on the
             // bench, his place there is cleared next, or he would be found as both.
             Home(t).lineup[1] = 13;
             Home(t).bench[1] = 0;
         },
         FindingKind::OffNotInLineUp, 1, "Auswechslung 1", 2, MendDialog::Substitutions},
        {"player brought on not on the bench", [](LeagueTable& t) { Home(t).bench[0] = 0; },
         FindingKind::OnNotOnBench, 1, "Auswechslung 1", 12, MendDialog::Substitutions},
        {"half a substitution", [](LeagueTable& t) { Guest(t).playersOff[1] = 3; },
         FindingKind::HalfSubstitution, 2, "Auswechslung 2", 3, MendDialog::Substitutions},
        {"card with nobody brought on", [](LeagueTable& t) { Guest(t).cautions[12] = 3; },
         FindingKind::CardWithoutPlayer, 2, "Karte 13", 0, MendDialog::Cautions},
        {"card on an empty line-up slot",
         [](LeagueTable& t) {
             // The slot is emptied before the card is set on it. An empty slot alone is no
             // finding, and row 11 of the guests appears nowhere else.
             Guest(t).lineup[10] = 0;
             Guest(t).cautions[10] = 1;
         },
         FindingKind::CardWithoutPlayer, 2, "Karte 11", 0, MendDialog::Cautions},
        {"more goals in the matches than in the season",
         [](LeagueTable& t) { Squad(t, 1)[4].seasonGoals = 0; }, FindingKind::SeasonGoalsDiffer, 1, "", 5,
         MendDialog::Goals},
        {"season goals without any in the matches", [](LeagueTable& t) { Squad(t, 2)[8].seasonGoals = 2; },
         FindingKind::SeasonGoalsDiffer, 2, "", 9, MendDialog::Squad},
        {"player twice in the line-up", [](LeagueTable& t) { Home(t).lineup[5] = 3; },
         FindingKind::LineUpPlayerTwice, 1, "Aufstellung 6", 3, MendDialog::LineUp},
        {"player taken off twice",
         [](LeagueTable& t) {
             // Row 2 goes off again, but for row 13, who is on the bench and not used yet. Only
             // the repeated man is wrong, and the second entry is the one reported.
             Home(t).playersOff[1] = 2;
             Home(t).playersOn[1] = 13;
         },
         FindingKind::SubstitutedTwice, 1, "Auswechslung 2", 2, MendDialog::Substitutions},
        {"player brought on twice",
         [](LeagueTable& t) {
             // The mirror case: row 3 goes off properly, and only row 12 coming on again is wrong.
             Home(t).playersOff[1] = 3;
             Home(t).playersOn[1] = 12;
         },
         FindingKind::SubstitutedTwice, 1, "Auswechslung 2", 12, MendDialog::Substitutions},
        {"negative shirt number", [](LeagueTable& t) { Guest(t).shirts[2] = -5; }, FindingKind::NegativeShirt,
         2, "Aufstellung 3", 0, MendDialog::LineUp},
        {"negative bench shirt number", [](LeagueTable& t) { Guest(t).benchShirts[0] = -2; },
         FindingKind::NegativeShirt, 2, "Bank 1", 0, MendDialog::Substitutes},
        {"goal recorded beyond the result",
         [](LeagueTable& t) {
             // As result entry would: the standings follow the result.
             RetractResults(t.teams, t.day(1), t.header.pointRule);
             // The recorded 1:0 now exceeds a 0:0. E5 keeps his goal in the match and in the
             // season, so those two still agree.
             t.day(1)[0].homeGoals = 0;
             ApplyResults(t.teams, t.day(1), t.header.pointRule);
         },
         FindingKind::GoalBeyondResult, 1, "Tor 1", 0, MendDialog::Goals},
        {"spectators beyond 999999", [](LeagueTable& t) { t.day(1)[0].spectators = 1000000; },
         FindingKind::SpectatorsOutOfRange, 1, "", 0, MendDialog::MatchReport},
        {"spectators below -1", [](LeagueTable& t) { t.day(1)[0].spectators = -2; },
         FindingKind::SpectatorsOutOfRange, 1, "", 0, MendDialog::MatchReport},
    };
    for (const Case& c : cases) {
        // A fresh season for each case, so that no fault carries over into the next.
        Document doc = Consistent();
        c.spoil(*doc.season);
        const std::vector<Finding> found = CheckSeason(*doc.season);
        // Exactly one finding is demanded, which also shows that one fault is not reported under a
        // second kind. A mismatch ends the test here, before found[0] is read below.
        ASSERT_EQ(found.size(), 1u) << c.what << ": " << (found.empty() ? "" : FindingText(found[0]));
        const Finding& f = found[0];
        EXPECT_EQ(f.kind, c.kind) << c.what;
        EXPECT_EQ(f.teamId, c.team) << c.what;
        EXPECT_EQ(f.slot, c.slot) << c.what;
        EXPECT_EQ(f.playerId, c.player) << c.what;
        EXPECT_EQ(f.mend, c.mend) << c.what;
        EXPECT_FALSE(f.problem.empty()) << c.what;
        EXPECT_FALSE(f.hint.empty()) << c.what;
        // Goals in the season that no match shows belong to no pairing, so those are mended in the
        // squad and have no place to compare. In the other cases the place is 1 and 1, although
        // the pairing has index 0 in the day.
        if (c.mend != MendDialog::Squad) {
            EXPECT_EQ(f.day, 1) << c.what;
            EXPECT_EQ(f.pairing, 1) << c.what;
        }
    }
}

TEST(SeasonCheck, ScorerRemovedFromTheSquadNamesGoalAndSquadRow) {
    Document doc = Consistent();
    Remove(*doc.season, 1, 5);
    const std::vector<Finding> found = CheckSeason(*doc.season);
    // E5 was in the line-up and scored, which gives two findings, the line-up first. His season
    // goal left with his squad entry, so no difference in goals is added.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].kind, FindingKind::LineUpPlayerGone);
    EXPECT_EQ(found[1].kind, FindingKind::ScorerGone);
    EXPECT_EQ(found[1].mend, MendDialog::Goals);
    EXPECT_EQ(FindingText(found[1]),
              "1. Spieltag, 1. Paarung (Eintracht - Borussia), Eintracht, Tor 1, Kaderzeile 5: Der "
              "Torschütze aus Kaderzeile 5 steht nicht mehr im Kader. Torschützen des Spiels neu "
              "eintragen (Statistik, Torschützen eingeben).");

    // Another player typed into his row inherits the goal in the match but
    // not the season goal: that is found as well.
    PlayerEntry newcomer;
    newcomer.teamId = 1;
    // Reusing id 5 makes both old references valid again. The entry goes to the end of the list,
    // which shows that players are found by id and not by position.
    newcomer.playerId = 5;
    newcomer.name = "Neuer";
    Squad(*doc.season, 1).push_back(newcomer);
    const std::vector<Finding> after = CheckSeason(*doc.season);
    // The match credits row 5 with one goal and the newcomer has none for the season.
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].kind, FindingKind::SeasonGoalsDiffer);
    EXPECT_EQ(after[0].player, "Neuer");
}

TEST(SeasonCheck, PlayerHasEventsLooksAtEveryRecordOfHisTeam) {
    const Document doc = Consistent();
    const LeagueTable& t = *doc.season;
    EXPECT_TRUE(PlayerHasEvents(t, 1, 11));  // line-up
    EXPECT_TRUE(PlayerHasEvents(t, 1, 16));  // bench
    EXPECT_TRUE(PlayerHasEvents(t, 1, 5));   // goal
    // Empty slots hold 0, so a plain search for the id would find one. No player has row 0, and
    // the answer must be no.
    EXPECT_FALSE(PlayerHasEvents(t, 1, 0));
    EXPECT_FALSE(PlayerHasEvents(t, 3, 1));  // the other "Eintracht" played nothing
    EXPECT_FALSE(PlayerHasEvents(t, 1, 17));

    // A goal alone counts: the scorer in no line-up, his season goals not counted.
    Document goalOnly = Consistent();
    // E5 is also in the line-up, so the check for him above would pass without any look at goals.
    // Clearing the four lists leaves the scorer entry on its own.
    MatchSide& home = goalOnly.season->day(1)[0].homeSide;
    home.lineup.fill(0);
    home.bench.fill(0);
    home.playersOff.fill(0);
    home.playersOn.fill(0);
    // The season counter goes too, so that it cannot be what makes the answer yes.
    goalOnly.season->squad(1)[4].seasonGoals = 0;
    EXPECT_TRUE(PlayerHasEvents(*goalOnly.season, 1, 5));
    // Row 11 was known only from the line-up, so clearing that takes away his last record.
    EXPECT_FALSE(PlayerHasEvents(*goalOnly.season, 1, 11));
}

// The plan and the standings: a team twice on a day, a pairing planned more
// often than the rounds allow, a result after a withdrawal and counters set
// by hand are each found once, on their pairing or team.
TEST(SeasonCheck, PlanAndStandingsThatContradictTheRules) {
    // The spoilers take the whole document here, because withdrawing a team and changing the table
    // are operations on it. day is 0 for a finding about the table, which belongs to no match.
    struct PlanCase {
        const char* what;
        std::function<void(Document&)> spoil;
        FindingKind kind;
        int team;
        int day;
        const char* problem;
    };
    const PlanCase cases[] = {
        {"Borussia twice on day 1",
         [](Document& d) {
             // Day 1 already has 1-2, so team 2 now stands in two of its pairings.
             test::PutPairings(d, 1, {{3, 2}});
         },
         FindingKind::TeamTwiceOnDay, 2, 1, "Die Mannschaft spielt an diesem Spieltag ein weiteres Mal."},
        {"Eintracht - Borussia at home twice in two rounds",
         [](Document& d) {
             // 1-2 is planned on day 1 as well. Two rounds allow each home side once, so the later
             // of the two is reported.
             test::PutPairings(d, 2, {{1, 2}});
         },
         FindingKind::PairingTooOften, 1, 2,
         "Die Begegnung ist öfter geplant, als 2 Runden erlauben (höchstens 1-mal mit diesem Heimrecht)."},
        {"a result on the day Borussia withdrew",
         [](Document& d) {
             // The withdrawal takes effect on day 1, where Borussia's 0:1 is stored. A failed
             // assertion leaves only this lambda; the checks on the findings still run afterwards.
             ASSERT_TRUE(WithdrawTeam(d, {"Borussia", "1", WithdrawalRule::Annul}, test::kOpsToday).ok());
         },
         FindingKind::ResultAfterWithdrawal, 2, 1,
         "Die Mannschaft hat sich zum 1. Spieltag zurückgezogen, doch das Spiel hat ein Ergebnis."},
        {"Borussia's points set by hand",
         [](Document& d) {
             // Borussia lost 0:1, which gives 0:2 points. The goals are entered as they were, so
             // the message names the points alone.
             ASSERT_TRUE(
                 ManipulateTable(
                     d, {"Borussia", "7", "0", "0", "1"}, [](const Notice&) { return true; }, test::kOpsToday)
                     .ok());
         },
         FindingKind::CountersDiffer, 2, 0,
         "Die Tabelle passt nicht zu den Ergebnissen: Punkte 7:0 statt 0:2."},
    };
    for (const PlanCase& c : cases) {
        Document doc = Consistent();
        c.spoil(doc);
        const std::vector<Finding> found = CheckSeason(*doc.season);
        // One finding for each case, so the contradictions in plan and standings do not trigger
        // one another.
        ASSERT_EQ(found.size(), 1u) << c.what << ": " << (found.empty() ? "" : FindingText(found[0]));
        EXPECT_EQ(found[0].kind, c.kind) << c.what;
        EXPECT_EQ(found[0].teamId, c.team) << c.what;
        EXPECT_EQ(found[0].day, c.day) << c.what;
        EXPECT_EQ(found[0].problem, c.problem) << c.what;
    }
}

}  // namespace
}  // namespace rzk
