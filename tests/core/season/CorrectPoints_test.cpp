// SPDX-License-Identifier: GPL-3.0-or-later
// The list of point corrections: each entry names what removes it.
#include "core/season/CorrectPoints.h"

#include <gtest/gtest.h>

#include "core/season/OpsFixture.h"

namespace rzk {
namespace {

using test::kOpsToday;

TEST(CorrectPoints, EachListedEntryRemovesItself) {
    Document doc = test::SeasonWith({"A", "B", "C", "D"});
    for (const CorrectPointsInput& c :
         {CorrectPointsInput{"A", -3, "Lizenzverstoß", 2}, CorrectPointsInput{"B", 2, "", 0},
          CorrectPointsInput{"A", -1, "", 4}})
        ASSERT_TRUE(CorrectPoints(doc, c, kOpsToday).ok());
    const std::vector<CorrectionEntry> entries = CorrectionEntries(*doc.season);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].text, "A: 3 Punkte abgezogen ab dem 2. Spieltag (Lizenzverstoß)");
    EXPECT_EQ(entries[1].text, "B: 2 Punkte gutgeschrieben vor dem ersten Spieltag");
    EXPECT_EQ(entries[2].text, "A: 1 Punkt abgezogen ab dem 4. Spieltag");

    // The second of A's corrections, not the second of the list.
    ASSERT_TRUE(RemoveCorrection(doc, entries[2].team, entries[2].index, kOpsToday).ok());
    const std::vector<CorrectionEntry> left = CorrectionEntries(*doc.season);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].text, entries[0].text);
    EXPECT_EQ(left[1].text, entries[1].text);
}

}  // namespace
}  // namespace rzk
