// SPDX-License-Identifier: GPL-3.0-or-later
// The views of the scorer lists and the two charts, through the view call.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/CliTestSupport.h"
#include "core/scorers/ScorersFixture.h"

namespace rzk::test {
namespace {

using nlohmann::json;

// Saves one small season to t.rzk before each test and reads it only through the `view` command.
// The tests share its figures: Köln, Bonn and Aachen are teams 1 to 3, day 1 is left unplanned,
// day 2 has the same pairing twice and day 3 has one match.
class ScorerViews : public CliFiles {
protected:
    void SetUp() override {
        CliFiles::SetUp();
        Document doc = SeasonWith({"Köln", "Bonn", "Aachen"});
        LeagueTable& t = *doc.season;
        t.header.tableName = "Liga";
        t.header.currentDay = 2;
        // The numbers are season totals set by hand. They are independent of the goals entered
        // below: Alt has 3 here but scores only once in the matches.
        AddPlayers(t, 1, {{"Müller", 3}, {"Jung", 1}});
        AddPlayers(t, 2, {{"Alt", 3}});
        // Day 2 holds Köln - Bonn twice; the second has the goals.
        PutMatch(t, 2, 1, 2, {});
        // The side is the one that gets the goal. The second entry counts for the guests but is an
        // own goal by player 1 of the home team, Müller. The third has no minute.
        PutMatch(t, 2, 1, 2, {{Home, 1, false, 10}, {Guest, 1, true, 20}, {Home, 2}});
        t.day(2)[0].spectators = 30000;
        t.day(2)[1].spectators = 50001;
        PutMatch(t, 3, 2, 3, {{Home, 1, false, 90}});
        ASSERT_TRUE(SaveTableFile(Path("t.rzk"), t));
    }
    // `args` is a copy, since the command and file go in front and the JSON switch at the end. A
    // failed call gives a null value, so its output is not parsed.
    json View(std::vector<std::string> args) {
        args.insert(args.begin(), {"view", Path("t.rzk")});
        args.push_back("--json");
        const CallResult r = Call(args);
        EXPECT_EQ(r.status, 0) << r.err;
        return r.status == 0 ? json::parse(r.out) : json();
    }
};

// Equal goals share a rank, the next counts the players before it.
TEST_F(ScorerViews, Rankings) {
    // Alt and Müller share first place with 3 goals, and Jung is third, not second, because two
    // players are ahead of him. Alt is listed before Müller although Müller was added first.
    EXPECT_EQ(View({"scorers-season"}), json::parse(R"({"9": "Liga", "rows": [
        {"51": "1.", "11": "3", "12": "Alt", "13": "Bonn"},
        {"51": "1.", "11": "3", "12": "Müller", "13": "Köln"},
        {"51": "3.", "11": "1", "12": "Jung", "13": "Köln"}]})"));
    // Müller has 1 goal and not 2, since his own goal is left out. Field 10 lists the days that
    // have matches.
    EXPECT_EQ(View({"scorers-day", "2"}), json::parse(R"({"9": "Liga", "10": ["2", "3"], "rows": [
        {"51": "1.", "11": "1", "12": "Jung", "13": "Köln"},
        {"51": "1.", "11": "1", "12": "Müller", "13": "Köln"}]})"));
    EXPECT_EQ(View({"scorers-day", "3"})["rows"], json::parse(R"([
        {"51": "1.", "11": "1", "12": "Alt", "13": "Bonn"}])"));
}

