// SPDX-License-Identifier: GPL-3.0-or-later
// The squad, line-up and substitutes operations of `apply`, called by name.

#include <gtest/gtest.h>

#include "cli/Ops.h"
#include "core/data/Lookups.h"
#include "core/data/Texts.h"
#include "core/season/ManipulateTable.h"
#include "core/teams/LineUp.h"
#include "core/report/MatchReport.h"
#include "core/teams/Squad.h"
#include "core/teams/TeamsFixture.h"

namespace rzk::cli {
namespace {

using nlohmann::json;
using test::kOpsToday;

// Handlers are looked up under the operation's own name and get the whole object, so a test goes
// through the same table as a named call. The date is the fixed kOpsToday, which keeps the results
// independent of the clock. A handler has two ways to say no: an Outcome whose ok() is false and
// whose refusal carries the text, or a thrown OpUsageError.
Outcome Apply(Document& doc, const json& op) {
    return Operations().at(op.at("op").get<std::string>())(doc, op, kOpsToday);
}

// Numbers the names and gives each player the same number as shirt: Players("E", 12, 5) yields E12
// to E16 with the shirts "12" to "16". Shirts are text here because a JSON number in that field is
// a usage error, as badShirt shows further down.
json Players(const std::string& prefix, int first, int count) {
    json list = json::array();
    for (int n = first; n < first + count; ++n)
        list.push_back({{"name", prefix + std::to_string(n)}, {"shirt", std::to_string(n)}});
    return list;
}

// Day and team names are fixed, so the pairing number alone tells apart the two matches of equal
// names in TeamsSeason. It counts from 1: pairing 2 is day(1)[1].
json PairingOp(const char* name, int pairing, json home, json guest) {
    return {{"op", name},
            {"day", 1},
            {"home", "Eintracht"},
            {"guest", "Borussia"},
            {"pairing", pairing},
            {"home_players", home},
            {"guest_players", guest}};
}

// Renaming keeps the ids, so the pairings show the new names; nothing renamed
// is no change, a refusal renames none.
TEST(TeamsOps, RenameTeams) {
    Document doc = test::SeasonWith({"Eintracht", "Borussia", "Hertha", "Union"});
    test::PutPairings(doc, 1, {{1, 2}});
    struct Case {
        const char* what;
        json names;
        std::string refusal;
    } refused[] = {
        {"unknown team",
         {{"Fortuna", "X"}},
         "Die Mannschaft \u201EFortuna\u201C gibt es in der Tabelle nicht!"},
        {"name taken",
         {{"Eintracht", "Borussia"}},
         "Die Mannschaft \u201EBorussia\u201C ist schon in der Tabelle!"},
        {"empty name", {{"Hertha", "Union X"}, {"Union", ""}}, "Der Name der 4. Mannschaft fehlt!"},
    };
    // The cases share one document and nothing resets it, so a name changed by a refused case
    // would still be there for the next.
    for (const Case& c : refused) {
        const Outcome o = Apply(doc, {{"op", "rename_teams"}, {"names", c.names}});
        ASSERT_FALSE(o.ok()) << c.what;
        EXPECT_EQ(o.refusal->text, c.refusal) << c.what;
        // Hertha is the team to watch because of the last case: its own new name is acceptable,
        // and the operation fails on Union's empty one. A handler that renamed while still
        // checking would leave "Union X" here.
        EXPECT_EQ(doc.season->teams[2].name, "Hertha") << c.what;
    }
    // Renaming a team to its own name is accepted but must not mark the document. This has to run
    // before the swap, which does set the flag.
    EXPECT_TRUE(Apply(doc, {{"op", "rename_teams"}, {"names", {{"Hertha", "Hertha"}}}}).ok());
    EXPECT_FALSE(doc.modified);
    // Two names swapped in one step.
    ASSERT_TRUE(Apply(doc, {{"op", "rename_teams"},
                            {"names", {{"Eintracht", "Borussia"}, {"Borussia", "Eintracht"}}}})
                    .ok());
    EXPECT_TRUE(doc.modified);
    // The pairing still holds ids 1 and 2; the names behind them have changed places. The swap is
    // allowed although both new names are in the table at the start, because each is given up in
    // the same step. In the refused case Borussia keeps its name.
    EXPECT_EQ(TeamNameById(doc.season->teams, doc.season->day(1)[0].homeTeam), "Borussia");
    EXPECT_EQ(TeamNameById(doc.season->teams, doc.season->day(1)[0].guestTeam), "Eintracht");
    // An array in place of the name object is a malformed call, so it throws where the cases above
    // return a refusal.
    EXPECT_THROW(Apply(doc, {{"op", "rename_teams"}, {"names", json::array()}}), OpUsageError);
}

TEST(TeamsOps, SquadLineUpAndSubstitutes) {
    Document doc = test::TeamsSeason();
    // Stored before the operation to prove that a squad row updates the player in its slot and
    // does not wipe his season goals.
    doc.season->squad(2)[0].seasonGoals = 4;
    // The place in the list decides the id: Babbel is the third row and gets playerId 3, although
    // the null row between leaves no entry and the squad has two players. His shirt " 3" is read
    // as 3 despite the blank.
    ASSERT_TRUE(Apply(doc, json::parse(R"({"op": "squad", "team": "Borussia", "rows": [
        {"name": "Kahn", "position": "Torwart", "shirt": "1"}, null,
        {"name": "Babbel", "shirt": " 3"}]})"))
                    .ok());
    const SquadList& squad = doc.season->squad(2);
    ASSERT_EQ(squad.size(), 2u);
    EXPECT_EQ(squad[0].position, 0);
    EXPECT_EQ(squad[0].seasonGoals, 4);
    EXPECT_EQ(squad[1].playerId, 3);
    EXPECT_EQ(squad[1].position, 18);
    EXPECT_EQ(squad[1].shirt, 3);

