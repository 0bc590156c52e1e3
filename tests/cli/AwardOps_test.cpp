// SPDX-License-Identifier: GPL-3.0-or-later
// award_result and withdraw_team on the command line: carried by `show --json`
// and `import` byte for byte, taken back by null goals.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/CliTestSupport.h"

namespace rzk::test {
namespace {

using nlohmann::json;

// Runs `apply`, `show --json` and `import` in-process on one shared list of operations and checks
// how a result awarded by the league and a withdrawn team come through. The member `season` builds
// a table from nothing, Apply turns operations into a table file, and Show reads such a file back
// as JSON. Each test applies `season` first, since the later steps take the file a.rzk as their
// input.
class AwardCli : public CliFiles {
protected:
    // An empty `in` leaves the input file out of the call, so the operations have to start with
    // new_table. ops.json is overwritten by each call, while the table goes to `out`, so an
    // earlier result stays usable as the input of a later call.
    CallResult Apply(const json& ops, const std::string& in, const std::string& out) {
        WriteText(Path("ops.json"), ops.dump());
        std::vector<std::string> args{"apply"};
        if (!in.empty()) args.push_back(Path(in));
        args.insert(args.end(), {"--ops", Path("ops.json"), "--out", Path(out), "--today", "16.12.2026"});
        return Call(args);
    }
    json Show(const std::string& file) {
        const CallResult r = Call({"show", Path(file), "--json"});
        EXPECT_EQ(r.status, 0) << r.err;
        return json::parse(r.out);
    }
    json season =
        json::array({{{"op", "new_table"}, {"name", "Liga"}, {"teams", {"A", "B", "C", "D"}}},
                     {{"op", "plan_day"},
                      {"day", 1},
                      {"pairings", {{{"home", "A"}, {"guest", "B"}}, {{"home", "C"}, {"guest", "D"}}}}},
                     {{"op", "enter_results"}, {"day", 1}, {"results", {{1, 1}, {2, 0}}}},
                     {{"op", "award_result"},
                      {"day", 1},
                      {"home", "A"},
                      {"guest", "B"},
                      {"home_goals", 0},
                      {"guest_goals", 3},
                      {"reason", "Einsatz eines gesperrten Spielers"}},
                     {{"op", "withdraw_team"}, {"team", "D"}, {"day", 1}, {"rule", "annul"}}});
};

TEST_F(AwardCli, ShowJsonCarriesBothAndImportWritesTheSameBytes) {
    const CallResult applied = Apply(season, "", "a.rzk");
    ASSERT_EQ(applied.status, 0) << applied.err;
    const json shown = Show("a.rzk");
    EXPECT_EQ(shown["days"][0]["pairings"][0]["awarded"],
              json({{"home_goals", 0}, {"guest_goals", 3}, {"reason", "Einsatz eines gesperrten Spielers"}}));
    EXPECT_EQ(shown["days"][0]["pairings"][0]["home_goals"], 1) << "the played result stays";
    EXPECT_FALSE(shown["days"][0]["pairings"][1].contains("awarded"));
    EXPECT_EQ(shown["withdrawn"], json::parse(R"([{"team": 4, "day": 1, "rule": "annul"}])"));
    // The list follows the standings, not the order of entry: the award turns A's 1:1 into a 0:3,
    // which puts B first. D, entered as the fourth team, has id 4 in "withdrawn" and stands last
    // with place 0.
    EXPECT_EQ(shown["teams"][0]["name"], "B");
    EXPECT_EQ(shown["teams"][3]["place"], 0);

    WriteText(Path("a.json"), shown.dump());
    ASSERT_EQ(Call({"import", Path("a.json"), "--out", Path("b.rzk")}).status, 0);
    // Comparing bytes also catches a loss that the JSON does not show.
    EXPECT_EQ(ReadBytes(Path("b.rzk")), ReadBytes(Path("a.rzk")));
}

TEST_F(AwardCli, NullGoalsTakeTheAwardBackAndABadRuleIsAUsageError) {
    ASSERT_EQ(Apply(season, "", "a.rzk").status, 0);
    // home_goals is null and guest_goals is left out; that is enough to take the award back.
    const json takeBack = json::array(
        {{{"op", "award_result"}, {"day", 1}, {"home", "A"}, {"guest", "B"}, {"home_goals", nullptr}}});
    ASSERT_EQ(Apply(takeBack, "a.rzk", "b.rzk").status, 0);
    const json shown = Show("b.rzk");
    EXPECT_FALSE(shown["days"][0]["pairings"][0].contains("awarded"));

    const json badRule =
        json::array({{{"op", "withdraw_team"}, {"team", "A"}, {"day", 2}, {"rule", "gone"}}});
    // Starts again from a.rzk, not from b.rzk, so taking back the award has no influence on this
    // refusal.
    const CallResult refused = Apply(badRule, "a.rzk", "c.rzk");
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.err.find("„rule“ muss „annul“ oder „award“ sein."), std::string::npos) << refused.err;
}

}  // namespace
}  // namespace rzk::test