TEST_F(ScorerViews, MatchByPlaceAndEveryGoalSlot) {
    // The day has this pairing twice, so the names alone are not enough; place 2 is the match with
    // the goals.
    const json j = View({"scorers-match", "2", "Köln", "Bonn", "--pairing", "2"});
    EXPECT_EQ(j["36"], "2");
    EXPECT_EQ(j["37"], "Köln");
    EXPECT_EQ(j["38"], "Bonn");
    EXPECT_EQ(j["39"], "2");
    EXPECT_EQ(j["40"], "1");
    // The view has a row for each of the 20 slots, used or not; an unused row shows just its
    // number.
    ASSERT_EQ(j["rows"].size(), 20u);
    EXPECT_EQ(j["rows"][0],
              json::parse(R"({"51": "1.", "11": "1", "12": "0", "13": "Müller", "14": "", "15": "10"})"));
    // The score moves from 1:0 to 1:1, yet the name stands in field 13 with the home scorers,
    // because Müller plays for the home team.
    EXPECT_EQ(
        j["rows"][1],
        json::parse(
            R"j({"51": "2.", "11": "1", "12": "1", "13": "Müller (ET)", "14": "", "15": "20"})j"));  // an own
                                                                                                     // goal
    EXPECT_EQ(j["rows"][2],
              json::parse(R"({"51": "3.", "11": "2", "12": "1", "13": "Jung", "14": "", "15": ""})"));
    EXPECT_EQ(j["rows"][19],
              json::parse(R"({"51": "20.", "11": "", "12": "", "13": "", "14": "", "15": ""})"));
    // The pairing by its number, as export names it, and the scorers by their old name.
    EXPECT_EQ(View({"scorers-match", "2", "2"}), j);
    EXPECT_EQ(View({"scorers"}), View({"scorers-season"}));

    const CallResult text = Call({"view", Path("t.rzk"), "scorers-match", "3", "Bonn", "Aachen"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Spieler des Heimteams"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("1.   1    0    Alt"), std::string::npos) << text.out;
}

TEST_F(ScorerViews, Charts) {
    const json goals = View({"goal-chart"});
    EXPECT_EQ(goals["11"], "Liga");
    EXPECT_EQ(goals["12"], "2");
    EXPECT_EQ(goals["13"], "2");
    EXPECT_EQ(goals["17"], "10");
    // One point for each minute from 0 to 90.
    ASSERT_EQ(goals["points"].size(), 91u);
    EXPECT_EQ(goals["points"][0], json::parse("[0, 0]"));
    // Each minute is 6 units wide, so minute 10 lies at 60. One goal is 20 units high, and
    // negative values point upwards.
    EXPECT_EQ(goals["points"][10], json::parse("[60, -20]"));
    // Again one goal, Alt's in the 90th minute. The height is the count for that minute and not a
    // running sum, which would include Müller's goal from minute 10.
    EXPECT_EQ(goals["points"][90], json::parse("[540, -20]"));

    // Three teams, one resting each day: six match days; day 2 sums 80001 spectators.
    const json people = View({"spectator-chart"});
    EXPECT_EQ(people["13"], "20000");
    // The top of the scale is 100000. Day 2 with 80001 spectators reaches 160 of 200 units, and
    // every day is 90 units wide, so its point is at 180.
    EXPECT_EQ(people["17"], "100000");
    EXPECT_EQ(people["18"], "0.");
    EXPECT_EQ(people["19"], "1.");
    EXPECT_EQ(people["21"], "3.");
    EXPECT_EQ(people["24"], "6.");
    EXPECT_EQ(people["points"],
              json::parse("[[0, 0], [90, 0], [180, -160], [270, 0], [360, 0], [450, 0], [540, 0]]"));
}

TEST_F(ScorerViews, Refusals) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* err;
    };
    // Status 2 is for arguments that do not suit the view, status 3 for values it cannot read or
    // find in the table. A pairing that occurs twice is refused without --pairing, and home and
    // guest may not be swapped.
    const Case cases[] = {
        {{"scorers-day", "1"}, 3, "Der 1. Spieltag ist nicht geplant."},
        {{"scorers-match", "2", "Köln", "Bonn"}, 3, "gibt es am 2. Spieltag mehrmals"},
        {{"scorers-match", "2", "Bonn", "Köln"}, 3, "gibt es am 2. Spieltag nicht"},
        {{"scorers-match", "2", "Köln", "Bonn", "--pairing", "3"}, 3, "Die 3. Spielpaarung"},
        {{"scorers-match", "2", "Köln", "Bonn", "--pairing", "x"}, 3, "„x“ ist keine Nummer"},
        {{"scorers-match", "2", "Köln"}, 2, "erwartet TAG PAARUNG oder TAG HEIM GAST [--pairing N]."},
        {{"scorers-match", "2", "3"}, 3, "„3“ ist keine Spielpaarung des 2. Spieltages (1 bis 2)."},
        {{"scorers-match", "2", "2", "--pairing", "2"}, 2, "--pairing gilt nicht"},
        {{"scorers-season", "2"}, 2, "erwartet keine Argumente"},
        {{"goal-chart", "--pairing", "1"}, 2, "--pairing gilt nicht"},
    };
    for (const Case& c : cases) {
        // No --json here. The arguments follow the file as a user would type them, and the message
        // is looked for in the error output.
        std::vector<std::string> args{"view", Path("t.rzk")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CallResult r = Call(args);
        EXPECT_EQ(r.status, c.status) << c.args.front() << ": " << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace rzk::test
