#include "core/season/Settings.h"

#include <gtest/gtest.h>

#include "core/data/MenuState.h"
#include "core/season/OpsFixture.h"

namespace rzk {
namespace {

using test::kOpsToday;

SettingsInput Champion(int count, int firstPlace, int relegated = 3) {
    return {0, count, firstPlace, 0, relegated, 0, kGreen};
}
SettingsInput Promoted(int promoted, int relegated) { return {1, 4, 2, promoted, relegated, 0, kGreen}; }

TEST(ApplySettings, ChecksOfEachMode) {
    struct Case {
        const char* what;
        int teams;
        SettingsInput input;
        const char* text;  // nullptr: accepted
    };
    const Case cases[] = {
        {"4 from place 2", 18, Champion(4, 2), nullptr},
        {"6 from place 13 ends on the last place", 18, Champion(6, 13), nullptr},
        {"6 from place 14", 18, Champion(6, 14), kCheckUefaText},
        {"champion mode ignores promoted + relegated", 6, {0, 0, 1, 6, 6, 0, 0}, nullptr},
        {"no teams, no UEFA-cup places, empty place list", 0, Champion(0, 0, 0), nullptr},
        {"4 promoted, 3 relegated of 18", 18, Promoted(4, 3), nullptr},
        {"4 promoted, 3 relegated of 6", 6, Promoted(4, 3), kTooManyPromotedText},
        {"3 promoted, 3 relegated of 6", 6, Promoted(3, 3), nullptr},
        {"promoted mode ignores the UEFA-cup lists", 6, {1, 6, 6, 0, 0, 0, 0}, nullptr},
        // Values the dialog's lists cannot hold.
        {"leader title 2", 18, {2, 0, 1, 0, 0, 0, 0}, kLeaderTitleText},
        {"7 UEFA-cup places", 18, Champion(7, 1), kCheckUefaText},
        {"negative UEFA-cup count", 18, Champion(-1, 2), kCheckUefaText},
        {"first place beyond the teams", 18, Champion(0, 19), kCheckUefaText},
        {"empty place list with UEFA-cup places", 18, Champion(4, 0), kCheckUefaText},
        {"7 promoted", 18, Promoted(7, 0), kPromotedRangeText},
        {"7 relegated", 18, Champion(4, 2, 7), kRelegatedRangeText},
        {"negative relegated", 18, Promoted(1, -1), kRelegatedRangeText},
        {"text colour beyond 24 bits", 18, {0, 4, 2, 0, 3, 0x1000000, 0}, kColourRangeText},
        {"negative background colour", 18, {0, 4, 2, 0, 3, 0, -1}, kColourRangeText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc = test::SeasonOf(c.teams);
        const TableHeader before = doc.season->header;
        const Outcome outcome = ApplySettings(doc, c.input, kOpsToday);
        if (c.text == nullptr) {
            EXPECT_TRUE(outcome.ok());
        } else {
            ASSERT_FALSE(outcome.ok());
            EXPECT_EQ(*outcome.refusal, (Notice{"Fehler", c.text, Icon::Exclamation}));
            EXPECT_FALSE(doc.modified);
            EXPECT_EQ(doc.season->header.uefaCount, before.uefaCount);
            EXPECT_EQ(doc.season->header.textColour, before.textColour);
        }
    }
}

TEST(ApplySettings, ChampionModeStoresNoPromoted) {
    Document doc = test::SeasonOf(18);
    doc.season->header.promoted = 2;
    ASSERT_TRUE(ApplySettings(doc, {0, 5, 3, 4, 2, 255, 0x0000FF}, kOpsToday).ok());
    const TableHeader& h = doc.season->header;
    EXPECT_EQ(h.leaderTitle, 0);
    EXPECT_EQ(h.uefaCount, 5);
    EXPECT_EQ(h.uefaFirstPlace, 3);
    EXPECT_EQ(h.promoted, 0);
    EXPECT_EQ(h.relegated, 2);
    EXPECT_EQ(h.textColour, 255u);
    EXPECT_EQ(h.backgroundColour, 0x0000FFu);
    EXPECT_TRUE(doc.modified);
    EXPECT_EQ(h.changed, "16.12.2026");
}

TEST(ApplySettings, PromotedModeKeepsStoredUefaValues) {
    Document doc = test::SeasonOf(18);
    doc.season->header.uefaCount = 4;
    doc.season->header.uefaFirstPlace = 2;
    const MenuState menuBefore = doc.menu;
    ASSERT_TRUE(ApplySettings(doc, {1, 6, 9, 3, 4, 0xFFFFFF, 0}, kOpsToday).ok());
    const TableHeader& h = doc.season->header;
    EXPECT_EQ(h.leaderTitle, 1);
    EXPECT_EQ(h.uefaCount, 4);
    EXPECT_EQ(h.uefaFirstPlace, 2);
    EXPECT_EQ(h.promoted, 3);
    EXPECT_EQ(h.relegated, 4);
    EXPECT_EQ(h.textColour, 0xFFFFFFu);
    EXPECT_EQ(h.backgroundColour, 0u);
    EXPECT_EQ(doc.menu, menuBefore);  // no follow-up commands
}

}  // namespace
}  // namespace rzk
