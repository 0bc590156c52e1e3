// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a squad: player ids from rows, season goals kept by id, the shirt check.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/data/Lookups.h"
#include "core/data/Texts.h"
#include "core/season/ManipulateTable.h"
#include "core/teams/Squad.h"
#include "core/teams/TeamsFixture.h"

namespace rzk {
namespace {

using test::kOpsToday;

// Row numbers count from 1 as the user sees them, so row 9 goes to index 8. Rows not named stay
// blank, and saving treats them as having no player; n must not be 0.
SaveSquadInput Rows(int teamId, std::initializer_list<std::pair<int, SquadRow>> rows) {
    SaveSquadInput input;
    input.teamId = teamId;
    for (const auto& [n, row] : rows) input.rows[static_cast<std::size_t>(n - 1)] = row;
    return input;
}

TEST(SaveSquad, RowsBecomePlayerIdsAndReadBack) {
    Document doc = test::SeasonWith({"A", "B"});
    // The gap at row 3 and the jump to row 30 show that ids follow the row and are not counted up.
    // A blank before the shirt number is accepted (" 2" is stored as 2), and 0 and 99 are valid
    // shirts.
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

    // Reading back puts each player on the row of his id again: Basler, third in the squad,
    // returns to index 3.
    const auto rows = SquadRows(squad);
    EXPECT_EQ(rows[3].name, "Basler");
    EXPECT_EQ(rows[3].position, 13);
    EXPECT_EQ(rows[3].shirt, "0");
    EXPECT_EQ(rows[2].name, "");
    // A blank row reads back with shirt "-1", which a named row may not have. Saving the rows
    // again still works, because a row without a name is skipped before its shirt is checked.
    EXPECT_EQ(rows[2].shirt, "-1");

    // Emptying every row leaves an empty squad.
    ASSERT_TRUE(SaveSquad(doc, Rows(2, {}), kOpsToday).ok());
    EXPECT_TRUE(doc.season->squad(2).empty());
}

TEST(SaveSquad, SeasonGoalsStayWithThePlayerId) {
    Document doc = test::TeamsSeason();
    // A reference into the season, so the lookups after each save see the stored list and not a
    // copy.
    SquadList& squad = doc.season->squad(1);
    squad[1].seasonGoals = 7;  // E2
    squad[2].seasonGoals = 3;  // E3, removed below
    squad[4].seasonGoals = 4;  // E5, renamed below

    SaveSquadInput input;
    input.teamId = 1;
    input.rows = SquadRows(squad);
    input.rows[2] = {};
    // Only the name changes. The row and with it the id stay 5, so the four goals pass to the new
    // name.
    input.rows[4].name = "Neuer";
    input.rows[20] = {"Jung", 18, "21"};
    ASSERT_TRUE(SaveSquad(doc, input, kOpsToday).ok());

    // Sixteen players at the start, one removed and one added.
    ASSERT_EQ(squad.size(), 16u);
    EXPECT_EQ(PlayerByName(squad, "E2")->seasonGoals, 7);
    EXPECT_EQ(PlayerByName(squad, "Neuer")->seasonGoals, 4);
    EXPECT_EQ(PlayerByName(squad, "Jung")->seasonGoals, 0);
    EXPECT_EQ(PlayerByName(squad, "E3"), nullptr);

    // Row 3 filled again: a new player, not E3's goals.
    input.rows[2] = {"Späterer", 18, "3"};
    // E3's three goals went away with his entry in the first save, so row 3 has nothing left to
    // hand on.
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
    // Team 3 is one past the last of the two teams. Most of the others sit just outside a limit:
    // shirt 100 after 99, position 19 after 18, a name of 31 characters. A blank after the shirt
    // number is refused although one before it is accepted.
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
        // Control characters would forge rows in every list the name is shown in.
        {1, {"Kahn\tTorwart", 0, "1"}, "Hinweis", kCheckNamesText},
        {1, {"Kahn\nMüller", 0, "1"}, "Hinweis", kCheckNamesText},
        {1, {"Kahn\r", 0, "1"}, "Hinweis", kCheckNamesText},
        {1, {"\x1b[31mKahn", 0, "1"}, "Hinweis", kCheckNamesText},
        {1, {"Kahn\x7f", 0, "1"}, "Hinweis", kCheckNamesText},
        {1, {"Kahn\u0081", 0, "1"}, "Hinweis", kCheckNamesText},
        {1, {"\u009dKahn", 0, "1"}, "Hinweis", kCheckNamesText},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, because all cases share the same checks.
        SCOPED_TRACE(c.row.name + " / " + c.row.shirt);
        Document doc = test::SeasonWith({"A", "B"});
        test::PutSquad(doc, 1, "A", 3);
        // The valid row 1 comes before the bad row 9. If rows were stored while being checked,
        // "Gut" would be in the squad by the time of the refusal.
        const Outcome outcome = SaveSquad(doc, Rows(c.teamId, {{1, {"Gut", 0, "5"}}, {9, c.row}}), kOpsToday);
        ASSERT_FALSE(outcome.ok());
        EXPECT_EQ(*outcome.refusal, (Notice{c.caption, c.text, Icon::Exclamation}));
        // The three players from PutSquad must still be there, so the old squad may not be cleared
        // before the input has passed.
        EXPECT_EQ(doc.season->squad(1).size(), 3u);
        EXPECT_FALSE(doc.modified);
    }
}

TEST(SaveSquad, NameOfBlanksOnlyIsAnEmptyRow) {
    Document doc = test::SeasonWith({"A", "B"});
    // Whatever the row holds besides, it is skipped like an empty one.
    ASSERT_TRUE(SaveSquad(doc,
                          Rows(1, {{1, {"Gut", 0, "5"}}, {2, {"   ", 40, "x"}}, {3, {"\u00a0 ", 0, ""}}}),
                          kOpsToday)
                    .ok());
    // With a name, position 40 and shirt "x" would each be refused. The blank name is decided
    // first, and a no-break space counts as a blank too.
    ASSERT_EQ(doc.season->squad(1).size(), 1u);
    EXPECT_EQ(doc.season->squad(1)[0].name, "Gut");
}

// Eintracht (id 1) fielded rows 1..11 on day 1; row 11 has left the squad
// since, and E5 has a season goal.
Document WithEvents() {
    // Gives the three situations a question depends on: players with events, rows without any, and
    // row 11, which has events but no player.
    Document doc = test::TeamsSeason();
    MatchSide& home = doc.season->day(1)[0].homeSide;
    for (int i = 0; i < kLineupSlots; ++i)
        home.lineup[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i + 1);
    // The line-up keeps its 11, so the row still carries an event. Row 11 lies behind index 4, so
    // the next statement still reaches E5.
    std::erase_if(doc.season->squad(1), [](const PlayerEntry& p) { return p.playerId == 11; });
    doc.season->squad(1)[4].seasonGoals = 1;
    return doc;
}

// A question is due only when a row with events gets another name or none. Each case runs with
// both answers, since "Nein" must leave the document alone and "Ja" must save.
TEST(SaveSquad, AsksBeforeAPlayersEventsChangeHands) {
    struct Case {
        const char* what;
        int row;
        std::string name;
        std::optional<Notice> question;
    };
    // Rows 2, 3 and 5 are in the line-up, and E5 has a goal besides. Row 14 has a player but no
    // events, and row 20 has neither. The wording depends on the case: renamed, removed, or a free
    // row whose events a new player would take over.
    const Case cases[] = {
        {"renamed", 3, "E3x", RenamedPlayerQuestion("E3")},
        {"emptied", 5, "", RemovedPlayerQuestion("E5")},
        {"emptied with blanks", 2, "  ", RemovedPlayerQuestion("E2")},
        {"row of a removed player reused", 11, "Neuer", ReusedRowQuestion(11, "Neuer")},
        {"unchanged", 4, "E4", std::nullopt},
        {"player without events renamed", 14, "E14x", std::nullopt},
        {"new row", 20, "Jung", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool yes : {false, true}) {
            Document doc = WithEvents();
            SaveSquadInput input;
            input.teamId = 1;
            input.rows = SquadRows(doc.season->squad(1));
            input.rows[static_cast<std::size_t>(c.row - 1)].name = c.name;
            // Rows 11 and 20 read back with shirt "-1", which would be refused once they have a
            // name. For the unchanged row 4 it also shows that a new shirt alone raises no
            // question.
            input.rows[static_cast<std::size_t>(c.row - 1)].shirt = "9";
            std::vector<Notice> asked;
            const Outcome outcome = SaveSquad(
                doc, input,
                [&](const Notice& q) {
                    asked.push_back(q);
                    return yes;
                },
                kOpsToday);
            // Without a question the answer has no influence, so both runs must save.
            if (!c.question) {
                EXPECT_TRUE(asked.empty());
                EXPECT_TRUE(outcome.ok());
                continue;
            }
            // One changed row asks once; the size is checked before the first notice is read.
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0], *c.question);
            EXPECT_EQ(asked[0].caption, "Achtung");
            EXPECT_EQ(WasDeclined(outcome), !yes);
            // The document is marked as changed only after a yes, so a declined save has not
            // touched it.
            EXPECT_EQ(doc.modified, yes);
            // "Ja" keeps every record on the row: the line-up still names it.
            EXPECT_EQ(doc.season->day(1)[0].homeSide.lineup[static_cast<std::size_t>(c.row - 1)], c.row);
        }
    }
    EXPECT_EQ(RenamedPlayerQuestion("Müller").text,
              "Der Spieler Müller hat Einsätze oder Tore; sie gehen auf den neuen Namen über. Fortfahren?");
}

}  // namespace
}  // namespace rzk
