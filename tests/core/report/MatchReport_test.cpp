// SPDX-License-Identifier: GPL-3.0-or-later
// A whole match in one confirmation: every part written with one date stamp,
// or nothing at all and the page and field of the first part at fault.

#include <gtest/gtest.h>

#include <functional>

#include "core/data/Lookups.h"
#include "core/data/Texts.h"
#include "core/report/MatchReport.h"
#include "core/teams/Squad.h"
#include "core/teams/TeamsFixture.h"
#include "core/stats/EnterAttendance.h"

namespace rzk {
namespace {

using test::kOpsToday;

// Eintracht - Borussia (first pairing of day 1) ended 2:1.
Document PlayedSeason() {
    // The fixture season carries no result for this pairing, -1 standing for none. With 2:1
    // stored, the three goals of FullReport fit exactly: 1:0, 1:1, 2:1.
    Document doc = test::TeamsSeason();
    doc.season->day(1)[0].homeGoals = 2;
    doc.season->day(1)[0].guestGoals = 1;
    return doc;
}

// Elevens E1..E11 and B1..B11, benches of three, one substitution a side,
// a yellow and a yellow-red card, three goals with one own goal, spectators.
MatchReportInput FullReport() {
    // The parts depend on one another. The substitutions take their players from the benches, the
    // card of B13 needs his substitution, and with ScorerSource::Lineup a scorer must stand in the
    // line-up or have been brought on. Changing one part here can make a later one refused.
    MatchReportInput in;
    // Match day 1 counted from 1, pairing 0 counted from 0, so this is day(1)[0].
    in.pairing = {1, 0};
    in.homeLineUp = test::Slots<kLineupSlots>("E", 1);
    in.guestLineUp = test::Slots<kLineupSlots>("B", 1);
    // Three of the five bench slots are filled. The others stay blank and must be stored as player
    // 0 with shirt -1.
    for (int i = 0; i < 3; ++i) {
        in.homeBench[static_cast<std::size_t>(i)] = {"E" + std::to_string(12 + i), std::to_string(12 + i)};
        in.guestBench[static_cast<std::size_t>(i)] = {"B" + std::to_string(12 + i), std::to_string(12 + i)};
    }
    // The player going off comes first, the one coming on second.
    in.homeSubstitutions[0] = {"E9", "E12"};
    in.guestSubstitutions[0] = {"B7", "B13"};
    in.homeCards = "5g";
    in.guestCards = "13GR";  // B13, brought on
    in.scorerSource = ScorerSource::Lineup;
    // A goal row holds the home score, the guest score, the home scorer, the guest scorer and the
    // minute. A scorer of 0 means none in that column.
    in.goals[0] = {"1", "0", 9, 0, "12"};
    in.goals[1] = {"1", "1", 0, 10, "40"};
    // The home score grows while the scorer stands in the guest column, and that is what makes it
    // an own goal.
    in.goals[2] = {"2", "1", 0, 4, "77"};  // B4 into his own goal
    in.spectators = "31500";
    return in;
}

TEST(MatchReport, OneConfirmationWritesEveryPart) {
    Document doc = PlayedSeason();
    doc.season->day(1)[1].spectators = 800;  // the other pairing keeps its figure
    const MatchReportOutcome result = EnterMatchReport(doc, FullReport(), kOpsToday);
    // The refusal is read only when the assertion fails, which is when there is one, so the
    // streamed text is no risk on success.
    ASSERT_TRUE(result.outcome.ok()) << result.outcome.refusal->text;

    const MatchEntry& m = doc.season->day(1)[0];
    // Names are turned into player ids and slots count from 0, so the eleventh slot holds player
    // 11.
    EXPECT_EQ(m.homeSide.lineup[10], 11);
    EXPECT_EQ(m.guestSide.shirts[3], 4);
    EXPECT_EQ(m.homeSide.bench[2], 14);
    EXPECT_EQ(m.homeSide.bench[3], 0);  // fewer than five on the bench
    EXPECT_EQ(m.homeSide.benchShirts[3], -1);
    EXPECT_EQ(m.homeSide.playersOff[0], 9);
    EXPECT_EQ(m.homeSide.playersOn[0], 12);
    EXPECT_EQ(m.guestSide.playersOn[0], 13);
    // Cautions are stored by slot, not by shirt: 1 is yellow, 2 red, 3 both. Shirt 5 is worn in
    // slot 5, index 4.
    EXPECT_EQ(m.homeSide.cautions[4], 1);
    // Players brought on follow the eleven of the line-up, so the first substitution has index 11.
    // That is where the yellow-red of B13 belongs.
    EXPECT_EQ(m.guestSide.cautions[11], 3);
    EXPECT_EQ(m.scorer[2], 4);
    EXPECT_EQ(m.ownGoal[2], 1);
    EXPECT_EQ(m.minute[1], 40);
    EXPECT_EQ(m.scorersEntered, 1);
    EXPECT_EQ(m.spectators, 31500);
    EXPECT_EQ(doc.season->day(1)[1].spectators, 800);
    // E9 is credited with the 1:0, while B4 gets nothing for his own goal at 2:1.
    EXPECT_EQ(PlayerByName(doc.season->squad(1), "E9")->seasonGoals, 1);
    EXPECT_EQ(PlayerByName(doc.season->squad(2), "B4")->seasonGoals, 0);
    EXPECT_EQ(doc.season->header.changed, "16.12.2026");
    // The modified flag is set together with the date stamp; a refused report must leave both
    // alone.
    EXPECT_TRUE(doc.modified);
    for (int command : {151, 142, 1621, 163, 165}) EXPECT_TRUE(doc.menu.isEnabled(command)) << command;

    // Read back, the stored report is what was confirmed.
    const MatchReportInput again = StoredMatchReport(*doc.season, {1, 0});
    EXPECT_EQ(again.goals, FullReport().goals);
    EXPECT_EQ(again.homeSubstitutions, FullReport().homeSubstitutions);
    // A stored number comes back as the text that was typed. Cards come back in one fixed
    // spelling, so 13GR returns as 13gr.
    EXPECT_EQ(again.spectators, "31500");
    EXPECT_EQ(again.homeCards, "5g");
    EXPECT_EQ(again.guestCards, "13gr");
}

TEST(MatchReport, CardsAreReadByShirtOrSlot) {
    SlotShirts shirts{};
    // -1 stands for a slot without a shirt number. Zeros left by the initialiser would read as
    // numbers.
    shirts.fill(-1);
    shirts[0] = 1;
    shirts[1] = 23;  // slot 2 wears 23, so "2" is slot 2 only while nobody wears 2
    shirts[11] = 2;  // the first player brought on wears 2
    // Colour letters count in either case, and commas, blanks or several blanks part the entries.
    // A number is looked up among the shirts first and taken as a slot only when nobody wears it.
    const auto marks = ReadCards("1g, 23r 2gr  3R", shirts);
    ASSERT_TRUE(marks);
    EXPECT_EQ((*marks)[0], (CautionMarks{true, false}));
    EXPECT_EQ((*marks)[1], (CautionMarks{false, true}));
    // Shirt 2 is worn in slot 12, so 2gr goes to index 11 and not to slot 2.
    EXPECT_EQ((*marks)[11], (CautionMarks{true, true}));
    // Nobody wears 3, so 3R falls back to slot 3, index 2.
    EXPECT_EQ((*marks)[2], (CautionMarks{false, true}));
    // The text is written in slot order, not in the order typed: slots 1, 2, 3 and 12 give 1g,
    // 23r, 3r and 2gr. Slot 3 has no shirt, so its slot number is written.
    EXPECT_EQ(CardsText(*marks, shirts), "1g 23r 3r 2gr");
    // Refused are a colour without a number, a number without a colour, an unknown colour, a
    // number that fits nobody, and a blank between number and colour.
    for (const char* bad : {"g", "5", "5x", "14g", "5 g"}) EXPECT_FALSE(ReadCards(bad, shirts)) << bad;
    // An empty text is a valid entry meaning no cards, which differs from a text that cannot be
    // read.
    EXPECT_TRUE(ReadCards("", shirts));
}

TEST(MatchReport, UntouchedGoalsAndSpectatorsAreNotEntered) {
    Document doc = PlayedSeason();
    MatchReportInput in = FullReport();
    in.goals = {};
    in.spectators = "";
    // The stored 2:1 does not force the three goals to be given. Blank goals and spectators count
    // as parts not entered, so the report passes without them.
    ASSERT_TRUE(EnterMatchReport(doc, in, kOpsToday).outcome.ok());
    EXPECT_EQ(doc.season->day(1)[0].scorersEntered, 0);
    EXPECT_FALSE(doc.menu.isEnabled(1621));
    EXPECT_FALSE(doc.menu.isEnabled(165));
}

// A part alone is stored without the parts before it: the stored line-up of
// the home team has a slot whose player left the squad, which the line-up
// entry would refuse; the result comes from the goals when none is stored.
TEST(MatchReport, APartAloneNeedsNoOtherPartAndTheResultFollowsTheGoals) {
    struct Case {
        const char* what;
        // A plain function pointer is enough here because the lambdas capture nothing.
        void (*change)(MatchReportInput&);
    };
    const Case cases[] = {
        {"spectators", [](MatchReportInput& in) { in.spectators = "900"; }},
        {"cards", [](MatchReportInput& in) { in.guestCards = "4g"; }},
        {"goals",
         [](MatchReportInput& in) {
             // With the squad as source, home player 16 may score although the stored line-up
             // lacks him.
             in.scorerSource = ScorerSource::Squad;
             in.goals[0] = {"0", "1", 0, 10, "44"};
             in.goals[1] = {"1", "1", 16, 0, "80"};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This season has no result for the pairing, so the goals case must supply one itself: its
        // last row, 1:1, becomes the result.
        Document doc = test::TeamsSeason();
        MatchEntry& m = doc.season->day(1)[0];
        for (std::size_t i = 0; i < kLineupSlots; ++i) {
            m.homeSide.lineup[i] = static_cast<std::int16_t>(i + 1);
            m.guestSide.lineup[i] = static_cast<std::int16_t>(i + 1);
        }
        m.homeSide.lineup[2] = 40;  // no longer in the squad
        // Starting from what is stored means that the one part changed below is the only
        // difference. The line-up matches what is stored and must therefore not be checked again.
        MatchReportInput in = StoredMatchReport(*doc.season, {1, 0});
        c.change(in);
        const MatchReportOutcome result = EnterMatchReport(doc, in, kOpsToday);
        ASSERT_TRUE(result.outcome.ok()) << result.outcome.refusal->text;
        // Id 40 survives, which shows that the untouched line-up was neither refused nor
        // rewritten.
        EXPECT_EQ(m.homeSide.lineup[2], 40);
        EXPECT_TRUE(doc.modified);
        // Comparing as std::string compares the characters; comparing the two pointers would not.
        if (std::string(c.what) == "goals") {
            EXPECT_EQ(m.homeGoals, 1);
            EXPECT_EQ(m.guestGoals, 1);
            EXPECT_EQ(m.scorer[1], 16);
            EXPECT_TRUE(doc.menu.isEnabled(161));
            // The result made from the goals reads back like a typed one.
            EXPECT_EQ(StoredMatchReport(*doc.season, {1, 0}).result, (ResultTexts{"1", "1"}));
        } else {
            EXPECT_EQ(m.homeGoals, -1);  // no goals: no result made up
        }
    }
}

// A typed result wins over the goals, which are then checked against it.
TEST(MatchReport, ATypedResultGoesInFirstAndTheGoalsAreCheckedAgainstIt) {
    Document doc = test::TeamsSeason();
    MatchReportInput in = StoredMatchReport(*doc.season, {1, 0});
    in.scorerSource = ScorerSource::Squad;
    in.result = {"1", "0"};
    in.goals[0] = {"1", "0", 9, 0, "12"};
    // The first goal reaches 1:0, the second asks for two home goals where the typed result allows
    // one.
    in.goals[1] = {"2", "0", 9, 0, "50"};  // beyond the result
    MatchReportOutcome result = EnterMatchReport(doc, in, kOpsToday);
    ASSERT_FALSE(result.outcome.ok());
    EXPECT_EQ(result.outcome.refusal->text, kCheckGoalOrderText);
    EXPECT_EQ(result.page, ReportPage::Goals);
    // The typed 1:0 was valid by itself, yet it is not kept, because a later part of the same
    // confirmation failed.
    EXPECT_EQ(doc.season->day(1)[0].homeGoals, -1);

    in.result = {"2", "x"};
    result = EnterMatchReport(doc, in, kOpsToday);
    ASSERT_FALSE(result.outcome.ok());
    // The result is no page of its own, so a fault in it is reported through atResult.
    EXPECT_TRUE(result.atResult);
    EXPECT_EQ(result.outcome.refusal->text, kCheckResultsText);

    // The goals are unchanged since the first attempt; 2:0 now covers both, so the same input is
    // accepted.
    in.result = {"2", "0"};
    ASSERT_TRUE(EnterMatchReport(doc, in, kOpsToday).outcome.ok());
    EXPECT_EQ(doc.season->day(1)[0].homeGoals, 2);
    EXPECT_EQ(doc.season->day(1)[1].homeGoals, -1);  // the day's other pairing stays unplayed
}

TEST(MatchReport, FirstFaultNamesItsPageAndFieldAndWritesNothing) {
    struct Case {
        const char* what;
        void (*change)(MatchReportInput&);
        ReportPage page;
        const char* text;
        // The place of the fault: side (0 home, 1 guest), row from 0, and field. In line-up and
        // bench field 0 is the player and 1 the shirt, in substitutions field 1 is the player
        // coming on. Goal rows belong to no side and give 0.
        FieldAt at;
    };
    // Each change breaks a single part of a report that is otherwise accepted. A doubled shirt is
    // reported at the later slot: 3 is already worn in slot 3, so index 8 is named. A half-given
    // substitution names the empty field, here the player coming on. In the goal order case the
    // score jumps from 1:0 to 2:1, so both counts grow at once.
    const Case cases[] = {
        {"line-up slot empty",
         [](MatchReportInput& in) { in.guestLineUp[6].player = ""; },
         ReportPage::LineUp,
         kCheckLineUpText,
         {1, 6, 0}},
        {"line-up number twice",
         [](MatchReportInput& in) { in.homeLineUp[8].shirt = "3"; },
         ReportPage::LineUp,
         kCheckShirtsText,
         {0, 8, 1}},
        {"bench number of the line-up",
         [](MatchReportInput& in) { in.homeBench[2].shirt = "5"; },
         ReportPage::Bench,
         kShirtOfLineUpText,
         {0, 2, 1}},
        {"substitution half given",
         [](MatchReportInput& in) { in.guestSubstitutions[1].off = "B2"; },
         ReportPage::Substitutions,
         kCheckSubstitutionText,
         {1, 1, 1}},
        {"substitute not on the bench",
         [](MatchReportInput& in) { in.homeSubstitutions[0].on = "E15"; },
         ReportPage::Substitutions,
         kCheckSubstitutionText,
         {0, 0, 1}},
        {"card of a number nobody wears",
         [](MatchReportInput& in) { in.guestCards = "40g"; },
         ReportPage::Cards,
         kCheckCardsText,
         {1, 0, 0}},
        {"card without its colour",
         [](MatchReportInput& in) { in.homeCards = "5g 7"; },
         ReportPage::Cards,
         kCheckCardsText,
         {0, 0, 0}},
        {"goal order",
         [](MatchReportInput& in) { in.goals[1].homeScore = "2"; },
         ReportPage::Goals,
         kCheckGoalOrderText,
         {0, 1, kScoreField}},
        {"minute falls",
         [](MatchReportInput& in) { in.goals[2].minute = "30"; },
         ReportPage::Goals,
         kCheckMinutesText,
         {0, 2, kMinuteField}},
        {"scorer left out of the line-up",
         [](MatchReportInput& in) { in.goals[0].homeScorer = 16; },
         ReportPage::Goals,
         kCheckScorersText,
         {0, 0, kScorerField}},
        {"spectators",
         [](MatchReportInput& in) { in.spectators = "12x"; },
         ReportPage::Spectators,
         kCheckSpectatorsText,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc = PlayedSeason();
        // A full copy taken before the attempt, so that the stored season can be compared with its
        // earlier state.
        const LeagueTable before = *doc.season;
        MatchReportInput in = FullReport();
        c.change(in);
        const MatchReportOutcome result = EnterMatchReport(doc, in, kOpsToday);
        ASSERT_FALSE(result.outcome.ok());
        EXPECT_EQ(result.outcome.refusal->text, c.text);
        EXPECT_EQ(result.page, c.page);
        // The spectators page is left out of this comparison; its case gives no particular place.
        if (c.page != ReportPage::Spectators) {
            EXPECT_EQ(result.outcome.at, c.at);
        }
        // For faults on later pages the line-up itself was in order. That it is still not stored
        // shows that checking comes before the first write.
        EXPECT_EQ(doc.season->day(1)[0].homeSide.lineup, before.days[0][0].homeSide.lineup);
        EXPECT_EQ(doc.season->header.changed, before.header.changed);
        EXPECT_FALSE(doc.modified);
    }
}

// A report whose line-up takes a stored bench player: accepted as the line-up
// dialog accepts it, and he leaves the bench.
TEST(MatchReport, ALineUpTakingABenchPlayerTakesHimOffTheBench) {
    Document doc = PlayedSeason();
    ASSERT_TRUE(EnterMatchReport(doc, FullReport(), kOpsToday).outcome.ok());
    // The edits below go on from the stored report, whose home bench is E12, E13 and E14.
    MatchReportInput in = StoredMatchReport(*doc.season, {1, 0});
    // E13 takes the slot of E11 while the bench rows of the report still list him.
    in.homeLineUp[10] = {"E13", "13"};
    const MatchReportOutcome result = EnterMatchReport(doc, in, kOpsToday);
    ASSERT_TRUE(result.outcome.ok()) << result.outcome.refusal->text;
    const MatchSide& home = doc.season->day(1)[0].homeSide;
    EXPECT_EQ(home.lineup[10], 13);
    EXPECT_EQ(std::count(home.bench.begin(), home.bench.end(), 13), 0);
    EXPECT_EQ(home.bench[0], 12);  // the others stay
    // The substitution of E12 is unaffected, since only E13 changed his place.
    EXPECT_EQ(home.playersOn[0], 12);

    // Also a bench the report gives with a player of its line-up: he plays.
    in.guestBench[3] = {"B2", "2"};
    // B2 is now in slot 2 and on the bench with the same shirt. This is settled in favour of the
    // line-up, whereas a different bench player wearing a line-up number is refused.
    ASSERT_TRUE(EnterMatchReport(doc, in, kOpsToday).outcome.ok());
    const MatchSide& guest = doc.season->day(1)[0].guestSide;
    EXPECT_EQ(std::count(guest.bench.begin(), guest.bench.end(), 2), 0);
    EXPECT_EQ(guest.lineup[1], 2);
}

// A card belongs to its player: a report that does not give the cards keeps
// them on their players, whatever happens to numbers and substitutions.
TEST(MatchReport, CardsStayWithTheirPlayers) {
    // Builds the stored match through the separate entries, then sets the cautions directly, so
    // that the cards are tied to slots before the report changes anything.
    const auto setUp = [] {
        Document doc = PlayedSeason();
        // EXPECT is used because ASSERT returns without a value and so cannot stand in a lambda
        // that returns a Document.
        EXPECT_TRUE(StoreLineUp(doc, test::Elevens(), kOpsToday).ok());
        EXPECT_TRUE(StoreSubstitutes(doc, test::Benches(), kOpsToday).ok());
        SubstitutionsInput subs{{1, 0}, {}, {}};
        subs.home[0] = {"E2", "E12"};
        EXPECT_TRUE(EnterSubstitutions(doc, subs, kOpsToday).ok());
        MatchSide& home = doc.season->day(1)[0].homeSide;
        home.cautions[2] = 1;   // E3 yellow
        home.cautions[11] = 2;  // E12, brought on, red
        return doc;
    };
    struct Case {
        const char* what;
        std::function<void(MatchReportInput&)> change;
        // Eleven line-up slots and the first two substitutions, which have indexes 11 and 12.
        std::array<std::uint8_t, 13> cards;  // home slots 1..13 afterwards
    };
    // In the second case E12 no longer comes on, so his red card disappears; it must not pass to
    // E13, who takes over index 11. In the third E12 moves to the second substitution and his red
    // moves with him to index 12.
    const Case cases[] = {
        {"only spectators, E3 wearing no number and E1 wearing 3",
         [](MatchReportInput& in) {
             // The text 3g would now mean E1. The yellow must still stay with E3 at index 2,
             // although he wears no number.
             in.homeLineUp[0].shirt = "3";
             in.homeLineUp[2].shirt = "";
             in.spectators = "1000";
         },
         {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0}},
        {"substitution 1 now brings on E13",
         [](MatchReportInput& in) { in.homeSubstitutions[0].on = "E13"; },
         {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"E12 comes on in substitution 2",
         [](MatchReportInput& in) {
             in.homeSubstitutions[0] = {"E4", "E13"};
             in.homeSubstitutions[1] = {"E2", "E12"};
         },
         {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}},
        {"E3 takes 30, E4 takes 3",
         [](MatchReportInput& in) {
             // The shirts shift between two players of the line-up, so a card kept by number would
             // move from E3 to E4.
             in.homeLineUp[2].shirt = "30";
             in.homeLineUp[3].shirt = "3";
         },
         {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc = setUp();
        MatchReportInput in = StoredMatchReport(*doc.season, {1, 0});
        c.change(in);
        const MatchReportOutcome result = EnterMatchReport(doc, in, kOpsToday);
        ASSERT_TRUE(result.outcome.ok()) << result.outcome.refusal->text;
        const MatchSide& home = doc.season->day(1)[0].homeSide;
        // The message counts slots from 1, as the comment on the expected cards does.
        for (std::size_t k = 0; k < c.cards.size(); ++k) EXPECT_EQ(home.cautions[k], c.cards[k]) << k + 1;
    }
}

// Cards typed anew are read against the numbers of this report.
TEST(MatchReport, TypedCardsReadByTheNewNumbers) {
    Document doc = PlayedSeason();
    ASSERT_TRUE(StoreLineUp(doc, test::Elevens(), kOpsToday).ok());
    // No cards are stored yet, so the text set below differs from the stored one and counts as
    // newly typed.
    MatchReportInput in = StoredMatchReport(*doc.season, {1, 0});
    in.homeLineUp[2].shirt = "30";
    in.homeLineUp[3].shirt = "3";
    // By the old numbers this would be E3, by the new ones it is E4.
    in.homeCards = "3g";
    ASSERT_TRUE(EnterMatchReport(doc, in, kOpsToday).outcome.ok());
    EXPECT_EQ(doc.season->day(1)[0].homeSide.cautions[2], 0);
    EXPECT_EQ(doc.season->day(1)[0].homeSide.cautions[3], 1);  // E4 now wears 3
}

// A minute longer or larger than a minute is refused, never cut.
TEST(MatchReport, MinutesBeyondTheFieldAreRefused) {
    // Cutting 905 to two digits would turn it into the valid minute 90, so the entry has to be
    // refused whole.
    for (const char* minute : {"121", "905", "90+16"}) {
        Document doc = PlayedSeason();
        MatchReportInput in = FullReport();
        in.goals[0].minute = minute;
        const MatchReportOutcome result = EnterMatchReport(doc, in, kOpsToday);
        ASSERT_FALSE(result.outcome.ok()) << minute;
        EXPECT_EQ(result.page, ReportPage::Goals) << minute;
    }
    Document doc = PlayedSeason();
    MatchReportInput in = FullReport();
    // Added time is stored apart from the minute: 90 and 3. The row still follows the goal of
    // minute 40 in order.
    in.goals[2].minute = "90+3";
    in.kickoff = "22.8.2026 15:30";
    ASSERT_TRUE(EnterMatchReport(doc, in, kOpsToday).outcome.ok());
    const MatchEntry& m = doc.season->day(1)[0];
    EXPECT_EQ(m.minute[2], 90);
    EXPECT_EQ(m.added[2], 3);
    // The weekday was not typed; it is worked out from the date when the text is made.
    EXPECT_EQ(KickoffText(m.kickoff), "Sa 22.8.2026 15:30");
    EXPECT_EQ(StoredMatchReport(*doc.season, {1, 0}).goals[2].minute, "90+3");
}

}  // namespace
}  // namespace rzk
