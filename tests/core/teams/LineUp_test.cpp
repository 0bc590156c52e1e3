// SPDX-License-Identifier: GPL-3.0-or-later
// Line-ups and substitutes of a pairing: what is stored, the checks in their
// order, cards following their players, and the pairing choice per purpose.

#include <gtest/gtest.h>

#include "core/data/Texts.h"
#include "core/teams/LineUp.h"
#include "core/teams/PairingChoice.h"
#include "core/teams/SeasonCheck.h"
#include "core/teams/Squad.h"
#include "core/teams/Substitutions.h"
#include "core/teams/TeamsFixture.h"

namespace rzk {
namespace {

using test::kOpsToday;

// Takes a pairing through its steps: StoreLineUp puts eleven players a side in place,
// StoreSubstitutes adds the benches, and EnterSubstitutions names who went off and came on. The
// order matters, since a bench is refused without a line-up, and storing an earlier step again
// removes later entries that no longer fit. The tests start from the valid inputs of Elevens and
// Benches and change single fields, so a refusal can be traced to that change. PairingChoosable
// and MarkScorersEntered are checked at the end.
TEST(StoreLineUp, WritesBothTeamsByIdAndConfirms) {
    Document doc = test::TeamsSeason();
    LineUpInput input = test::Elevens({1, 1});
    input.home[4].shirt = "";    // one empty field per team is fine
    input.guest[0].shirt = "0";  // 0 is stored as no number
    // Number 1 is free for this player because the "0" above leaves the first guest without a
    // number.
    input.guest[1].shirt = "1";
    input.guest[10] = {"B16", " 99"};
    ASSERT_TRUE(StoreLineUp(doc, input, kOpsToday).ok());

    // The second pairing of equal names, and Eintracht's squad by id 1, not
    // that of the later team of the same name.
    const MatchEntry& m = doc.season->day(1)[1];
    // The input names pairing 1 of day 1, counted from 0, so pairing 0 must keep its empty slots.
    // A 0 in the line-up means that nobody stands there.
    EXPECT_EQ(doc.season->day(1)[0].homeSide.lineup[0], 0);
    EXPECT_EQ(m.homeSide.lineup[0], 1);
    EXPECT_EQ(m.homeSide.lineup[10], 11);
    EXPECT_EQ(m.homeSide.shirts[3], 4);
    // An empty number field and a typed "0" are both stored as -1.
    EXPECT_EQ(m.homeSide.shirts[4], -1);
    EXPECT_EQ(m.guestSide.shirts[0], -1);
    EXPECT_EQ(m.guestSide.shirts[1], 1);
    EXPECT_EQ(m.guestSide.lineup[10], 16);
    EXPECT_EQ(m.guestSide.shirts[10], 99);
    EXPECT_EQ(doc.season->header.changed, "16.12.2026");
    EXPECT_TRUE(doc.modified);
    // Command 151 becomes available with the line-up. Command 142 has to wait until
    // StoreSubstitutes has stored the benches.
    EXPECT_TRUE(doc.menu.isEnabled(151));
    EXPECT_FALSE(doc.menu.isEnabled(142));
}

TEST(StoreLineUp, RefusalsInOrderWriteNothing) {
    struct Case {
        const char* what;
        void (*change)(LineUpInput&);
        const char* text;
    };
    // Players are checked before numbers, and a failed player check hides a bad number. Each team
    // may have one player without a number, and a number may occur once per team. Unlike the
    // spectator fields, a shirt number takes no sign, not even a plus.
    const Case cases[] = {
        {"empty slot", [](LineUpInput& in) { in.guest[10].player = ""; }, kCheckLineUpText},
        {"not in squad", [](LineUpInput& in) { in.home[3].player = "B4"; }, kCheckLineUpText},
        {"other Eintracht's player", [](LineUpInput& in) { in.home[3].player = "Fremder"; },
         kCheckLineUpText},
        {"twice", [](LineUpInput& in) { in.guest[7].player = "B2"; }, kCheckLineUpText},
        {"players before numbers",
         [](LineUpInput& in) {
             // The bad number is in the home team and the empty slot in the guest team. The player
             // text must still win, so the players of both teams are checked before the numbers of
             // either.
             in.home[0].shirt = "x";
             in.guest[0].player = "";
         },
         kCheckLineUpText},
        {"letters", [](LineUpInput& in) { in.home[2].shirt = "3a"; }, kCheckShirtsText},
        {"sign", [](LineUpInput& in) { in.home[2].shirt = "-3"; }, kCheckShirtsText},
        {"plus", [](LineUpInput& in) { in.guest[2].shirt = "+3"; }, kCheckShirtsText},
        {"same number", [](LineUpInput& in) { in.guest[5].shirt = "1"; }, kCheckShirtsText},
        {"two empty",
         [](LineUpInput& in) {
             in.home[1].shirt = "";
             in.home[9].shirt = "";
         },
         kCheckShirtsText},
        {"empty and 0",
         [](LineUpInput& in) {
             // "0" counts as no number just like an empty field, so together they exceed the one
             // that is allowed.
             in.home[1].shirt = "";
             in.home[9].shirt = "0";
         },
         kCheckShirtsText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc = test::TeamsSeason();
        LineUpInput input = test::Elevens();
        c.change(input);
        const Outcome outcome = StoreLineUp(doc, input, kOpsToday);
        ASSERT_FALSE(outcome.ok());
        EXPECT_EQ(*outcome.refusal, (Notice{"Hinweis", c.text, Icon::Exclamation}));
        EXPECT_EQ(doc.season->day(1)[0].homeSide.lineup[0], 0);
        EXPECT_FALSE(doc.modified);
    }
    Document doc = test::TeamsSeason();
    // Day 1 has no pairing with index 2, so the input is refused although its players and numbers
    // are valid.
    EXPECT_EQ(StoreLineUp(doc, test::Elevens({1, 2}), kOpsToday).refusal->text, kNoSuchPairingText);
    // The same number for a home and a guest player is fine.
    EXPECT_TRUE(StoreLineUp(doc, test::Elevens(), kOpsToday).ok());
}

TEST(StoreLineUp, CardsFollowTheirPlayersAndEqualNamesStoreTheLaterOne) {
    Document doc = test::TeamsSeason();
    ASSERT_TRUE(StoreLineUp(doc, test::Elevens(), kOpsToday).ok());
    // The cards are written straight into the entry, so that the second StoreLineUp finds
    // something to move. Indexes 0 to 10 belong to the line-up slots, and from 11 on to players
    // brought on.
    MatchSide& home = doc.season->day(1)[0].homeSide;
    home.cautions[0] = 1;   // E1
    home.cautions[5] = 3;   // E6
    home.cautions[10] = 2;  // E11, leaves the line-up
    home.cautions[11] = 1;  // a player brought on: not the line-up's business

    LineUpInput input = test::Elevens();
    // E1 and E6 change places together with their numbers. Their cards must move along: the 3 of
    // E6 from slot 5 to 0, the 1 of E1 from slot 0 to 5.
    std::swap(input.home[0], input.home[5]);
    input.home[10] = {"E12", "12"};
    ASSERT_TRUE(StoreLineUp(doc, input, kOpsToday).ok());
    EXPECT_EQ(home.lineup[0], 6);
    EXPECT_EQ(home.cautions[0], 3);
    EXPECT_EQ(home.cautions[5], 1);
    // E12 took over the slot of E11 and must not inherit his card.
    EXPECT_EQ(home.cautions[10], 0);
    EXPECT_EQ(home.cautions[11], 1);

    // Two squad players named alike: the name picks the later one.
    doc.season->squad(2)[14].name = "B3";  // player 15
    ASSERT_TRUE(StoreLineUp(doc, test::Elevens(), kOpsToday).ok());
    // Players 3 and 15 both match the "B3" typed for the third guest slot.
    EXPECT_EQ(doc.season->day(1)[0].guestSide.lineup[2], 15);
}

TEST(StoreSubstitutes, WritesBenchesAfterTheLineUp) {
    Document doc = test::TeamsSeason();
    // These benches are valid, so the missing line-up is the reason for the refusal.
    EXPECT_EQ(StoreSubstitutes(doc, test::Benches(), kOpsToday).refusal->text, kLineUpFirstText);
    LineUpInput lineUp = test::Elevens();
    // Gives a home player number 50, so that a guest substitute with 50 further down shows that
    // numbers are compared within a team.
    lineUp.home[10].shirt = "50";
    ASSERT_TRUE(StoreLineUp(doc, lineUp, kOpsToday).ok());
    // StoreLineUp has set the flag. It is cleared so that the check below proves StoreSubstitutes
    // sets it as well.
    doc.modified = false;

    SubstitutesInput input = test::Benches();
    input.home[4].shirt = "";
    input.guest[0].shirt = "50";  // worn in the home line-up only
    ASSERT_TRUE(StoreSubstitutes(doc, input, kOpsToday).ok());
    const MatchEntry& m = doc.season->day(1)[0];
    EXPECT_EQ(m.homeSide.bench[0], 12);
    EXPECT_EQ(m.homeSide.bench[4], 16);
    EXPECT_EQ(m.homeSide.benchShirts[4], -1);
    EXPECT_EQ(m.guestSide.benchShirts[0], 50);
    EXPECT_TRUE(doc.modified);
    EXPECT_TRUE(doc.menu.isEnabled(142));
}

TEST(StoreSubstitutes, RefusalsInOrder) {
    struct Case {
        const char* what;
        void (*change)(SubstitutesInput&);
        const char* text;
    };
    // Four checks follow one another, and the first that fails decides the text: empty or repeated
    // players, players already in the line-up, numbers within the bench, and last, numbers already
    // worn in the line-up.
    const Case cases[] = {
        {"empty slot", [](SubstitutesInput& in) { in.guest[4].player = ""; }, kCheckEntriesText},
        {"twice", [](SubstitutesInput& in) { in.home[1].player = "E12"; }, kCheckEntriesText},
        {"in the line-up", [](SubstitutesInput& in) { in.home[1].player = "E3"; }, kSubstituteInLineUpText},
        {"empty slot beats line-up",
         [](SubstitutesInput& in) {
             // E3 stands in the home line-up, but the empty guest slot is reported. The check for
             // missing players covers both teams before anyone is compared with the line-up.
             in.home[1].player = "E3";
             in.guest[4].player = "";
         },
         kCheckEntriesText},
        {"line-up beats numbers",
         [](SubstitutesInput& in) {
             in.guest[1].player = "B3";
             in.guest[0].shirt = "x";
         },
         kSubstituteInLineUpText},
        {"bad number", [](SubstitutesInput& in) { in.guest[0].shirt = "-12"; }, kCheckShirtsText},
        {"two empty",
         [](SubstitutesInput& in) {
             in.guest[0].shirt = "";
             in.guest[1].shirt = "";
         },
         kCheckShirtsText},
        {"line-up number", [](SubstitutesInput& in) { in.home[0].shirt = "11"; }, kShirtOfLineUpText},
        {"bench repeat beats line-up number",
         [](SubstitutesInput& in) {
             // 11 is worn in the home line-up, and 13 is already on the guest bench. The repeat
             // within a bench is reported, although it is in the second team.
             in.home[0].shirt = "11";
             in.guest[0].shirt = "13";
         },
         kCheckShirtsText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc = test::TeamsSeason();
        // Without this line-up even valid benches are refused with kLineUpFirstText, and the cases
        // would not reach the checks they are meant for.
        ASSERT_TRUE(StoreLineUp(doc, test::Elevens(), kOpsToday).ok());
        doc.modified = false;
        SubstitutesInput input = test::Benches();
        c.change(input);
        const Outcome outcome = StoreSubstitutes(doc, input, kOpsToday);
        ASSERT_FALSE(outcome.ok());
        EXPECT_EQ(*outcome.refusal, (Notice{"Hinweis", c.text, Icon::Exclamation}));
        EXPECT_EQ(doc.season->day(1)[0].homeSide.bench[0], 0);
        EXPECT_FALSE(doc.modified);
    }
}

// Storing a bench or a line-up again leaves nothing pointing at players who
// are no longer there: substitutions and the card of a player brought on go,
// a bench player moved into the line-up leaves the bench, and the notes say so.
TEST(StoreLineUp, StoringAgainDropsSubstitutionsOfPlayersNoLongerThere) {
    Document doc = test::CheckedTeamsSeason();
    // The line-up and bench already use E1 to E16. Two more players are needed to replace somebody
    // without moving anyone else.
    for (std::int16_t n : {17, 18}) {
        PlayerEntry extra;
        extra.teamId = 1;
        extra.playerId = n;
        extra.name = "E" + std::to_string(n);
        doc.season->squad(1).push_back(extra);
    }
    ASSERT_TRUE(StoreLineUp(doc, test::Elevens(), kOpsToday).ok());
    ASSERT_TRUE(StoreSubstitutes(doc, test::Benches(), kOpsToday).ok());
    SubstitutionsInput subs{{1, 0}, {}, {}};
    // Both men going off stand in the line-up and both coming on sit on the bench, so each later
    // change breaks exactly one link.
    subs.home = {SubstitutionNames{"E2", "E12"}, SubstitutionNames{"E3", "E13"}};
    ASSERT_TRUE(EnterSubstitutions(doc, subs, kOpsToday).ok());
    // The reference is kept across the store calls that follow, so these have to change the entry
    // in place and not rebuild the list of the day.
    MatchSide& home = doc.season->day(1)[0].homeSide;
    // The card of the first player brought on has index 11, right after the eleven line-up slots 0
    // to 10.
    home.cautions[11] = 1;  // E12, brought on
    // The season has no findings before the changes, so a finding after a later step must come
    // from that step.
    ASSERT_TRUE(CheckSeason(*doc.season).empty());

    // E13 off the bench: the second substitution goes.
    SubstitutesInput bench = test::Benches();
    bench.home[1] = {"E17", "17"};
    Outcome outcome = StoreSubstitutes(doc, bench, kOpsToday);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.notes,
              std::vector<std::string>{
                  "Eintracht: Die 2. Auswechslung wurde gelöscht, da E13 nicht mehr auf der Bank sitzt."});
    // The first substitution, E2 for E12, still fits the new bench and keeps its place and its
    // card. Only the second is reset to 0.
    EXPECT_EQ(home.playersOff, (std::array<std::int16_t, kSubstitutions>{2, 0}));
    EXPECT_EQ(home.playersOn, (std::array<std::int16_t, kSubstitutions>{12, 0}));
    EXPECT_EQ(home.cautions[11], 1);
    EXPECT_TRUE(CheckSeason(*doc.season).empty());

    // E2 out of the line-up: the first substitution goes with E12's card.
    LineUpInput lineUp = test::Elevens();
    // E18 takes the slot and number of nobody else, so E2 leaving is the only consequence to
    // handle.
    lineUp.home[1] = {"E18", "18"};
    outcome = StoreLineUp(doc, lineUp, kOpsToday);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.notes,
              std::vector<std::string>{
                  "Eintracht: Die 1. Auswechslung wurde gelöscht, da E2 nicht mehr in der Aufstellung "
                  "steht. Die Karte des Eingewechselten wurde mit gelöscht."});
    EXPECT_EQ(home.playersOff, (std::array<std::int16_t, kSubstitutions>{}));
    // The card belonged to E12 as a player brought on. Left behind, it would pass to whoever is
    // entered as the first substitution later.
    EXPECT_EQ(home.cautions[11], 0);
    EXPECT_TRUE(CheckSeason(*doc.season).empty());

    // E12 from the bench into the line-up: he leaves the bench.
    lineUp.home[3] = {"E12", "40"};
    outcome = StoreLineUp(doc, lineUp, kOpsToday);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.notes,
              std::vector<std::string>{
                  "Eintracht: E12 steht jetzt in der Aufstellung und wurde von der Bank genommen."});
    // The bench slot is emptied, with 0 for the player and -1 for the number, and the others do
    // not move up.
    EXPECT_EQ(home.bench[0], 0);
    EXPECT_EQ(home.benchShirts[0], -1);
    EXPECT_TRUE(CheckSeason(*doc.season).empty());

