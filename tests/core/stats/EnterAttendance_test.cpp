// SPDX-License-Identifier: GPL-3.0-or-later
// Spectator entry: what is accepted, what is refused, and what OK writes.
#include "core/data/Texts.h"
#include "core/stats/EnterAttendance.h"

#include <gtest/gtest.h>

#include "core/data/MenuState.h"
#include "core/season/EnterResults.h"
#include "core/season/OpsFixture.h"

namespace rzk {
namespace {

// Feeds EnterAttendance typed texts for one day of three games, then compares the stored numbers,
// the modified flag, the change date and the chart command. Each case builds a fresh document
// here, so nothing carries over from the case before. Day 2 is the planned day: its first two
// games have no number yet (-1), and its third already holds 1234567. Spectators reads the whole
// day back, so a partly written day shows up as well as a missing write.
Document DayOfThree() {
    Document doc = test::SeasonOf(6);
    test::PutPairings(doc, 2, {{1, 2}, {3, 4}, {5, 6}});
    doc.season->day(2)[2].spectators = 1234567;  // more than the field takes, from an older file
    return doc;
}

std::vector<std::int32_t> Spectators(const Document& doc) {
    std::vector<std::int32_t> numbers;
    for (const MatchEntry& e : doc.season->day(2)) numbers.push_back(e.spectators);
    return numbers;
}

TEST(EnterAttendance, WritesNumbersAndNotEnteredAndConfirms) {
    struct Case {
        std::vector<std::string> typed;
        std::vector<std::int32_t> stored;
    };
    // An empty text and "-1" both store -1, and a leading blank is skipped. 999999 is the largest
    // newly typed number accepted here.
    const Case cases[] = {
        {{"25000", "", "1234567"}, {25000, -1, 1234567}},  // an untouched long value survives
        {{" 999999", "-1", "0"}, {999999, -1, 0}},
        {{"12345", "1", ""}, {12345, 1, -1}},
        {{"+500", "", ""}, {500, -1, -1}},  // a sign reads as in every figure field
    };
    for (const Case& c : cases) {
        Document doc = DayOfThree();
        const Outcome outcome = EnterAttendance(doc, {2, c.typed}, test::kOpsToday);
        ASSERT_TRUE(outcome.ok()) << outcome.refusal->text;
        EXPECT_EQ(Spectators(doc), c.stored);
        EXPECT_TRUE(doc.modified);
        EXPECT_EQ(doc.season->header.changed, "16.12.2026");
        EXPECT_TRUE(doc.menu.isEnabled(cmd::SpectatorChart));
    }
}

TEST(EnterAttendance, RefusalsChangeNothing) {
    struct Case {
        int day;
        std::vector<std::string> typed;
        const char* text;
    };
    // 1000000 is one above the largest typed number accepted. Game 3 may keep its 1234567 but not
    // change it to 1234568. A lone blank does not count as empty, and two texts do not fit three
    // games.
    const Case cases[] = {
        {2, {"100", "12a", ""}, kCheckSpectatorsText},
        {2, {"-5", "", ""}, kCheckSpectatorsText},
        {2, {"1000000", "", ""}, kCheckSpectatorsText},
        {2, {"", "", "1234568"}, kCheckSpectatorsText},  // a long value that was changed
        {2, {"1.5", "", ""}, kCheckSpectatorsText},
        {2, {" ", "", ""}, kCheckSpectatorsText},
        {2, {"100", ""}, kCheckSpectatorsText},
        {3, {}, kDayNotPlannedText},
        {0, {}, kDayNotPlannedText},
    };
    for (const Case& c : cases) {
        Document doc = DayOfThree();
        const Outcome outcome = EnterAttendance(doc, {c.day, c.typed}, test::kOpsToday);
        ASSERT_FALSE(outcome.ok());
        EXPECT_EQ(outcome.refusal->text, c.text);
        EXPECT_EQ(outcome.refusal->caption, "Hinweis");
        // In the first case the 100 for game 1 is valid, yet game 1 must still read -1, because
        // the "12a" of game 2 refuses the whole day.
        EXPECT_EQ(Spectators(doc), (std::vector<std::int32_t>{-1, -1, 1234567}));
        EXPECT_FALSE(doc.modified);
        EXPECT_FALSE(doc.menu.isEnabled(cmd::SpectatorChart));
    }
}

}  // namespace
}  // namespace rzk