    // The two-player squad is replaced by one of sixteen, enough for the eleven in the line-up and
    // the five on the bench named below.
    test::PutSquad(doc, 2, "B", 16);
    json home = Players("E", 1, 11);
    home[4] = {{"name", "E5"}};  // no shirt: an empty field
    ASSERT_TRUE(Apply(doc, PairingOp("lineup", 2, home, Players("B", 1, 11))).ok());
    // Taken once and read again after the substitutes operation, so both operations must write
    // into this entry in place.
    const MatchEntry& m = doc.season->day(1)[1];
    EXPECT_EQ(m.homeSide.lineup[4], 5);
    // A missing shirt is stored as -1 while the player's id 5 is kept. In the line-up itself 0
    // marks an empty slot, as the untouched first pairing shows.
    EXPECT_EQ(m.homeSide.shirts[4], -1);
    EXPECT_EQ(m.guestSide.lineup[0], 1);
    EXPECT_EQ(doc.season->day(1)[0].homeSide.lineup[0], 0);

    // Has to follow the line-up: without one the same operation is refused with kLineUpFirstText,
    // as the next test shows for pairing 1.
    ASSERT_TRUE(Apply(doc, PairingOp("substitutes", 2, Players("E", 12, 5), Players("B", 12, 5))).ok());
    EXPECT_EQ(m.guestSide.bench[4], 16);
    EXPECT_TRUE(doc.menu.isEnabled(151));
    EXPECT_TRUE(doc.menu.isEnabled(142));
}

TEST(TeamsOps, RefusalsAndUsageErrors) {
    Document doc = test::TeamsSeason();
    struct Case {
        json op;
        const char* text;
    };
    // E1 stands in the first and the fourth slot, with a different shirt each time, so the
    // repeated name is what has to be noticed.
    json twice = Players("E", 1, 11);
    twice[3] = {{"name", "E1"}, {"shirt", "4"}};
    const Case refused[] = {
        {json::parse(R"({"op": "squad", "team": "Zeta", "rows": []})"), kUnknownTeamText},
        {json::parse(R"({"op": "squad", "team": "Borussia", "rows": [{"name": "Kahn", "shirt": "-5"}]})"),
         kCheckShirtsText},
        {json::parse(R"({"op": "squad", "team": "Borussia", "rows": [{"name": "Kahn"}]})"), kCheckShirtsText},
        {PairingOp("lineup", 1, twice, Players("B", 1, 11)), kCheckLineUpText},
        {PairingOp("lineup", 3, Players("E", 1, 11), Players("B", 1, 11)), "Die 3. Spielpaarung"},
        {PairingOp("substitutes", 1, Players("E", 12, 5), Players("B", 12, 5)), kLineUpFirstText},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.op.dump());
        const Outcome outcome = Apply(doc, c.op);
        ASSERT_FALSE(outcome.ok());
        // Searches for a fragment, since an entry such as "Die 3. Spielpaarung" is just a part of
        // the message.
        EXPECT_NE(outcome.refusal->text.find(c.text), std::string::npos) << outcome.refusal->text;
    }
    // One check after the loop is enough: the cases ran on the same document, and a flag set by
    // one of them would still be set.
    EXPECT_FALSE(doc.modified);

