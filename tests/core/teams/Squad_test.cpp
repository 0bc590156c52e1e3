// Saving a squad: player ids from rows, season goals kept by id, the shirt check.

#include <gtest/gtest.h>

#include "core/data/Lookups.h"
#include "core/season/ManipulateTable.h"
#include "core/teams/Squad.h"
#include "core/teams/TeamsFixture.h"

namespace rzk {
namespace {

using test::kOpsToday;

SaveSquadInput Rows(int teamId, std::initializer_list<std::pair<int, SquadRow>> rows) {
    SaveSquadInput input;
    input.teamId = teamId;
    for (const auto& [n, row] : rows) input.rows[static_cast<std::size_t>(n - 1)] = row;
    return input;
}

TEST(SaveSquad, RowsBecomePlayerIdsAndReadBack) {
    Document doc = test::SeasonWith({"A", "B"});
    SaveSquadInput input = Rows(2, {{1, {"Kahn", 0, "1"}},
                                    {2, {"Babbel", 18, " 2"}},
                                    {4, {"Basler", 13, "0"}},
                                    {30, {"Zickler", 15, "99"}}});
    input.rows[2] = {"", 5, "abc"};  // no name: skipped whatever it holds
    ASSERT_TRUE(SaveSquad(doc, input, kOpsToday).ok());

    const SquadList& squad = doc.season->squad(2);
    ASSERT_EQ(squad.size(), 4u);
    const int ids[] = {1, 2, 4, 30};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(squad[k].playerId, ids[k]);
        EXPECT_EQ(squad[k].teamId, 2);
        EXPECT_EQ(squad[k].seasonGoals, 0);
    }
    EXPECT_EQ(squad[1].position, 18);
    EXPECT_EQ(squad[1].shirt, 2);
    EXPECT_EQ(squad[3].shirt, 99);
    EXPECT_TRUE(doc.season->squad(1).empty());
    EXPECT_EQ(doc.season->header.changed, "16.12.2026");
    EXPECT_TRUE(doc.modified);
    EXPECT_TRUE(doc.menu.isEnabled(141));

    const auto rows = SquadRows(squad);
    EXPECT_EQ(rows[3].name, "Basler");
    EXPECT_EQ(rows[3].position, 13);
    EXPECT_EQ(rows[3].shirt, "0");
    EXPECT_EQ(rows[2].name, "");
    EXPECT_EQ(rows[2].shirt, "-1");

    // Emptying every row leaves an empty squad.
    ASSERT_TRUE(SaveSquad(doc, Rows(2, {}), kOpsToday).ok());
    EXPECT_TRUE(doc.season->squad(2).empty());
}

TEST(SaveSquad, SeasonGoalsStayWithThePlayerId) {
    Document doc = test::TeamsSeason();
    SquadList& squad = doc.season->squad(1);
    squad[1].seasonGoals = 7;  // E2
    squad[2].seasonGoals = 3;  // E3, removed below
    squad[4].seasonGoals = 4;  // E5, renamed below

    SaveSquadInput input;
    input.teamId = 1;
    input.rows = SquadRows(squad);
    input.rows[2] = {};
    input.rows[4].name = "Neuer";
    input.rows[20] = {"Jung", 18, "21"};
    ASSERT_TRUE(SaveSquad(doc, input, kOpsToday).ok());

    ASSERT_EQ(squad.size(), 16u);
    EXPECT_EQ(PlayerByName(squad, "E2")->seasonGoals, 7);
    EXPECT_EQ(PlayerByName(squad, "Neuer")->seasonGoals, 4);
    EXPECT_EQ(PlayerByName(squad, "Jung")->seasonGoals, 0);
    EXPECT_EQ(PlayerByName(squad, "E3"), nullptr);

    // Row 3 filled again: a new player, not E3's goals.
    input.rows[2] = {"Späterer", 18, "3"};
    ASSERT_TRUE(SaveSquad(doc, input, kOpsToday).ok());
    EXPECT_EQ(PlayerByName(squad, "Späterer")->seasonGoals, 0);
}

TEST(SaveSquad, RefusalsWriteNothing) {
    struct Case {
        int teamId;
        SquadRow row;
        const char* caption;
        const char* text;
    };
    const Case cases[] = {
        {0, {"Kahn", 0, "1"}, "Fehler", kChooseTeamText},
        {3, {"Kahn", 0, "1"}, "Fehler", kChooseTeamText},
        {1, {"Kahn", 0, ""}, "Hinweis", kCheckShirtsText},
        {1, {"Kahn", 0, "-1"}, "Hinweis", kCheckShirtsText},
        {1, {"Kahn", 0, "-5"}, "Hinweis", kCheckShirtsText},
        {1, {"Kahn", 0, "+7"}, "Hinweis", kCheckShirtsText},
        {1, {"Kahn", 0, "7 "}, "Hinweis", kCheckShirtsText},
        {1, {"Kahn", 0, "100"}, "Hinweis", kCheckShirtsText},
        {1, {"Kahn", 19, "1"}, "Hinweis", kCheckNamesText},
        {1, {std::string(31, 'x'), 0, "1"}, "Hinweis", kCheckNamesText},
        {1, {"Ωmega", 0, "1"}, "Hinweis", kCheckNamesText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.name + " / " + c.row.shirt);
        Document doc = test::SeasonWith({"A", "B"});
        test::PutSquad(doc, 1, "A", 3);
        const Outcome outcome = SaveSquad(doc, Rows(c.teamId, {{1, {"Gut", 0, "5"}}, {9, c.row}}), kOpsToday);
        ASSERT_FALSE(outcome.ok());
        EXPECT_EQ(*outcome.refusal, (Notice{c.caption, c.text, Icon::Exclamation}));
        EXPECT_EQ(doc.season->squad(1).size(), 3u);
        EXPECT_FALSE(doc.modified);
    }
}

}  // namespace
}  // namespace rzk
