// SPDX-License-Identifier: GPL-3.0-or-later
// Cautions: the slots' players and marks, and the codes OK stores.

#include "core/data/Texts.h"
#include "core/teams/Cautions.h"

#include <gtest/gtest.h>

#include "core/teams/EventFixture.h"
#include "core/teams/Substitutions.h"

namespace rzk {
namespace {

using test::FirstPairing;
using test::kOpsToday;

TEST(Cautions, CodesAndMarks) {
    for (std::uint8_t code = 0; code <= 3; ++code) EXPECT_EQ(CodeOf(MarksOf(code)), code);
    EXPECT_EQ(MarksOf(3), (CautionMarks{true, true}));
    EXPECT_EQ(MarksOf(2), (CautionMarks{false, true}));
    EXPECT_EQ(MarksOf(7), CautionMarks{});
}

TEST(Cautions, EverySlotIsStoredAndShownAgain) {
    Document doc = test::EventSeason();
    MatchEntry& entry = FirstPairing(doc);
    entry.homeSide.playersOn[0] = 6;
    entry.homeSide.cautions[1] = 2;
    entry.homeSide.lineup[2] = 4;
    doc.season->squad(1).erase(doc.season->squad(1).begin() + 3);  // player 4 left

    const CautionsShown shown = ShownCautions(*doc.season, entry, true);
    EXPECT_EQ(shown.names[0], "A1");
    EXPECT_EQ(shown.names[2], "");  // gone from the squad
    EXPECT_EQ(shown.names[5], "");
    EXPECT_EQ(shown.names[11], "A6");
    EXPECT_EQ(shown.names[12], "");
    EXPECT_EQ(shown.marks[1], (CautionMarks{false, true}));

    CautionsInput input{PairingRef{1, 0}, {}, {}};
    input.home[0] = {true, true};
    input.home[2] = {true, false};  // his row left the squad: the slot still holds him
    input.home[11] = {false, true};
    input.guest[4] = {false, true};
    Outcome outcome = EnterCautions(doc, input, kOpsToday);
    ASSERT_TRUE(outcome.ok());
    EXPECT_TRUE(outcome.notes.empty());
    EXPECT_EQ(entry.homeSide.cautions[0], 3);
    EXPECT_EQ(entry.homeSide.cautions[1], 0);  // cleared
    EXPECT_EQ(entry.homeSide.cautions[2], 1);
    EXPECT_EQ(entry.homeSide.cautions[11], 2);
    EXPECT_EQ(entry.guestSide.cautions[4], 2);
    EXPECT_TRUE(doc.modified);
    EXPECT_EQ(doc.season->header.changed, "16.12.2026");
    EXPECT_EQ(doc.menu, MenuState());
    EXPECT_EQ(ShownCautions(*doc.season, entry, true).marks[11], (CautionMarks{false, true}));

    // A card on a slot nobody stands in would land on whoever comes later:
    // it is not stored, and the note says so.
    input.home[12] = {true, false};   // no player brought on in substitution 2
    input.guest[10] = {false, true};  // line-up slot 11 empty
    outcome = EnterCautions(doc, input, kOpsToday);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.notes, std::vector<std::string>{kCardWithoutPlayerNote});
    EXPECT_EQ(entry.homeSide.cautions[12], 0);
    EXPECT_EQ(entry.guestSide.cautions[10], 0);
    EXPECT_EQ(entry.guestSide.cautions[4], 2);
}

TEST(Cautions, OnlyAPairingWithBothLineUps) {
    Document doc = test::EventSeason();
    CautionsInput input{PairingRef{1, 1}, {}, {}};
    input.home[0] = {true, false};
    const Outcome refused = EnterCautions(doc, input, kOpsToday);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.refusal->text, kNoLineupsText);
    EXPECT_FALSE(doc.modified);
    EXPECT_FALSE(CautionsPossible(doc.season->day(1)[1]));
    EXPECT_TRUE(CautionsPossible(FirstPairing(doc)));
    input.pairing = {2, 0};
    EXPECT_EQ(EnterCautions(doc, input, kOpsToday).refusal->text, kNoSuchPairingText);
}

}  // namespace
}  // namespace rzk
