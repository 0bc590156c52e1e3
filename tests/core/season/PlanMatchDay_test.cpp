// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/PlanMatchDay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/MenuState.h"
#include "core/season/MatchDayView.h"
#include "core/season/OpsFixture.h"

namespace rzk {
namespace {

using test::kOpsToday;
using ::testing::ElementsAre;

// Checks how a match day is planned, from the typed day number and rows of team names and tips to
// the stored matches. Most tests build a season by hand, place earlier pairings directly on days,
// and then call PlanMatchDay or one of its checks. The day is checked before the rows, and the
// first error found decides the message. A refused plan stores nothing, while an accepted one
// fills the day, stamps the date and enables the commands that need a planned day.
PlanRow Row(std::string home, std::string guest, std::string homeTip = "", std::string guestTip = "") {
    return {std::move(home), std::move(guest), std::move(homeTip), std::move(guestTip)};
}

// Lets a test compare caption, text and icon of a refusal in one step.
Notice Hint(const std::string& text) { return {"Hinweis", text, Icon::Exclamation}; }

TEST(PlannableDays, UnplannedDaysOfTheSeason) {
    Document doc = test::SeasonOf(18);
    test::PutPairings(doc, 2, {{1, 2}});
    const std::vector<int> days = PlannableDays(*doc.season);
    // 18 teams play 34 days, and day 2 is already planned, which leaves 33. The second entry is
    // therefore day 3.
    ASSERT_EQ(days.size(), 33u);
    EXPECT_EQ(days.front(), 1);
    EXPECT_EQ(days[1], 3);
    EXPECT_EQ(days.back(), 34);

    // Fewer than two teams make no pairing, so there are no days to offer. At the other end, 40
    // teams give 2 * 39 = 78 days.
    EXPECT_TRUE(PlannableDays(*test::SeasonOf(0).season).empty());
    EXPECT_TRUE(PlannableDays(*test::SeasonOf(1).season).empty());
    EXPECT_EQ(PlannableDays(*test::SeasonOf(40).season).back(), 78);
}

TEST(PlanMatchDay, DayChecksInTheirOrder) {
    struct Case {
        const char* dayText;
        bool teamPlaced;
        const char* text;  // nullptr: accepted
    };
    // The cases fix the order of the checks: first whether the day is free, then whether a team is
    // placed, then the upper limit of 78. Zero, negative and unreadable text count as not free. So
    // 79 without a team gets the pairing message, and only with a team the range message.
    const Case cases[] = {
        {"0", true, kDayNotFreeText},
        {"x", true, kDayNotFreeText},
        {"", true, kDayNotFreeText},
        {"-3", true, kDayNotFreeText},
        {"1", false, kDayNotFreeText},  // planned already wins over no team placed
        {"1", true, kDayNotFreeText},
        {"5", false, kCheckPairingsText},
        {"79", false, kCheckPairingsText},  // no team placed comes before the range
        {"79", true, kDayOutOfRangeText},
        {"99", true, kDayOutOfRangeText},
        {"300", true, kDayOutOfRangeText},  // no 8-bit wrap to day 44
        {"78", true, nullptr},
        {"35", true, nullptr},  // above the 34 days of 18 teams, still allowed
        {" 7", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dayText);
        // Built anew for each case, so a day accepted in one is not already taken in the next.
        Document doc = test::SeasonOf(18);
        test::PutPairings(doc, 1, {{1, 2}});
        PlanDayInput input{c.dayText, {}};
        // T3 and T4 do not meet on day 1, so the check for a repeated pairing cannot decide the
        // outcome.
        if (c.teamPlaced) input.rows = {Row("T3", "T4")};
        const Outcome outcome = PlanMatchDay(doc, input, kOpsToday);
        if (c.text == nullptr) {
            EXPECT_TRUE(outcome.ok());
        } else {
            ASSERT_FALSE(outcome.ok());
            EXPECT_EQ(*outcome.refusal, Hint(c.text));
            EXPECT_FALSE(doc.modified);
        }
    }
}

TEST(PlanMatchDay, RowChecksRowByRow) {
    struct Case {
        const char* what;
        std::vector<PlanRow> rows;
        const char* text;
    };
    // Each row is checked in full before the next one, so the earlier faulty row decides the
    // message whichever kind of error it has. Tips have at most two digits and are checked even on
    // a row without teams.
    const Case cases[] = {
        {"home only", {Row("T1", "")}, kCheckPairingsText},
        {"guest only", {Row("T1", "T2"), Row("", "T3")}, kCheckPairingsText},
        {"tip not a number", {Row("T1", "T2", "x")}, kCheckTipsText},
        {"guest tip negative", {Row("T1", "T2", "1", "-1")}, kCheckTipsText},
        {"tip above two digits", {Row("T1", "T2", "100", "1")}, kCheckTipsText},
        {"tip on an empty row", {Row("T1", "T2"), Row("", "", "y")}, kCheckTipsText},
        {"tip error in an earlier row wins", {Row("T1", "T2", "x"), Row("T3", "")}, kCheckTipsText},
        {"pairing error in an earlier row wins", {Row("T3", ""), Row("T1", "T2", "x")}, kCheckPairingsText},
        {"unknown team", {Row("T1", "Nobody")}, kCheckPairingsText},
        {"team against itself", {Row("T1", "T1")}, kCheckPairingsText},
        {"team twice on the day", {Row("T1", "T2"), Row("T3", "T1")}, kCheckPairingsText},
        {"more than 20 rows", std::vector<PlanRow>(21, Row("", "")), kCheckPairingsText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc = test::SeasonOf(4);
        std::vector<PlanRow> rows = c.rows;
        // With 21 empty rows the refusal would come from no team being placed, which has the same
        // text. One valid pairing makes sure the number of rows is what gets refused.
        if (rows.size() > 20) rows[0] = Row("T1", "T2");
        const Outcome outcome = PlanMatchDay(doc, PlanDayInput{"1", rows}, kOpsToday);
        ASSERT_FALSE(outcome.ok());
        EXPECT_EQ(*outcome.refusal, Hint(c.text));
        EXPECT_TRUE(doc.season->day(1).empty());
        EXPECT_FALSE(doc.modified);
    }
}

TEST(PlanMatchDay, SameNamedTeamsCannotBothPlay) {
    // Both would be stored under the id of the later one.
    Document doc = test::SeasonWith({"A", "B", "A", "C"});
    // The name A resolves to the later entry, id 3. The rows would become 3 against 2 and 3
    // against 4, which puts team 3 on the day twice.
    const Outcome outcome = PlanMatchDay(doc, PlanDayInput{"1", {Row("A", "B"), Row("A", "C")}}, kOpsToday);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.refusal->text, kCheckPairingsText);
}

TEST(PlanMatchDay, PairingOnAnotherDayNamesTheHighestDay) {
    Document doc = test::SeasonWith({"A", "B", "C", "D"});
    test::PutPairings(doc, 3, {{1, 2}});
    test::PutPairings(doc, 5, {{1, 2}});
    const LeagueTable& table = *doc.season;

    // The pairing is on days 3 and 5, and the highest is returned. The reverse fixture is a
    // different pairing, and 0 means it was not found.
    EXPECT_EQ(DayOfPairing(table, "A", "B"), 5);
    EXPECT_EQ(DayOfPairing(table, "B", "A"), 0);
    EXPECT_EQ(*CheckPlacement(table, "A", "B").refusal,
              Hint("Diese Begegnung gibt es schon am 5. Spieltag!"));
    EXPECT_TRUE(CheckPlacement(table, "B", "A").ok());
    EXPECT_TRUE(CheckPlacement(table, "A", "").ok());  // half a row matches nothing
    EXPECT_TRUE(CheckPlacement(table, "", "B").ok());

    // C against D is valid on its own, but the refusal of the second row keeps it from being
    // stored too. Day 6 stays free for the last call.
    const Outcome outcome = PlanMatchDay(doc, PlanDayInput{"6", {Row("C", "D"), Row("A", "B")}}, kOpsToday);
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(*outcome.refusal, Hint("Diese Begegnung gibt es schon am 5. Spieltag!"));
    EXPECT_TRUE(doc.season->day(6).empty());

    EXPECT_TRUE(PlanMatchDay(doc, PlanDayInput{"6", {Row("B", "A")}}, kOpsToday).ok());
}

TEST(PlanMatchDay, MoreRoundsAllowAPairingAtHomeMoreOften) {
    struct Case {
        int rounds, planned;
        bool allowed;
    };
    // A pairing may be played at the same home half as often as there are rounds, rounded up: once
    // in 1 round, twice in 3 or 4.
    for (const Case c :
         {Case{1, 1, false}, Case{3, 1, true}, Case{3, 2, false}, Case{4, 1, true}, Case{4, 2, false}}) {
        Document doc = test::SeasonWith({"A", "B", "C"});
        doc.season->competition.rounds = c.rounds;
        // The earlier meetings fill days 1 to planned, so the highest day, named in the refusal,
        // equals their number.
        for (int d = 1; d <= c.planned; ++d) test::PutPairings(doc, d, {{1, 2}});
        const Outcome outcome = PlanMatchDay(doc, PlanDayInput{"9", {Row("A", "B")}}, kOpsToday);
        EXPECT_EQ(outcome.ok(), c.allowed) << c.rounds << " rounds, planned " << c.planned;
        if (!c.allowed) {
            EXPECT_EQ(outcome.refusal->text,
                      "Diese Begegnung gibt es schon am " + std::to_string(c.planned) + ". Spieltag!");
        }
    }
}

TEST(PlanMatchDay, AnOddLeagueOffersEveryDayOfItsRoundsAndNamesTheTeamThatRests) {
    Document doc = test::SeasonWith({"A", "B", "C", "D", "E"});
    // With five teams one rests each day, so a round takes five days and two rounds take ten.
    EXPECT_EQ(PlannableDays(*doc.season).size(), 10u);
    ASSERT_TRUE(PlanMatchDay(doc, PlanDayInput{"1", {Row("A", "B"), Row("C", "D")}}, kOpsToday).ok());
    ASSERT_TRUE(PlanMatchDay(doc, PlanDayInput{"2", {Row("E", "A")}}, kOpsToday).ok());
    EXPECT_EQ(RestText(*doc.season, 1), "spielfrei: E");
    EXPECT_EQ(RestText(*doc.season, 2), "spielfrei: B, C, D");  // planned in part
    EXPECT_EQ(RestText(*doc.season, 3), "");                    // not planned
    doc.season->competition.rounds = 4;
    // Four rounds of five days make 20. Days 1 and 2 are planned, which leaves 18.
    EXPECT_EQ(PlannableDays(*doc.season).size(), 18u);

    Document even = test::SeasonWith({"A", "B", "C", "D"});
    ASSERT_TRUE(PlanMatchDay(even, PlanDayInput{"1", {Row("A", "B")}}, kOpsToday).ok());
    // C and D have no match on this day either, but in an even league no team has to rest, so the
    // text stays empty.
    EXPECT_EQ(RestText(*even.season, 1), "");
}

TEST(PlanMatchDay, CheckAloneStoresNothing) {
    Document doc = test::SeasonOf(4);
    // The same input would be stored by PlanMatchDay. Here only the answer comes back, and the day
    // and the modified mark stay untouched.
    EXPECT_TRUE(CheckPlanDay(doc, PlanDayInput{"2", {Row("T1", "T2")}}).ok());
    EXPECT_TRUE(doc.season->day(2).empty());
    EXPECT_FALSE(doc.modified);
    EXPECT_EQ(CheckPlanDay(doc, PlanDayInput{"2", {Row("T1", "")}}).refusal->text, kCheckPairingsText);
}

TEST(PlanMatchDay, StoresRowsInOrderWithEveryFieldInitialised) {
    Document doc = test::SeasonOf(22);
    // Empty rows between pairings are skipped. Rows 0, 3 and 10 become matches 0, 1 and 2, in the
    // same order.
    std::vector<PlanRow> rows(20, Row("", ""));
    rows[0] = Row("T5", "T6", "2", "");
    rows[3] = Row("T1", "T2", "", "");
    rows[10] = Row("T22", "T21", "0", " 3");  // second page
    ASSERT_TRUE(PlanMatchDay(doc, PlanDayInput{"4", rows}, kOpsToday).ok());

    const MatchDayList& day = doc.season->day(4);
    ASSERT_EQ(day.size(), 3u);
    std::vector<std::pair<int, int>> teams;
    for (const MatchEntry& e : day) teams.emplace_back(e.homeTeam, e.guestTeam);
    EXPECT_THAT(teams, ElementsAre(std::pair{5, 6}, std::pair{1, 2}, std::pair{22, 21}));
    EXPECT_EQ(day[0].homeTip, 2);
    // An empty tip is stored as -1, because 0 is a valid tip, as in the third match. A blank
    // before the digit is accepted, so " 3" is read as 3.
    EXPECT_EQ(day[0].guestTip, -1);
    EXPECT_EQ(day[1].homeTip, -1);
    EXPECT_EQ(day[2].homeTip, 0);
    EXPECT_EQ(day[2].guestTip, 3);

    for (const MatchEntry& e : day) {
        // Goals and spectators start at -1 because 0 would be a real value. Player ids start at 1,
        // so 0 can mark an empty scorer or line-up slot, while shirts and minutes use -1.
        EXPECT_EQ(e.homeGoals, -1);
        EXPECT_EQ(e.guestGoals, -1);
        EXPECT_EQ(e.spectators, -1);
        EXPECT_EQ(e.scorersEntered, 0);
        for (int k = 0; k < kMaxGoals; ++k) {
            EXPECT_EQ(e.runningHome[k], -1);
            EXPECT_EQ(e.runningGuest[k], -1);
            EXPECT_EQ(e.scorer[k], 0);
            EXPECT_EQ(e.ownGoal[k], 0);
            EXPECT_EQ(e.minute[k], -1);
        }
        // Home and guest side have the same layout, so one loop checks both.
        for (const MatchSide* side : {&e.homeSide, &e.guestSide}) {
            for (int i = 0; i < kLineupSlots; ++i) {
                EXPECT_EQ(side->lineup[i], 0);
                EXPECT_EQ(side->shirts[i], -1);
            }
            for (int j = 0; j < kCautionSlots; ++j) EXPECT_EQ(side->cautions[j], 0);
            for (int s = 0; s < kSubstitutions; ++s) {
                EXPECT_EQ(side->playersOff[s], 0);
                EXPECT_EQ(side->playersOn[s], 0);
            }
            for (int s = 0; s < kBenchSlots; ++s) {
                EXPECT_EQ(side->bench[s], 0);
                EXPECT_EQ(side->benchShirts[s], -1);
            }
        }
    }

    EXPECT_TRUE(doc.modified);
    EXPECT_EQ(doc.season->header.changed, "16.12.2026");
    for (int command : {cmd::ShowDay, cmd::EnterResults, cmd::Lineup, cmd::EnterAttendance})
        EXPECT_TRUE(doc.menu.isEnabled(command)) << command;
    // Planning alone does not enable entering scorers, unlike the four commands above.
    EXPECT_FALSE(doc.menu.isEnabled(cmd::EnterScorers));

    // Planned now, so the day is refused a second time.
    EXPECT_EQ(PlanMatchDay(doc, PlanDayInput{"4", {Row("T3", "T4")}}, kOpsToday).refusal->text,
              kDayNotFreeText);
}

}  // namespace
}  // namespace rzk
