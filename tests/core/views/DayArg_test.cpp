// SPDX-License-Identifier: GPL-3.0-or-later
// A match day named on the command line is read like a figure typed into a
// dialog field: blanks before and a sign allowed, nothing after the digits.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/data/SeasonFixtures.h"
#include "core/views/View.h"

namespace rzk::test {
namespace {

TEST(PlannedDayArg, ReadsTheDayLikeATypedFigure) {
    LeagueTable t = MakeSeason(4, 2, 2, 0);
    t.days[1].clear();  // only day 1 planned
    struct Case {
        std::string text;
        std::optional<int> day;  // nullopt: refused
    };
    const Case cases[] = {
        {"1", 1},
        {" 1", 1},
        {"+1", 1},
        {"01", 1},
        {"1 ", std::nullopt},
        {"x", std::nullopt},
        {"-1", std::nullopt},
        {"0", std::nullopt},
        {"79", std::nullopt},
        {"99999999999", std::nullopt},
        {"2", std::nullopt},  // 2: not planned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        if (c.day) {
            EXPECT_EQ(PlannedDayArg(t, c.text), *c.day);
        } else {
            EXPECT_THROW(PlannedDayArg(t, c.text), ViewRefused);
        }
    }
}

}  // namespace
}  // namespace rzk::test
