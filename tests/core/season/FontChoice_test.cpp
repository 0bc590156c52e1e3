// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/FontChoice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/season/OpsFixture.h"

namespace rzk {
namespace {

using test::kOpsToday;
using ::testing::ElementsAre;

// Checks how a typed font name is matched against a sorted list of installed faces, how such a
// list is sorted, and how the choice is stored in the season header. The lookup returns an index
// into the list, and ChangeFont reports that index while storing the text as typed. The expected
// indexes in the tests refer to positions in this list, so a face inserted in the middle shifts
// them, while one added at the end does not.
const std::vector<std::string> kFaces{"Arial",
                                      "DejaVu Sans",
                                      "DejaVu Serif",
                                      "Liberation Serif",
                                      "Times New Roman",
                                      "Ägypten Sans",
                                      "Zapf Chancery Medium Italic With A Long Name"};

TEST(FindFaceByPrefix, FirstListedFaceBeginningWithTheTextCaseIgnored) {
    struct Case {
        const char* text;
        int index;
    };
    // The typed text has to be the beginning of a listed face, not the other way round, so \"Arial
    // Black\" does not find \"Arial\". \"dejavu\" fits two faces and yields the first. Case is
    // ignored for umlauts as well. Empty text fits every face and yields 0, so callers must refuse
    // it themselves.
    const Case cases[] = {
        {"Arial", 0},   {"dejavu", 1}, {"DEJAVU SE", 2},  {"times new roman", 4}, {"lib", 3},
        {"äGYPTEN", 5}, {"Ä", 5},      {"Helvetica", -1}, {"Arial Black", -1},    {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FindFaceByPrefix(kFaces, c.text), c.index) << c.text;
}

TEST(SortFaces, CaseIgnoredAndStable) {
    std::vector<std::string> faces{"b", "A", "Courier", "a", "B"};
    SortFaces(faces);
    // Names that differ only in case keep their input order: \"A\" came before \"a\", but \"b\"
    // before \"B\".
    EXPECT_THAT(faces, ElementsAre("A", "a", "b", "B", "Courier"));
}

TEST(ChangeFont, StoresTheTypedTextAndReportsTheListedFace) {
    struct Case {
        const char* face;
        const char* size;
        std::string storedFace;
        int storedSize;
        int matched;
    };
    // The stored face can differ from the matched one: \"Lib\" is kept as typed, while index 3
    // points to the full name. Sizes 6 and 100 are the smallest and largest accepted; the refusal
    // cases use 5 and 101.
    const Case cases[] = {
        {"times new roman", "15", "times new roman", 15, 4},
        {"Lib", "20", "Lib", 20, 3},
        {"DejaVu Serif", "6", "DejaVu Serif", 6, 2},
        {"Arial", "100", "Arial", 100, 0},
        // Only the first 31 characters count.
        {"Zapf Chancery Medium Italic With A Long Name", "12", "Zapf Chancery Medium Italic Wit", 12, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        Document doc = test::SeasonOf(2);
        const FontChoiceResult result = ChangeFont(doc, FontInput{c.face, c.size, kFaces}, kOpsToday);
        ASSERT_TRUE(result.outcome.ok());
        EXPECT_EQ(result.matchedFace, c.matched);
        EXPECT_EQ(doc.season->header.fontFace, c.storedFace);
        EXPECT_EQ(doc.season->header.fontSize, c.storedSize);
        EXPECT_TRUE(doc.modified);
        EXPECT_EQ(doc.season->header.changed, "16.12.2026");
    }
}

TEST(ChangeFont, RefusalsInTheirOrder) {
    struct Case {
        const char* face;
        const char* size;
        const char* text;
    };
    const Case cases[] = {
        {"Helvetica", "15", kFaceMissingText},
        {"Helvetica", "x", kFaceMissingText},  // the face is checked first
        {"", "15", kFaceMissingText},          // would match any face
        {"Ω", "15", kFaceMissingText},         // the table file cannot store it
        {"Arial", "", kBadFontSizeText},
        {"Arial", "x", kBadFontSizeText},
        {"Arial", "5", kBadFontSizeText},
        {"Arial", "101", kBadFontSizeText},
        {"Arial", "-15", kBadFontSizeText},
    };
    // With this face in the list, \"Ω\" does find a match. Its refusal therefore tests whether the
    // name can be stored, not whether the face exists.
    std::vector<std::string> faces = kFaces;
    faces.push_back("Ωmega");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.face) + " / " + c.size);
        Document doc = test::SeasonOf(2);
        const FontChoiceResult result = ChangeFont(doc, FontInput{c.face, c.size, faces}, kOpsToday);
        ASSERT_FALSE(result.outcome.ok());
        EXPECT_EQ(*result.outcome.refusal, (Notice{"Fehler", c.text, Icon::Exclamation}));
        // No index is reported after a refusal, even where only the size was wrong and the face
        // had been found.
        EXPECT_EQ(result.matchedFace, -1);
        // These are the values a new test season starts with, so neither half of a refused choice
        // was written.
        EXPECT_EQ(doc.season->header.fontFace, "Times New Roman");
        EXPECT_EQ(doc.season->header.fontSize, 15);
        EXPECT_FALSE(doc.modified);
    }
}

}  // namespace
}  // namespace rzk
