// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stats/AllTimeTable.h"

#include <gtest/gtest.h>

#include "core/data/SeasonBuilder.h"
#include "core/data/TableFile.h"

namespace rzk {
namespace {

// Each team with one game won.
LeagueTable Season(const std::vector<std::string>& names) {
    // Only games and wins are set, no points: the all-time table works the points out from wins
    // and draws.
    return test::SeasonBuilder(names)
        .eachTeam([](TeamEntry& e) {
            e.games = 1;
            e.wins = 1;
        })
        .table();
}

// Thousands of seasons at the largest counters: far past an int.
TEST(AllTimeTable, SumsTakeSixtyFourBits) {
    // 32767 is the largest value of a 16-bit counter. Times 70000 it gives 2,293,690,000, just
    // above the 2,147,483,647 an int can hold.
    LeagueTable extreme = Season({"A"});
    TeamEntry& a = extreme.teams[0];
    a.games = a.wins = a.draws = a.losses = a.goalsScored = a.goalsConceded = 32767;
    // All pointers lead to the same season, so the many seasons need no copies. It has to outlive
    // the call.
    const std::vector<const LeagueTable*> seasons(70000, &extreme);
    const std::vector<AllTimeRow> rows = AllTimeTable(seasons, {});
    ASSERT_EQ(rows.size(), 1u);
    // The LL suffix makes the expected product 64 bits wide as well; as a plain int it would
    // overflow here in the test.
    EXPECT_EQ(rows[0].goalsScored, 32767LL * 70000);
    EXPECT_EQ(rows[0].points, 32767LL * 70000 * 3);  // two per win, one per draw
}

// A deduction stored with a season counts once that season is loaded again.
TEST(AllTimeTable, SumsTheLeaguesPointCorrections) {
    LeagueTable first = Season({"A", "B"});
    first.header.currentDay = 1;
    // Team 2 is B. The first correction applies from day 0, the second only from day 2, while the
    // season stands at day 1.
    first.competition.corrections = {{2, -5, "Lizenzverstoß", 0}, {2, 1, "", 2}};  // the second not reached
    const auto loaded = DecodeTable(EncodeTable(first));
    ASSERT_TRUE(loaded.has_value());
    const LeagueTable second = Season({"A", "B"});
    // The reloaded season is passed, not the one built above. B has 2 - 5 = -3 from it and 2 from
    // the second season, so the sum is -1; A has 2 + 2 = 4.
    const std::vector<AllTimeRow> rows = AllTimeTable({&*loaded, &second}, {});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "A");
    EXPECT_EQ(rows[0].points, 4);
    EXPECT_EQ(rows[1].name, "B");
    EXPECT_EQ(rows[1].points, -1);
}

TEST(AllTimeTable, RenamesJoinOverSeveralStepsAndInACircle) {
    // The expected map leads each old name straight to its final name, without steps in between. A
    // name that stays has no entry, such as A in the circle.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> renames;
        std::map<std::string, std::string> joined;
    };
    const Case cases[] = {
        {"a chain", {{"A", "B"}, {"B", "C"}}, {{"A", "C"}, {"B", "C"}}},
        {"a chain given backwards", {{"B", "C"}, {"A", "B"}}, {{"A", "C"}, {"B", "C"}}},
        {"two old names, one new", {{"A", "C"}, {"B", "C"}}, {{"A", "C"}, {"B", "C"}}},
        {"a circle joins under the last new name", {{"A", "B"}, {"B", "A"}}, {{"B", "A"}}},
        {"the same rename twice", {{"A", "B"}, {"A", "B"}}, {{"A", "B"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string conflict;
        const auto joined = JoinRenames(c.renames, conflict);
        ASSERT_TRUE(joined);
        EXPECT_EQ(*joined, c.joined);
    }
    std::string conflict;
    // One old name with two different new names cannot be resolved. The call returns nothing and
    // puts the name in conflict, whereas the same pair given twice above is accepted.
    EXPECT_FALSE(JoinRenames({{"A", "B"}, {"A", "C"}}, conflict));
    EXPECT_EQ(conflict, "A");

    // Swapped names merge: one row with both teams' sums.
    const LeagueTable first = Season({"A", "B"});
    std::string none;
    const std::vector<AllTimeRow> rows =
        AllTimeTable({&first}, {2, *JoinRenames({{"A", "B"}, {"B", "A"}}, none)});
    // B is mapped to A and A stays, so both teams fall into one row with 1 + 1 = 2 wins.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "A");
    EXPECT_EQ(rows[0].wins, 2);
}

}  // namespace
}  // namespace rzk
