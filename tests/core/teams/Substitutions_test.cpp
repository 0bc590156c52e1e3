// SPDX-License-Identifier: GPL-3.0-or-later
// Substitutions: what the lists offer, the checks on OK, and which cards of
// the players brought on survive a confirmation.

#include "core/data/Texts.h"
#include "core/teams/Substitutions.h"

#include <gtest/gtest.h>

#include "core/teams/EventFixture.h"

namespace rzk {
namespace {

using test::FirstPairing;
using test::kOpsToday;

// Checks how names chosen in a substitutions dialog become stored player ids, and how stored ids
// come back as names and shirt numbers. Each test builds its own EventSeason document.
// EnterSubstitutions changes that document in place or returns a refusal, and ShownSubstitutions
// reads one side of a pairing back. Input aims at the same pairing that FirstPairing returns, so
// what was entered can be read there directly.
std::vector<std::string> Names(const std::vector<OfferedPlayer>& offered) {
    std::vector<std::string> names;
    for (const OfferedPlayer& p : offered) names.push_back(p.name);
    return names;
}

// The guest side defaults to no substitutions at all, which is itself an entry: confirming it
// removes what the guests had stored. The card test below relies on this.
SubstitutionsInput Input(SideSubstitutions home, SideSubstitutions guest = {}) {
    return {PairingRef{1, 0}, std::move(home), std::move(guest)};
}

TEST(Substitutions, StoresIdsAndShowsThemWithTheSlotNumbers) {
    Document doc = test::EventSeason();
    // The last argument picks the side, true for home and false for guest.
    const SubstitutionsShown before = ShownSubstitutions(*doc.season, FirstPairing(doc), true);
    EXPECT_EQ(Names(before.off), (std::vector<std::string>{"A1", "A2", "A3", "A4", "A5"}));
    EXPECT_EQ(Names(before.on), (std::vector<std::string>{"A6", "A7"}));
    EXPECT_EQ(before.chosen, SideSubstitutions{});

    // A pair with both names empty is an unused slot and passes the checks. A pair with only one
    // name filled is refused, as the cases further down show.
    const Outcome outcome =
        EnterSubstitutions(doc, Input({{{"A2", "A7"}, {"", ""}}}, {{{"B1", "B6"}, {"B3", "B7"}}}), kOpsToday);
    ASSERT_TRUE(outcome.ok()) << outcome.refusal->text;
    const MatchEntry& entry = FirstPairing(doc);
    // Ids are stored by slot and 0 marks an unused one. The expected arrays list two values and
    // the rest are zero-initialised, so the comparison covers the remaining slots too.
    EXPECT_EQ(entry.homeSide.playersOff, (std::array<std::int16_t, kSubstitutions>{2, 0}));
    EXPECT_EQ(entry.homeSide.playersOn, (std::array<std::int16_t, kSubstitutions>{7, 0}));
    EXPECT_EQ(entry.guestSide.playersOff, (std::array<std::int16_t, kSubstitutions>{1, 3}));
    EXPECT_EQ(entry.guestSide.playersOn, (std::array<std::int16_t, kSubstitutions>{6, 7}));
    EXPECT_TRUE(doc.modified);
    // The day passed in as kOpsToday ends up in the header as the date of the last change.
    EXPECT_EQ(doc.season->header.changed, "16.12.2026");
    EXPECT_EQ(doc.menu, MenuState());  // no follow-up command

    const SubstitutionsShown after = ShownSubstitutions(*doc.season, entry, false);
    EXPECT_EQ(after.chosen, (SideSubstitutions{{{"B1", "B6"}, {"B3", "B7"}}}));
    EXPECT_EQ(after.offShirts, (std::array<std::int16_t, kSubstitutions>{1, 3, -1, -1, -1}));
    // B7 is chosen in the second slot, yet -1 is expected there. So -1 means that no number is
    // shown, not that the slot is empty.
    EXPECT_EQ(after.onShirts, (std::array<std::int16_t, kSubstitutions>{6, -1, -1, -1, -1}));
}

TEST(Substitutions, RefusalsInTheirOrderWriteNothing) {
    struct Case {
        const char* what;
        SideSubstitutions home;
        SideSubstitutions guest;
        const char* text;
    };
    // Two cases fix the order of the checks. "incomplete before twice" has A1 off twice and a
    // half-filled second pair, and the text for the incomplete pair wins.
    const Case cases[] = {
        {"off without on", {{{"A1", ""}, {"", ""}}}, {}, kCheckSubstitutionText},
        {"on without off", {}, {{{"", ""}, {"", "B6"}}}, kCheckSubstitutionText},
        {"incomplete before twice", {{{"A1", "A6"}, {"A1", ""}}}, {}, kCheckSubstitutionText},
        {"off twice", {{{"A1", "A6"}, {"A1", "A7"}}}, {}, kTwiceSubstitutedText},
        {"on twice", {}, {{{"B1", "B6"}, {"B2", "B6"}}}, kTwiceSubstitutedText},
        {"not in the line-up", {{{"A6", "A7"}, {"", ""}}}, {}, kCheckSubstitutionText},
        {"not on the bench", {{{"A1", "A2"}, {"", ""}}}, {}, kCheckSubstitutionText},
        {"other team's player", {{{"B1", "A6"}, {"", ""}}}, {}, kCheckSubstitutionText},
        {"left the squad", {{{"A5", "A6"}, {"", ""}}}, {}, kCheckSubstitutionText},
        {"himself", {{{"A3", "A3"}, {"", ""}}}, {}, kCheckSubstitutionText},
    };
    for (const Case& c : cases) {
        Document doc = test::EventSeason();
        MatchSide& home = FirstPairing(doc).homeSide;
        // With player 3 on the bench as well as in the line-up, the case "himself" passes both
        // membership checks and can only fail because A3 would replace A3.
        home.bench[2] = 3;  // stored in the line-up later: offered on both sides
        // Only the squad entry goes. Id 5 stays in the line-up, so "left the squad" is refused
        // although the line-up still names him.
        doc.season->squad(1).erase(doc.season->squad(1).begin() + 4);  // player 5 left
        // A copy, not a reference, since it must keep the state from before the call.
        const MatchEntry before = FirstPairing(doc);
        const Outcome outcome = EnterSubstitutions(doc, Input(c.home, c.guest), kOpsToday);
        // Stops the test on an accepted entry, because the next check dereferences the refusal.
        ASSERT_FALSE(outcome.ok()) << c.what;
        EXPECT_EQ(*outcome.refusal, (Notice{"Fehler", c.text})) << c.what;
        // In "off twice" the first pair A1/A6 is valid by itself. Storing pairs while still
        // checking would leave id 1 here.
        EXPECT_EQ(FirstPairing(doc).homeSide.playersOff, before.homeSide.playersOff) << c.what;
        EXPECT_EQ(FirstPairing(doc).guestSide.playersOn, before.guestSide.playersOn) << c.what;
        EXPECT_FALSE(doc.modified) << c.what;
    }
}

TEST(Substitutions, ACardOfAPlayerBroughtOnGoesOnlyWithHim) {
    Document doc = test::EventSeason();
    const SubstitutionsInput both = Input({{{"A1", "A6"}, {"A2", "A7"}}}, {{{"B1", "B6"}, {"", ""}}});
    ASSERT_TRUE(EnterSubstitutions(doc, both, kOpsToday).ok());
    // This reference is read after several more calls, so the test needs EnterSubstitutions to
    // change the pairing in place.
    MatchEntry& entry = FirstPairing(doc);
    // Index 11 belongs to the first player brought on and index 12 to the second. Index 0 lies
    // outside these two and must keep its 1 throughout.
    entry.homeSide.cautions[11] = 1;
    entry.homeSide.cautions[12] = 2;
    entry.guestSide.cautions[11] = 3;
    entry.homeSide.cautions[0] = 1;

    ASSERT_TRUE(EnterSubstitutions(doc, both, kOpsToday).ok());
    EXPECT_EQ(entry.homeSide.cautions[11], 1);
    EXPECT_EQ(entry.homeSide.cautions[12], 2);
    EXPECT_EQ(entry.guestSide.cautions[11], 3);

    // Another player off keeps the card; no player on drops it; the players
    // on changing places take their cards along.
    ASSERT_TRUE(EnterSubstitutions(doc, Input({{{"A3", "A6"}, {"A2", "A7"}}}), kOpsToday).ok());
    EXPECT_EQ(entry.homeSide.cautions[11], 1);
    // The call named no guest substitutions, so B6 is no longer brought on and his card 3 is
    // cleared.
    EXPECT_EQ(entry.guestSide.cautions[11], 0);
    ASSERT_TRUE(EnterSubstitutions(doc, Input({{{"A3", "A7"}, {"A2", "A6"}}}), kOpsToday).ok());
    // A7 moved from the second slot to the first and took his 2 from index 12 to 11, while the 1
    // of A6 went the other way.
    EXPECT_EQ(entry.homeSide.cautions[11], 2);
    EXPECT_EQ(entry.homeSide.cautions[12], 1);
    EXPECT_EQ(entry.homeSide.cautions[0], 1);
    ASSERT_TRUE(EnterSubstitutions(doc, Input({{{"A3", "A7"}, {"", ""}}}), kOpsToday).ok());
    EXPECT_EQ(entry.homeSide.cautions[11], 2);
    // A6 is no longer brought on, so his card goes, while A7 keeps his slot and his 2.
    EXPECT_EQ(entry.homeSide.cautions[12], 0);
}

TEST(Substitutions, PlayersGoneFromTheSquadAreNeitherOfferedNorShown) {
    Document doc = test::EventSeason();
    MatchSide& home = FirstPairing(doc).homeSide;
    home.playersOff = {4, 2};
    home.playersOn = {6, 7};
    home.lineup[5] = 31;                                           // an id no squad can hold
    doc.season->squad(1).erase(doc.season->squad(1).begin() + 3);  // player 4 left
    const SubstitutionsShown shown = ShownSubstitutions(*doc.season, FirstPairing(doc), true);
    EXPECT_EQ(Names(shown.off), (std::vector<std::string>{"A1", "A2", "A3", "A5"}));
    // Id 4 has no name any more, but his pair is kept half filled: A6 still shows in the first
    // slot and A2/A7 stay in the second.
    EXPECT_EQ(shown.chosen, (SideSubstitutions{{{"", "A6"}, {"A2", "A7"}}}));
    EXPECT_EQ(shown.offShirts[0], -1);

    // The pairing of the other team named "A" takes its players from team 3.
    FirstPairing(doc).homeTeam = 3;
    // The bench ids 6 and 7 are unchanged. They now read as Z6 and Z7 because names are looked up
    // by team id, not by team name.
    EXPECT_EQ(Names(ShownSubstitutions(*doc.season, FirstPairing(doc), true).on),
              (std::vector<std::string>{"Z6", "Z7"}));
}

TEST(Substitutions, APairingThatIsNotThereIsRefused) {
    Document doc = test::EventSeason();
    SubstitutionsInput input = Input({});
    input.pairing = {1, 2};
    EXPECT_EQ(EnterSubstitutions(doc, input, kOpsToday).refusal->text, kNoSuchPairingText);
    Document none;
    EXPECT_FALSE(EnterSubstitutions(none, Input({}), kOpsToday).ok());
}

}  // namespace
}  // namespace rzk
