// SPDX-License-Identifier: GPL-3.0-or-later
// From one season to the next: name, teams, squads, settings, refusals.
#include "core/data/Texts.h"
#include "core/season/NewSeason.h"

#include <gtest/gtest.h>

#include "core/season/EnterResults.h"
#include "core/season/NewTable.h"
#include "core/season/PlanMatchDay.h"
#include "core/season/Settings.h"
#include "core/teams/Squad.h"

namespace rzk {
namespace {

// Checks the step from one season to the next on a season built with the program's own operations.
// SetUp creates a six-team table, plans and scores day 1, saves a squad, applies settings and
// clears the modified mark. The tests then change that document where a case needs it, call the
// season functions and compare the season, header and menu with what should carry over or start
// anew. The order in SetUp matters: results need a planned day, and the squad needs the team ids
// that creating the table assigns.
const Date kToday{1, 7, 2027};

// A two-digit end year rolls over with the century, so 1999/00 becomes 2000/01. A name without a
// four-digit year stays as it is, and the five digits of 12345 do not count as one.
TEST(NextSeasonName, CountsTheYearOn) {
    const std::pair<const char*, const char*> cases[] = {
        {"Bundesliga 2026/27", "Bundesliga 2027/28"}, {"Liga 1999/00", "Liga 2000/01"},
        {"Saison 2026/2027", "Saison 2027/2028"},     {"Kreisliga 2026-27 Nord", "Kreisliga 2027-28 Nord"},
        {"Meisterschaft 2026", "Meisterschaft 2027"}, {"Liga ohne Jahr", "Liga ohne Jahr"},
        {"Spieltag 12345", "Spieltag 12345"},
    };
    for (auto [old, next] : cases) EXPECT_EQ(NextSeasonName(old), next) << old;
}

class NewSeasonTest : public ::testing::Test {
protected:
    // Shared by SetUp and the test body only. GoogleTest builds a new fixture object for each
    // test, so changes made in one test do not reach the next.
    Document doc;

