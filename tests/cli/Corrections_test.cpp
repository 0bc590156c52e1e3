// SPDX-License-Identifier: GPL-3.0-or-later
// The league's point corrections on the command line: carried by `show
// --json` and `import`, made and removed by their ops, counted by every
// standings from their day on.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "cli/CliTestSupport.h"
#include "cli/SeasonJson.h"
#include "core/data/SeasonFixtures.h"
#include "core/data/TableFile.h"

namespace rzk::test {
namespace {

using nlohmann::json;

// Follows point corrections from the season's data through JSON and back, and then through
// `apply`, `view`, `show` and `export`. The first test works on a table in memory; the others use
// CorrectionsCli, whose Apply writes out.rzk and whose View reads that same file, so Apply has to
// come first. League supplies a season in which a deduction changes the leader, and Correct builds
// the operation for a single correction.
TEST(CorrectionsJson, AppearOnlyWhenSetAndReadBack) {
    LeagueTable table;
    table.teams = {MakeTeam(1, "A"), MakeTeam(2, "B")};
    EXPECT_FALSE(json::parse(cli::FormatJson(cli::SeasonToJson(table))).contains("corrections"));

    // The fields are team id, points, reason and the day from which the correction counts. The day
    // is 0 for one that holds from the start.
    table.competition.corrections = {{2, -12, "Insolvenz", 0}, {1, 3, "", 4}};
    json own = json::parse(cli::FormatJson(cli::SeasonToJson(table)));
    EXPECT_EQ(own["corrections"],
              json::parse(R"([{"team": 2, "points": -12, "reason": "Insolvenz", "from_day": 0},
                              {"team": 1, "points": 3, "reason": "", "from_day": 4}])"));
    const LeagueTable back = cli::SeasonFromJson(own);
    EXPECT_EQ(back.competition.corrections, table.competition.corrections);
    // Equal encoded bytes show that the rest of the season also survived the way through JSON, not
    // just the corrections.
    EXPECT_EQ(EncodeTable(back), EncodeTable(table));

    // Each entry breaks one rule: an unknown team, zero points, points just below -99, a reason
    // one character over the 60 allowed, a character the file cannot store, a day out of range,
    // and a missing key. Range and missing-key errors have to name the field with its index, as in
    // corrections[0].points.
    const struct {
        json entry;
        const char* text;
    } refusals[] = {
        {{{"team", 3}, {"points", -1}, {"reason", ""}, {"from_day", 0}}, "Diese Mannschaft gibt es"},
        {{{"team", 1}, {"points", 0}, {"reason", ""}, {"from_day", 0}}, "darf nicht 0 sein"},
        {{{"team", 1}, {"points", -100}, {"reason", ""}, {"from_day", 0}}, "„corrections[0].points“"},
        {{{"team", 1}, {"points", 2}, {"reason", std::string(61, 'x')}, {"from_day", 0}}, "zu lang"},
        {{{"team", 1}, {"points", 2}, {"reason", "Ω"}, {"from_day", 0}}, "nicht gespeichert"},
        {{{"team", 1}, {"points", 2}, {"reason", ""}, {"from_day", 79}}, "„corrections[0].from_day“"},
        {{{"team", 1}, {"points", 2}, {"reason", ""}}, "„corrections[0].from_day“ fehlt"},
    };
    for (const auto& r : refusals) {
        // The list is replaced by the one bad entry while the rest of `own` stays valid, so the
        // refusal can come from that entry alone.
        own["corrections"] = json::array({r.entry});
        try {
            cli::SeasonFromJson(own);
            // Reached when the bad entry was accepted without an exception.
            ADD_FAILURE() << r.entry.dump();
        } catch (const cli::SeasonJsonError& e) {
            EXPECT_NE(std::string(e.what()).find(r.text), std::string::npos) << e.what();
        }
    }
}

class CorrectionsCli : public CliFiles {
protected:
    // Without `in` the operations have to create the table themselves. The result is written to
    // out.rzk each time, which is the file View reads.
    CallResult Apply(const json& ops, const std::string& in = "") {
        WriteText(Path("ops.json"), ops.dump());
        std::vector<std::string> args{"apply"};
        if (!in.empty()) args.push_back(Path(in));
        args.insert(args.end(),
                    {"--ops", Path("ops.json"), "--out", Path("out.rzk"), "--today", "18.12.2026"});
        return Call(args);
    }
    // `what` holds the view's name and its arguments, for example standings-after and 2; they go
    // between the file and --json.
    json View(const std::vector<std::string>& what) {
        std::vector<std::string> args{"view", Path("out.rzk")};
        args.insert(args.end(), what.begin(), what.end());
        args.push_back("--json");
        const CallResult r = Call(args);
        EXPECT_EQ(r.status, 0) << r.err;
        return json::parse(r.out);
    }
};

json Correct(const char* team, int points, const char* reason, int day) {
    return {
        {"op", "correct_points"}, {"team", team}, {"points", points}, {"reason", reason}, {"from_day", day}};
}

// Three points a win. After day 1 A leads with 3; after day 2 A has 6, B 3,
// C and D 1. Four points taken from A on day 2 put B first.
json League() {
    // With the corrections, A has 3 + 3 - 4 = 2 points after day 2, B has 3, C has 1 and D has 1 -
    // 12 = -11. The order is therefore B, A, C, D.
    return json::array(
        {{{"op", "new_table"}, {"name", "Liga"}, {"teams", {"A", "B", "C", "D"}}, {"points_per_win", 3}},
         {{"op", "plan_day"},
          {"day", 1},
          {"pairings", {{{"home", "A"}, {"guest", "B"}}, {{"home", "C"}, {"guest", "D"}}}}},
         {{"op", "plan_day"},
          {"day", 2},
          {"pairings", {{{"home", "A"}, {"guest", "C"}}, {{"home", "B"}, {"guest", "D"}}}}},
         {{"op", "enter_results"}, {"day", 1}, {"results", {{2, 0}, {1, 1}}}},
         {{"op", "enter_results"}, {"day", 2}, {"results", {{1, 0}, {2, 0}}}},
         Correct("A", -4, "Lizenzverstoß", 2),
         Correct("D", -12, "Insolvenz", 0)});
}

TEST_F(CorrectionsCli, ADeductionMovesATeamDownInEveryStandingsFromItsDay) {
    ASSERT_EQ(Apply(League()).status, 0);
    const CallResult shown = Call({"show", Path("out.rzk")});
    ASSERT_EQ(shown.status, 0) << shown.err;
    // A star follows the name of a team with a correction, and the footnotes under the table
    // explain it. B has none and so carries no star.
    EXPECT_NE(shown.out.find("1.  B "), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("2.  A *"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("4.  D *"), std::string::npos) << shown.out;
    EXPECT_NE(
        shown.out.find("\n* A: 4 Punkte abgezogen (Lizenzverstoß)\n* D: 12 Punkte abgezogen (Insolvenz)\n"),
        std::string::npos)
        << shown.out;

    // The final table and the table after the last day agree, in the window's
    // order and in the export of both.
    const json after2 = View({"standings-after", "2"});
    // In these rows "12" holds the team name and "20" the points, while "32" beside the rows holds
    // the footnotes. A's points are 6 - 4 = 2, D's 1 - 12 = -11.
    EXPECT_EQ(after2["rows"][0]["12"], "B");
    EXPECT_EQ(after2["rows"][1]["12"], "A *");
    EXPECT_EQ(after2["rows"][1]["20"], "2");
    EXPECT_EQ(after2["rows"][3]["20"], "-11");
    EXPECT_EQ(after2["32"],
              json({"* A: 4 Punkte abgezogen (Lizenzverstoß)", "* D: 12 Punkte abgezogen (Insolvenz)"}));
    ASSERT_EQ(Call({"export", Path("out.rzk"), "--format", "json", "--what", "standings,standings-after:2",
                    "--out", Path("t.json")})
                  .status,
              0);
    const json items = json::parse(ReadText(Path("t.json"))).at("items");
    // The items come in the order given to --what, so this compares the final table with the one
    // after day 2, the last day that has results.
    EXPECT_EQ(items[0].at("table").at("rows"), items[1].at("table").at("rows"));
    EXPECT_EQ(items[0].at("table").at("footnotes"), after2["32"]);

    // Before its day the deduction does not count: A leads after day 1.
    const json after1 = View({"standings-after", "1"});
    EXPECT_EQ(after1["rows"][0]["12"], "A");
    EXPECT_EQ(after1["rows"][0]["20"], "3");
    // D's correction counts from day 0 and is already listed, while A's starts on day 2 and must
    // not show up here, neither in the points nor as a footnote.
    EXPECT_EQ(after1["32"], json({"* D: 12 Punkte abgezogen (Insolvenz)"}));

    // Removed, A is first again.
    std::filesystem::rename(Path("out.rzk"), Path("before.rzk"));
    ASSERT_EQ(
        Apply(json::array({{{"op", "remove_correction"}, {"team", "A"}, {"index", 1}}}), "before.rzk").status,
        0);
    // Without the deduction A is back at 6 points against B's 3.
    EXPECT_EQ(View({"standings-after", "2"})["rows"][0]["12"], "A");
}

TEST_F(CorrectionsCli, ADeductionBeforeTheFirstGameShowsNegativePoints) {
    // No day is planned, so the deduction is all that separates the two teams. The table is made
    // without points_per_win, and its points appear as a pair, here -12:0.
    ASSERT_EQ(Apply(json::array({{{"op", "new_table"}, {"name", "Liga"}, {"teams", {"A", "B"}}},
                                 Correct("B", -12, "", 0)}))
                  .status,
              0);
    const CallResult shown = Call({"show", Path("out.rzk")});
    EXPECT_NE(shown.out.find("2.  B *"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("-12:0"), std::string::npos) << shown.out;
    // The line break straight after "abgezogen" means that no brackets for a reason may follow.
    EXPECT_NE(shown.out.find("\n* B: 12 Punkte abgezogen\n"), std::string::npos) << shown.out;
}

TEST_F(CorrectionsCli, RefusesWhatTheSeasonCannotHold) {
    // Four teams meeting twice need 2 * 3 = 6 days. That is why day 7 is refused below with the
    // range 0 to 6.
    json base = json::array({{{"op", "new_table"}, {"name", "Liga"}, {"teams", {"A", "B", "C", "D"}}}});
    const struct {
        json op;
        const char* text;
    } refusals[] = {
        {Correct("E", -1, "", 0), "Diese Mannschaft gibt es in der Tabelle nicht!"},
        {Correct("A", 0, "", 0), "Die Punktkorrektur muss zwischen -99 und 99 liegen und darf nicht 0 sein!"},
        {Correct("A", 100, "", 0), "Die Punktkorrektur muss zwischen -99 und 99 liegen"},
        {Correct("A", 3, "", 7), "Der Spieltag der Punktkorrektur muss zwischen 0 und 6 liegen!"},
        {Correct("A", 3, "", -1), "zwischen 0 und 6"},
        {Correct("A", 3, "Verstoß gegen § 12 – 𝄞", 1), "Die Begründung enthält Zeichen"},
        {{{"op", "remove_correction"}, {"team", "A"}, {"index", 1}}, "Diese Punktkorrektur gibt es nicht!"},
    };
    // Each case gets its own copy of `base`, so the table is created validly and the last
    // operation is the one refused. Status 3 marks a refusal by the season's rules, not a
    // malformed call.
    for (const auto& r : refusals) {
        json ops = base;
        ops.push_back(r.op);
        const CallResult result = Apply(ops);
        EXPECT_EQ(result.status, 3) << r.op.dump();
        EXPECT_NE(result.err.find(r.text), std::string::npos) << result.err;
    }
    json ops = base;
    // 61 characters is one more than allowed. The temporary string lives until the end of the
    // statement, and Correct has copied its text into the JSON by then.
    ops.push_back(Correct("A", 3, std::string(61, 'x').c_str(), 1));
    EXPECT_NE(Apply(ops).err.find("höchstens 60 Zeichen"), std::string::npos);
}

}  // namespace
}  // namespace rzk::test
