// SPDX-License-Identifier: GPL-3.0-or-later
// The substitutions and cautions operations of `apply`, called by name.

#include <gtest/gtest.h>

#include "cli/Ops.h"
#include "core/teams/Cautions.h"
#include "core/teams/EventFixture.h"
#include "core/teams/Substitutions.h"

namespace rzk::cli {
namespace {

using nlohmann::json;

// Calls single `apply` operations directly on a document in memory, without files or a command
// line. Apply parses the text, looks the operation up by its "op" name and runs it with a fixed
// date. The tests tell three results apart: a change written into the season, a refusal returned
// as a notice in the outcome, and an OpUsageError thrown for values of the wrong shape. Each test
// and each case starts from a new EventSeason, so no change carries over.
Outcome Apply(Document& doc, const std::string& op) {
    const json parsed = json::parse(op);
    return Operations().at(parsed.at("op").get<std::string>())(doc, parsed, test::kOpsToday);
}

TEST(EventOps, SubstitutionsAndCautionsOfAPairing) {
    Document doc = test::EventSeason();
    // Names are resolved to squad rows: "A2" is stored as 2 and "A7" as 7. A slot given as null
    // and one with both names blank each store 0, and the position in the list is kept, so B's
    // change lands in the second slot.
    ASSERT_TRUE(Apply(doc, R"({"op": "substitutions", "day": 1, "home": "A", "guest": "B",
        "home_substitutions": [{"off": "A2", "on": "A7"}, {"off": "", "on": ""}],
        "guest_substitutions": [null, {"off": "B5", "on": "B6"}]})")
                    .ok());
    // A reference into the document, not a copy, so the checks after the cautions operation see
    // its changes through the same name.
    const MatchEntry& entry = test::FirstPairing(doc);
    EXPECT_EQ(entry.homeSide.playersOff, (std::array<std::int16_t, kSubstitutions>{2, 0}));
    EXPECT_EQ(entry.homeSide.playersOn, (std::array<std::int16_t, kSubstitutions>{7, 0}));
    EXPECT_EQ(entry.guestSide.playersOff, (std::array<std::int16_t, kSubstitutions>{0, 5}));
    EXPECT_EQ(entry.guestSide.playersOn, (std::array<std::int16_t, kSubstitutions>{0, 6}));

    // "pairing" is given in addition to the two team names. The 13 values cover the eleven of the
    // lineup at index 0 to 10 and the two substitutes at 11 and 12, so the 1 at index 11 goes to
    // the first player who came on, A7.
    ASSERT_TRUE(Apply(doc, R"({"op": "cautions", "day": 1, "home": "A", "guest": "B", "pairing": 1,
        "home_cautions": [3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0],
        "guest_cautions": [0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]})")
                    .ok());
    EXPECT_EQ(entry.homeSide.cautions[0], 3);
    EXPECT_EQ(entry.homeSide.cautions[11], 1);
    EXPECT_EQ(entry.guestSide.cautions[1], 2);
    // The date comes from the fixed day that Apply passes in, not from the clock, so it can be
    // compared with a constant.
    EXPECT_EQ(doc.season->header.changed, "16.12.2026");
    EXPECT_TRUE(doc.modified);
}

TEST(EventOps, RefusalsCarryTheDialogsMessages) {
    struct Case {
        std::string op;
        Notice refusal;
    };
    // Two full lists of 13 zeros are valid values, so the cautions case below is refused for its
    // missing lineups and not for the form of its lists.
    const char* const noCards = R"("home_cautions": [0,0,0,0,0,0,0,0,0,0,0,0,0],
                                   "guest_cautions": [0,0,0,0,0,0,0,0,0,0,0,0,0])";
    // In order: A6 comes on twice; B1 goes off with nobody coming on; the player going off is not
    // found in the squad; home and guest are swapped, which counts as a different pairing; and A
    // against C has no lineups to give cards to. The last one has the title "Hinweis", the others
    // "Fehler".
    const Case cases[] = {
        {R"({"op": "substitutions", "day": 1, "home": "A", "guest": "B",
             "home_substitutions": [{"off": "A1", "on": "A6"}, {"off": "A2", "on": "A6"}],
             "guest_substitutions": [null, null]})",
         {"Fehler", kTwiceSubstitutedText}},
        {R"({"op": "substitutions", "day": 1, "home": "A", "guest": "B",
             "home_substitutions": [null, null], "guest_substitutions": [{"off": "B1"}, null]})",
         {"Fehler", kCheckSubstitutionText}},
        {R"({"op": "substitutions", "day": 1, "home": "A", "guest": "B",
             "home_substitutions": [{"off": "Kahn", "on": "A6"}, null], "guest_substitutions": [null, null]})",
         {"Fehler", kCheckSubstitutionText}},
        {R"({"op": "substitutions", "day": 1, "home": "B", "guest": "A",
             "home_substitutions": [null, null], "guest_substitutions": [null, null]})",
         {"Fehler", "Die Spielpaarung „B - A“ gibt es am 1. Spieltag nicht."}},
        {(std::string(R"({"op": "cautions", "day": 1, "home": "A", "guest": "C", )") + noCards + "}"),
         {"Hinweis", kNoLineupsText}},
    };
    for (const Case& c : cases) {
        Document doc = test::EventSeason();
        const Outcome outcome = Apply(doc, c.op);
        // Has to be an ASSERT, because the next line reads the refusal, which is there just when
        // the operation was not ok.
        ASSERT_FALSE(outcome.ok()) << c.op;
        EXPECT_EQ(*outcome.refusal, c.refusal) << c.op;
        // A refused operation must not mark the document as changed.
        EXPECT_FALSE(doc.modified);
    }
}

TEST(EventOps, MalformedValuesAreUsageErrors) {
    // One rule broken in each: one slot where two are needed, a number in place of a name, no list
    // for the guests, a caution value of 4 where 3 is still accepted, and 3 values in place of 13.
    const char* const ops[] = {
        R"({"op": "substitutions", "day": 1, "home": "A", "guest": "B",
            "home_substitutions": [null], "guest_substitutions": [null, null]})",
        R"({"op": "substitutions", "day": 1, "home": "A", "guest": "B",
            "home_substitutions": [{"off": 3, "on": "A6"}, null], "guest_substitutions": [null, null]})",
        R"({"op": "substitutions", "day": 1, "home": "A", "guest": "B", "home_substitutions": [null, null]})",
        R"({"op": "cautions", "day": 1, "home": "A", "guest": "B",
            "home_cautions": [4,0,0,0,0,0,0,0,0,0,0,0,0], "guest_cautions": [0,0,0,0,0,0,0,0,0,0,0,0,0]})",
        R"({"op": "cautions", "day": 1, "home": "A", "guest": "B",
            "home_cautions": [0,0,0], "guest_cautions": [0,0,0,0,0,0,0,0,0,0,0,0,0]})",
    };
    for (const char* op : ops) {
        Document doc = test::EventSeason();
        // The type matters: a general JSON exception escaping from the operation would fail this
        // check as well.
        EXPECT_THROW(Apply(doc, op), OpUsageError) << op;
    }
}

}  // namespace
}  // namespace rzk::cli
