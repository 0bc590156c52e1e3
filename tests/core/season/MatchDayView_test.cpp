// SPDX-License-Identifier: GPL-3.0-or-later
// The day the day choosers open on, for seasons planned day by day, planned
// in advance, with a postponed match, and with nothing planned.
#include "core/season/MatchDayView.h"

#include <gtest/gtest.h>

#include "OpsFixture.h"

namespace rzk {
namespace {

struct OpeningCase {
    const char* what;
    int planned;       // days 1..planned have pairings
    int played;        // days 1..played have all results
    int postponed;     // a day among the played whose second match has none; 0 = none
    int partlyPlayed;  // the day after the played ones has its first result; 0/1
    int expected;
};

class OpeningDayTest : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(OpeningDayTest, OpensOnADayStillToEnterElseTheLastPlayed) {
    const OpeningCase& c = GetParam();
    Document doc = test::SeasonOf(4);
    for (int d = 1; d <= c.planned; ++d) test::PutPairings(doc, d, {{1, 2}, {3, 4}});
    const auto score = [&doc](int d, std::size_t k) {
        doc.season->day(d)[k].homeGoals = 1;
        doc.season->day(d)[k].guestGoals = 0;
    };
    for (int d = 1; d <= c.played; ++d)
        for (std::size_t k = 0; k < 2; ++k)
            if (d != c.postponed || k == 0) score(d, k);
    if (c.partlyPlayed) score(c.played + 1, 0);
    EXPECT_EQ(OpeningDay(*doc.season), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Seasons, OpeningDayTest,
                         ::testing::Values(OpeningCase{"nothing planned", 0, 0, 0, 0, 0},
                                           OpeningCase{"first day planned", 1, 0, 0, 0, 1},
                                           OpeningCase{"planned day by day", 17, 16, 0, 0, 17},
                                           OpeningCase{"planned in advance", 34, 16, 0, 0, 17},
                                           OpeningCase{"next day half entered", 34, 16, 0, 1, 17},
                                           OpeningCase{"a postponed match stays behind", 18, 16, 10, 0, 17},
                                           OpeningCase{"every planned day played", 16, 16, 0, 0, 16},
                                           OpeningCase{"only the postponed day open", 16, 16, 3, 0, 3}));

}  // namespace
}  // namespace rzk
