// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/NewTable.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/data/Cp1252.h"
#include "core/data/Lookups.h"
#include "core/data/MenuState.h"
#include "core/data/SeasonLength.h"

namespace rzk {
namespace {

// Checks how a new table is created: its defaults, its limits, and its effect on the document and
// the menu. Each test calls CreateTable on a document with a name, a list of teams and, where a
// case needs it, a number of rounds. An accepted call fills the season, marks it modified and
// untitled and sets the menu, even over a season already open. A refused call must return the
// exact message and leave the document closed and unmodified.
const Date kToday{5, 3, 1996};

// Numbering from 1 keeps the names distinct and lets a test derive a name from its index. With n =
// 0 the list is empty, which CreateTable accepts.
std::vector<std::string> Teams(int n) {
    std::vector<std::string> teams;
    for (int i = 1; i <= n; ++i) teams.push_back("Team " + std::to_string(i));
    return teams;
}

TEST(CreateTable, EighteenTeamsGetEveryDefault) {
    Document doc;
    ASSERT_TRUE(CreateTable(doc, {"Bundesliga 95/96", Teams(18)}, kToday).ok());
    ASSERT_TRUE(doc.isOpen());
    const LeagueTable& t = *doc.season;
    const TableHeader& h = t.header;
    EXPECT_EQ(h.tableName, "Bundesliga 95/96");
    EXPECT_EQ(h.created, "5.3.1996");
    EXPECT_EQ(h.changed, "5.3.1996");
    EXPECT_EQ(h.currentDay, 0);
    EXPECT_TRUE(std::all_of(h.resultsFlag.begin(), h.resultsFlag.end(), [](auto f) { return f == 0; }));
    EXPECT_EQ(h.leaderTitle, 0);
    EXPECT_EQ(h.uefaCount, 4);
    EXPECT_EQ(h.uefaFirstPlace, 2);
    EXPECT_EQ(h.promoted, 0);
    EXPECT_EQ(h.relegated, 3);
    EXPECT_EQ(h.fontFace, "Times New Roman");
    EXPECT_EQ(h.fontSize, 15);
    EXPECT_EQ(h.textColour, 0u);
    EXPECT_EQ(h.backgroundColour, 0x00FF00u);
    EXPECT_EQ(h.scorerSource, 0);
    EXPECT_TRUE(std::all_of(h.menuState.begin(), h.menuState.end(), [](auto b) { return b == 0; }));

    // ASSERT, because the loop below indexes 18 entries and must not run on a shorter list.
    ASSERT_EQ(t.teams.size(), 18u);
    for (int i = 0; i < 18; ++i) {
        const TeamEntry& team = t.teams[static_cast<std::size_t>(i)];
        EXPECT_EQ(team.id, i + 1);
        EXPECT_EQ(team.name, "Team " + std::to_string(i + 1));
        EXPECT_EQ(team.place, 1);
        EXPECT_EQ(team.trend, 1);
        // All counters start at 0, and their sum is checked in one go. Place and trend are left
        // out because they start at 1.
        EXPECT_EQ(team.plusPoints + team.minusPoints + team.goalsScored + team.goalsConceded + team.games +
                      team.homeGames + team.awayGames + team.wins + team.draws + team.losses,
                  0);
    }
    // An even league plays one day fewer than it has teams in each round: 2 * 17 = 34.
    EXPECT_EQ(SeasonDays(t), 34);
    for (const auto& day : t.days) EXPECT_TRUE(day.empty());
    for (const auto& squad : t.squads) EXPECT_TRUE(squad.empty());
}

TEST(CreateTable, QualificationDefaultsDependOnEightTeams) {
    struct Case {
        int teams;
        int uefa;
        int relegated;
    };
    // Six teams get no qualification or relegation places, eight get 4 and 3. An empty list is
    // valid too, although a single team is refused, and 40 is the upper limit.
    for (const Case c : {Case{0, 0, 0}, Case{6, 0, 0}, Case{8, 4, 3}, Case{40, 4, 3}}) {
        Document doc;
        ASSERT_TRUE(CreateTable(doc, {"Liga", Teams(c.teams)}, kToday).ok()) << c.teams;
        EXPECT_EQ(doc.season->teams.size(), static_cast<std::size_t>(c.teams));
        EXPECT_EQ(doc.season->header.uefaCount, c.uefa) << c.teams;
        EXPECT_EQ(doc.season->header.relegated, c.relegated) << c.teams;
    }
}

// Ids are 1 to 4 in entry order. Looking up Bayern gives 3, not 1, so the first entry cannot be
// reached by name.
TEST(CreateTable, EqualNamesAreKeptAndTheLaterOneIsFound) {
    Document doc;
    ASSERT_TRUE(CreateTable(doc, {"Liga", {"Bayern", "Köln", "Bayern", "Schalke"}}, kToday).ok());
    EXPECT_EQ(doc.season->teams[1].name, "Köln");
    EXPECT_EQ(TeamIdByName(doc.season->teams, "Bayern"), 3);
}

TEST(CreateTable, RefusesBadInputAndLeavesTheDocumentAlone) {
    const std::string countMessage = "Bitte geben Sie 2 bis 40 Mannschaften ein!";
    struct Case {
        const char* what;
        NewTableInput input;
        std::string text;
    };
    // The cases sit just outside the limits: 31 characters against 30, 41 teams against 40, 0 and
    // 5 rounds against 1 to 4. An odd league needs as many days per round as it has teams, so 27
    // teams over 3 rounds need 81 days, more than 78. Blanks count as an empty name, including the
    // no-break space U+00A0. A lone lead byte such as C3 is invalid UTF-8 and gets the same
    // message as a character outside Windows-1252.
    const std::vector<Case> cases{
        {"empty name", {"", Teams(4)}, "Es muß zumindest der Tabellenname angegeben werden!"},
        {"31 characters",
         {std::string(31, 'x'), Teams(4)},
         "Der Tabellenname darf höchstens 30 Zeichen lang sein!"},
        {"not in Windows-1252",
         {"Liga \u4e2d", Teams(4)},
         "Der Tabellenname enthält Zeichen, die in der Tabellendatei nicht gespeichert werden können!"},
        {"one team", {"Liga", Teams(1)}, countMessage},
        {"41 teams", {"Liga", Teams(41)}, countMessage},
        {"42 teams", {"Liga", Teams(42)}, countMessage},
        {"no rounds", {"Liga", Teams(4), 0}, "Die Anzahl der Runden muss zwischen 1 und 4 liegen!"},
        {"five rounds", {"Liga", Teams(4), 5}, "Die Anzahl der Runden muss zwischen 1 und 4 liegen!"},
        {"over 78 days",
         {"Liga", Teams(27), 3},
         "Mit 27 Mannschaften und 3 Runden hätte die Saison mehr als 78 Spieltage!"},
        {"empty team", {"Liga", {"A", ""}}, "Der Name der 2. Mannschaft fehlt!"},
        {"long team",
         {"Liga", {std::string(31, 'y'), "B"}},
         "Der Name der 1. Mannschaft darf höchstens 30 Zeichen lang sein!"},
        {"team not storable",
         {"Liga", {"A", "B", "C", "\xF0\x9F\x98\x80"}},
         "Der Name der 4. Mannschaft enthält Zeichen, die in der Tabellendatei nicht gespeichert "
         "werden können!"},
        {"blanks only", {"  \u00A0 ", Teams(4)}, "Es muß zumindest der Tabellenname angegeben werden!"},
        {"line feed",
         {"Liga\nErstelldatum: 1.1.2000", Teams(4)},
         "Der Tabellenname enthält Steuerzeichen (etwa Zeilenumbruch oder Tabulator)!"},
        {"blank team", {"Liga", {"A", "   "}}, "Der Name der 2. Mannschaft fehlt!"},
        {"team with tab",
         {"Liga", {"A\tB", "C"}},
         "Der Name der 1. Mannschaft enthält Steuerzeichen (etwa Zeilenumbruch oder Tabulator)!"},
        {"team with escape",
         {"Liga", {"A", "\x1b[2J"}},
         "Der Name der 2. Mannschaft enthält Steuerzeichen (etwa Zeilenumbruch oder Tabulator)!"},
        {"invalid UTF-8",
         {"Liga", {"A", "\xC3"}},
         "Der Name der 2. Mannschaft enthält Zeichen, die in der Tabellendatei nicht gespeichert "
         "werden können!"},
    };
    for (const Case& c : cases) {
        // A new document for each case, so a season wrongly created by one cannot affect the next.
        Document doc;
        // Copied first, because a refusal must leave the menu unchanged as well.
        const MenuState menuBefore = doc.menu;
        const Outcome out = CreateTable(doc, c.input, kToday);
        // Stops here if the input was accepted, since the lines below read the refusal.
        ASSERT_FALSE(out.ok()) << c.what;
        EXPECT_EQ(out.refusal->caption, "Fehler") << c.what;
        EXPECT_EQ(out.refusal->text, c.text) << c.what;
        EXPECT_EQ(out.refusal->icon, Icon::Exclamation) << c.what;
        EXPECT_FALSE(doc.isOpen()) << c.what;
        EXPECT_FALSE(doc.modified) << c.what;
        EXPECT_EQ(doc.menu, menuBefore) << c.what;
    }
}

TEST(CreateTable, AcceptsThirtyCharactersAndUmlauts) {
    Document doc;
    const std::string name = "Fußball-Oberliga Südwest 1996!";  // 30 characters, more bytes
    // Guards the test's own data: the name must sit exactly on the limit. In UTF-8 it takes 32
    // bytes, because ß and ü need two each, so a limit counted in bytes would refuse it.
    ASSERT_EQ(Utf8Length(name), 30);
    EXPECT_TRUE(CreateTable(doc, {name, {"Mönchengladbach", std::string(30, 'z')}}, kToday).ok());
}

TEST(CreateTable, MarksTheSeasonUntitledModifiedAndEnablesItsCommands) {
    Document doc;
    // Set to false so that the check below shows CreateTable setting it.
    doc.untitled = false;
    ASSERT_TRUE(CreateTable(doc, {"Liga", Teams(2)}, kToday).ok());
    EXPECT_TRUE(doc.modified);
    EXPECT_TRUE(doc.untitled);

    // The expected menu is the reset state plus the commands that follow a new table. Comparing
    // with it also finds commands that were enabled but should not be.
    MenuState expected;
    ResetMenu(expected);
    expected.enable(followup::NewTable);
    for (int c : kRecordedCommands) {
        // These four numbers are left out of the comparison, so this test says nothing about them.
        if (c >= 1151 && c <= 1154) continue;
        EXPECT_EQ(doc.menu.isEnabled(c), expected.isEnabled(c)) << c;
    }
    // Written out as numbers, independent of the followup list. If that list changes, the loop
    // above changes with it, but these two loops fail.
    for (int c : {113, 114, 116, 121, 131, 132, 143, 166, 167}) EXPECT_TRUE(doc.menu.isEnabled(c)) << c;
    for (int c : {122, 123, 141, 142, 151, 161, 1621, 1622, 1623, 163, 164, 165, 168})
        EXPECT_FALSE(doc.menu.isEnabled(c)) << c;
}

TEST(CreateTable, ReplacesAnOpenSeasonAndNumbersFromOneAgain) {
    Document doc;
    ASSERT_TRUE(CreateTable(doc, {"Erste", Teams(4)}, kToday).ok());
    // Leaves a match, a player and an enabled command in the first season, so anything carried
    // into the second one shows up below.
    doc.season->day(1).emplace_back();
    doc.season->squad(1).emplace_back();
    doc.menu.enable(cmd::EnterResults);
    doc.untitled = false;

    // A different date shows that the creation date is set again and not kept from the first
    // table.
    const Date later{1, 8, 1996};
    ASSERT_TRUE(CreateTable(doc, {"Zweite", {"X", "Y"}}, later).ok());
    const LeagueTable& t = *doc.season;
    EXPECT_EQ(t.header.tableName, "Zweite");
    EXPECT_EQ(t.header.created, "1.8.1996");
    EXPECT_EQ(t.header.changed, "1.8.1996");
    ASSERT_EQ(t.teams.size(), 2u);
    // Numbering restarts at 1 and does not go on from the four teams before.
    EXPECT_EQ(t.teams[0].id, 1);
    EXPECT_EQ(t.teams[1].id, 2);
    EXPECT_TRUE(t.day(1).empty());
    EXPECT_TRUE(t.squad(1).empty());
    EXPECT_TRUE(doc.untitled);
    EXPECT_FALSE(doc.menu.isEnabled(cmd::EnterResults));  // the old season's commands are gone
}

}  // namespace
}  // namespace rzk