    json tooFew = PairingOp("lineup", 1, Players("E", 1, 10), Players("B", 1, 11));
    json badShirt = PairingOp("lineup", 1, Players("E", 1, 11), Players("B", 1, 11));
    badShirt["home_players"][0]["shirt"] = 1;
    // These calls are malformed, whatever the season holds, and throw. Null rows are accepted in a
    // squad, so the list of 31 nulls fails by its number of rows alone.
    const json usage[] = {
        json::parse(R"({"op": "squad", "rows": []})"),
        json::parse(R"({"op": "squad", "team": "Borussia", "rows": {}})"),
        json::parse(R"({"op": "squad", "team": "Borussia", "rows": [{"shirt": "1"}]})"),
        json::parse(R"({"op": "squad", "team": "Borussia", "rows": [{"name": "K", "position": "Keeper"}]})"),
        json{{"op", "squad"}, {"team", "Borussia"}, {"rows", json(std::vector<json>(31, nullptr))}},
        tooFew,
        badShirt,
        json::parse(R"({"op": "substitutes", "day": 1, "home": "Eintracht", "guest": "Borussia"})"),
    };
    for (const json& op : usage) EXPECT_THROW(Apply(doc, op), OpUsageError) << op.dump();
}

// A whole match in one operation: nothing stored while a part is refused,
// parts left out keep what is stored.
TEST(TeamsOps, MatchReportWritesTheWholeMatchOrNothing) {
    Document doc = test::TeamsSeason();
    MatchEntry& match = doc.season->day(1)[1];
    // The stored result of 1:0 calls for one goal, and the goals list below has to agree with it.
    match.homeGoals = 1;
    match.guestGoals = 0;
    json op = {
        {"op", "match_report"},
        {"day", 1},
        {"home", "Eintracht"},
        {"guest", "Borussia"},
        {"pairing", 2},
        {"home_players", Players("E", 1, 11)},
        {"guest_players", Players("B", 1, 11)},
        {"home_bench", json::array({{{"name", "E12"}, {"shirt", "12"}}, nullptr, nullptr, nullptr, nullptr})},
        {"home_substitutions", json::array({{{"off", "E9"}, {"on", "E12"}}, nullptr})},
        {"guest_cards", "4gr"},
        {"spectators", 23000}};
    op["goals"] = json::array({{{"minute", "30"},
                                {"scorer", "Müller"},
                                {"team", "home"},
                                {"home_score", "1"},
                                {"guest_score", "0"}}});
    // Line-ups, bench and cards in this operation are fine; the scorer Müller is what gets it
    // refused. The empty line-up afterwards shows that the good parts were not written ahead of
    // the bad one.
    const Outcome refused = Apply(doc, op);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.refusal->text, kCheckScorersText);
    EXPECT_EQ(match.homeSide.lineup[0], 0);
    EXPECT_FALSE(doc.modified);

    op["goals"][0]["scorer"] = "B3";
    // The team names the scorer's side, not the side that gains the goal. B3 plays for the guests
    // while the score becomes 1:0, hence the own-goal mark and the id 3.
    op["goals"][0]["team"] = "guest";  // into his own goal
    ASSERT_TRUE(Apply(doc, op).ok());
    EXPECT_EQ(match.homeSide.lineup[10], 11);
    EXPECT_EQ(match.homeSide.bench[0], 12);
    // E12 is on the bench only through this same operation, so the substitution has to be resolved
    // against the new bench and not the stored one.
    EXPECT_EQ(match.homeSide.playersOn[0], 12);
    EXPECT_EQ(match.guestSide.cautions[3], 3);
    EXPECT_EQ(match.scorer[0], 3);
    EXPECT_EQ(match.ownGoal[0], 1);
    EXPECT_EQ(match.spectators, 23000);
    EXPECT_EQ(doc.season->day(1)[0].homeSide.lineup[0], 0);  // the other pairing of equal names

    // A part given as null is cleared, and a part left out is kept: spectators fall back to -1,
    // while cards and goals from the previous call stay.
    ASSERT_TRUE(Apply(doc, {{"op", "match_report"},
                            {"day", 1},
                            {"home", "Eintracht"},
                            {"guest", "Borussia"},
                            {"pairing", 2},
                            {"spectators", nullptr}})
                    .ok());
    EXPECT_EQ(match.spectators, -1);
    EXPECT_EQ(match.guestSide.cautions[3], 3);
    EXPECT_EQ(match.scorer[0], 3);
}

}  // namespace
}  // namespace rzk::cli