    // Six teams, a played day with A ahead, squads for A and F, settings changed.
    void SetUp() override {
        // Ids follow entry order, A = 1 to F = 6. A failed ASSERT in SetUp keeps the test body
        // from running on a half-built season.
        ASSERT_TRUE(
            CreateTable(doc, {"Liga 2026/27", {"A", "B", "C", "D", "E", "F"}}, Date{1, 8, 2026}).ok());
        PlanDayInput plan;
        plan.dayText = "1";
        plan.rows = {{"A", "B", "", ""}, {"C", "D", "", ""}, {"E", "F", "", ""}};
        ASSERT_TRUE(PlanMatchDay(doc, plan, kToday).ok());
        // Results are matched to the planned rows by position: A beats B 3:0, C and D draw 1:1, F
        // wins 2:0 at E. A and F both win, and A leads on goal difference.
        ASSERT_TRUE(EnterResults(doc, {1, {{"3", "0"}, {"1", "1"}, {"0", "2"}}}, kToday).ok());
        SaveSquadInput squad;
        squad.teamId = 1;
        squad.rows[0] = {"Torwart Eins", 0, "1"};
        // Row 4 is filled while rows 1 to 3 stay empty. The stored squad then has two entries, and
        // the second keeps player id 5 from its row rather than its list position.
        squad.rows[4] = {"Stürmer Fünf", 15, "9"};
        ASSERT_TRUE(SaveSquad(doc, squad, kToday).ok());
        // Index 1 is the list position of the player with id 5. The goals must differ from 0, or
        // the later check that they are reset would prove nothing.
        doc.season->squad(1)[1].seasonGoals = 7;
        SettingsInput settings{1, 0, 2, 1, 1, 0x0000FF, 0xFFFFFF};
        ASSERT_TRUE(ApplySettings(doc, settings, kToday).ok());
        // Face and size differ from a new table's Times New Roman 15, so a header rebuilt from
        // defaults would fail the comparison.
        doc.season->header.fontFace = "DejaVu Sans";
        doc.season->header.fontSize = 18;
        // The operations above may mark the document as changed. With the mark cleared, a true
        // value later comes from the call under test.
        doc.modified = false;
    }
};

// Played days count only when every pairing has its result; a season with all
// its days played asks nothing.
TEST_F(NewSeasonTest, AnUnfinishedSeasonIsAskedAbout) {
    // Turns a missing question into an empty string, so both outcomes can be compared as text.
    const auto question = [this] {
        const auto q = UnfinishedSeasonQuestion(*doc.season);
        return q ? q->text : std::string();
    };
    // Six teams over two rounds play 2 * 5 = 10 days, and only day 1 has its results.
    EXPECT_EQ(
        question(),
        "Die Saison ist noch nicht abgeschlossen (1 von 10 Spieltagen). Trotzdem eine neue Saison beginnen?");
    EXPECT_EQ(UnfinishedSeasonQuestion(*doc.season)->caption, kWarningCaption);
    for (int d = 2; d <= 10; ++d) {
        doc.season->day(d) = doc.season->day(1);
        // Only the guest goals go back to -1, the mark for not entered. Half a result leaves day
        // 10 unfinished, so 9 of 10 days count.
        if (d == 10) doc.season->day(d)[2].guestGoals = -1;  // one result still missing
    }
    EXPECT_NE(question().find("(9 von 10 "), std::string::npos) << question();
    doc.season->day(10)[2].guestGoals = 1;
    EXPECT_EQ(question(), "");
}

TEST_F(NewSeasonTest, ZonesOfTheSettingsArePreselected) {
    // Promoted mode: one promoted at the top, one relegated at the bottom.
    const std::vector<std::string> leaving = LeavingByZones(*doc.season);
    // ASSERT, because front and back on an empty list would be undefined.
    ASSERT_EQ(leaving.size(), 2u);
    EXPECT_EQ(leaving.front(), doc.season->teams.front().name);
    EXPECT_EQ(leaving.back(), doc.season->teams.back().name);
}

TEST_F(NewSeasonTest, StayingTeamsKeepOrderAndSquadsEverythingElseStartsAnew) {
    // Both are copies, taken before the call changes the season held by the document.
    const TeamList old = doc.season->teams;  // standings order: A, F, C/D, ...
    const TableHeader oldHeader = doc.season->header;
    doc.season->competition.corrections = {{1, -3, "Lizenzverstoß", 0}};
    // Four rounds differ from the two behind the fixture's ten days, so the check below shows that
    // the value was carried over.
    doc.season->competition.rounds = 4;
    ASSERT_TRUE(NewSeason(doc, {"Liga 2027/28", {"B", "C"}, {"G", "H"}}, kToday).ok());
    const LeagueTable& t = *doc.season;
    EXPECT_TRUE(t.competition.corrections.empty());  // this season's deductions stay with it
    EXPECT_EQ(t.competition.rounds, 4);

    std::vector<std::string> expected;
    // The expected list keeps the old order without B and C, then adds the new teams in the order
    // given.
    for (const TeamEntry& team : old)
        if (team.name != "B" && team.name != "C") expected.push_back(team.name);
    expected.push_back("G");
    expected.push_back("H");
    ASSERT_EQ(t.teams.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TeamEntry& team = t.teams[i];
        EXPECT_EQ(team.name, expected[i]);
        // Ids are dealt out again by position. F, entered sixth but second in the standings, goes
        // from id 6 to id 2.
        EXPECT_EQ(team.id, static_cast<int>(i) + 1);
        EXPECT_EQ(team.games, 0);
        EXPECT_EQ(team.plusPoints, 0);
        EXPECT_EQ(team.place, 1);
        EXPECT_EQ(team.trend, 1);
    }
    // A's squad moved with it to its new id, goals back to 0.
    const int a = static_cast<int>(std::find_if(t.teams.begin(), t.teams.end(),
                                                [](const TeamEntry& e) { return e.name == "A"; }) -
                                   t.teams.begin()) +
                  1;
    ASSERT_EQ(t.squad(a).size(), 2u);
    EXPECT_EQ(t.squad(a)[1].name, "Stürmer Fünf");
    EXPECT_EQ(t.squad(a)[1].playerId, 5);
    EXPECT_EQ(t.squad(a)[1].position, 15);
    EXPECT_EQ(t.squad(a)[1].shirt, 9);
    EXPECT_EQ(t.squad(a)[1].teamId, a);
    EXPECT_EQ(t.squad(a)[1].seasonGoals, 0);
    // Counts the filled squads over all slots, so a copy left under an old id would show.
    int squads = 0;
    for (const SquadList& s : t.squads) squads += s.empty() ? 0 : 1;
    EXPECT_EQ(squads, 1);

    for (const MatchDayList& day : t.days) EXPECT_TRUE(day.empty());
    const TableHeader& h = t.header;
    EXPECT_EQ(h.tableName, "Liga 2027/28");
    EXPECT_EQ(h.created, "1.7.2027");
    EXPECT_EQ(h.changed, "1.7.2027");
    EXPECT_EQ(h.currentDay, 0);
    // Value-initialising the type gives an array of zeros, whatever its length.
    EXPECT_EQ(h.resultsFlag, decltype(h.resultsFlag){});
    // Every setting as before.
    TableHeader carried = oldHeader;
    // Name and dates were checked above and are taken over here. The whole-header comparison then
    // covers the remaining fields.
    carried.tableName = h.tableName;
    carried.created = h.created;
    carried.changed = h.changed;
    carried.currentDay = 0;
    carried.resultsFlag.fill(0);
    carried.menuState.fill(0);
    EXPECT_EQ(h, carried);

    EXPECT_TRUE(doc.modified);
    EXPECT_TRUE(doc.untitled);
    EXPECT_TRUE(doc.menu.isEnabled(cmd::PlanDay));
    EXPECT_TRUE(doc.menu.isEnabled(cmd::Lineup));  // the squads came along
    // No day is planned yet, so there is nothing to enter results for.
    EXPECT_FALSE(doc.menu.isEnabled(cmd::EnterResults));
}

// Last season's awards and withdrawals were about its own games; its rules stay.
TEST_F(NewSeasonTest, AwardsAndWithdrawalsStayWithTheOldSeason) {
    Competition& c = doc.season->competition;
    c.awardGoals = {2, 0};
    c.awarded.push_back({1, 1, 2, 0, 3, "Nichtantreten"});
    c.withdrawals.push_back({6, 2, WithdrawalRule::Award});
    // With nobody leaving or joining, team changes cannot be why the awards and withdrawals are
    // gone.
    ASSERT_TRUE(NewSeason(doc, {"Liga 2027/28", {}, {}}, kToday).ok());
    const Competition& next = doc.season->competition;
    EXPECT_TRUE(next.awarded.empty());
    EXPECT_TRUE(next.withdrawals.empty());
    EXPECT_EQ(next.awardGoals, (std::array<int, 2>{2, 0}));
}

TEST_F(NewSeasonTest, RefusesWhatCannotMakeASeason) {
    // The cases share one document, so each refusal must leave the season equal to this copy.
    const LeagueTable before = *doc.season;
    // Leaving teams must exist, and joining names must clash neither with the table nor with each
    // other, as the second G does. Five of six leaving would keep one team, below the minimum of
    // two. The name with a tab is called the 7th because all six old teams stay ahead of it.
    const std::pair<NewSeasonInput, std::string> cases[] = {
        {{"", {}, {}}, kNoTableNameText},
        {{"Liga", {"X"}, {}}, "Die Mannschaft „X“ gibt es in der Tabelle nicht!"},
        {{"Liga", {}, {"A"}}, "Die Mannschaft „A“ ist schon in der Tabelle!"},
        {{"Liga", {"A"}, {"G", "G"}}, "Die Mannschaft „G“ ist schon in der Tabelle!"},
        {{"Liga", {"A", "B", "C", "D", "E"}, {}}, kTeamCountText},
        {{"Liga", {}, {"G\tH", "I"}},
         "Der Name der 7. Mannschaft enthält Steuerzeichen (etwa Zeilenumbruch oder Tabulator)!"},
    };
    for (const auto& [input, text] : cases) {
        const Outcome outcome = NewSeason(doc, input, kToday);
        ASSERT_FALSE(outcome.ok()) << text;
        EXPECT_EQ(outcome.refusal->text, text);
        EXPECT_EQ(outcome.refusal->caption, "Fehler");
        EXPECT_EQ(*doc.season, before);
    }
}

TEST_F(NewSeasonTest, QualificationPlacesShrinkWithTheLeague) {
    doc.season->header.leaderTitle = 0;
    // In a league of six, four places from the 2nd on fill places 2 to 5. Once A and B leave, only
    // 4 - 2 + 1 = 3 remain.
    doc.season->header.uefaCount = 4;
    doc.season->header.uefaFirstPlace = 2;
    doc.season->header.promoted = 0;
    doc.season->header.relegated = 3;
    ASSERT_TRUE(NewSeason(doc, {"Klein", {"A", "B"}, {}}, kToday).ok());
    EXPECT_EQ(doc.season->header.uefaCount, 3);  // places 2..4 of four teams
    EXPECT_EQ(doc.season->header.relegated, 3);
}

}  // namespace
}  // namespace rzk