    // Storing what is stored changes nothing and says nothing.
    outcome = StoreLineUp(doc, lineUp, kOpsToday);
    EXPECT_TRUE(outcome.ok());
    EXPECT_TRUE(outcome.notes.empty());
}

TEST(PairingChoosable, ByPurpose) {
    MatchEntry fresh;
    MatchEntry lined;
    lined.homeSide.lineup[0] = 3;
    lined.guestSide.lineup[0] = 4;
    MatchEntry halfLined = fresh;
    halfLined.homeSide.lineup[0] = 3;
    MatchEntry played;
    played.homeGoals = 0;
    played.guestGoals = 0;
    MatchEntry half;
    half.homeGoals = 2;

    using P = PairingPurpose;
    struct Case {
        P purpose;
        const MatchEntry& entry;
        bool choosable;
    };
    // Line-ups and substitutions can be chosen for a pairing without any entries. Cautions need a
    // line-up on both sides, ScorerEntry needs both goal figures, and MatchScorers is content with
    // one. The 0:0 game counts as played, because a missing figure is not 0.
    const Case cases[] = {
        {P::LineUp, fresh, true},        {P::Substitutions, fresh, true}, {P::Cautions, fresh, false},
        {P::Cautions, halfLined, false}, {P::Cautions, lined, true},      {P::ScorerEntry, fresh, false},
        {P::ScorerEntry, half, false},   {P::ScorerEntry, played, true},  {P::MatchScorers, fresh, false},
        {P::MatchScorers, half, true},   {P::MatchScorers, played, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PairingChoosable(c.purpose, c.entry), c.choosable) << static_cast<int>(c.purpose);
    EXPECT_EQ(PairingHelpTopic(P::Cautions), 102);
    EXPECT_EQ(PairingHelpTopic(P::MatchScorers), 162);

    Document doc = test::TeamsSeason();
    // Marks the second pairing of the day. The first must stay at 0, and the document counts as
    // modified.
    MarkScorersEntered(doc, {1, 1});
    EXPECT_EQ(doc.season->day(1)[1].scorersEntered, 1);
    EXPECT_EQ(doc.season->day(1)[0].scorersEntered, 0);
    EXPECT_TRUE(doc.modified);
}

}  // namespace
}  // namespace rzk
