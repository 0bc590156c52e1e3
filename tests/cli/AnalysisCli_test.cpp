// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture generator of `apply` and the analysis views of `view`.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/CliTestSupport.h"
#include "cli/Ops.h"
#include "core/season/EnterResults.h"
#include "core/season/GenerateSchedule.h"
#include "core/season/OpsFixture.h"

namespace rzk::test {
namespace {

using nlohmann::json;

// Checks schedule generation and the analysis views on small hand-made seasons. The
// generate_schedule tests stay in memory: the helper looks an operation up by its "op" key, runs
// it with a fixed date, and the result is compared with the core function's or expected to be
// refused. The view tests go through the command line: the fixture saves a four-team season to a
// temporary file, and the calls read it back and are judged by exit status and output.
Outcome Apply(Document& doc, const json& op) {
    return cli::Operations().at(op.at("op").get<std::string>())(doc, op, kOpsToday);
}

TEST(GenerateScheduleOp, PlansTheSeasonAsTheDialogDoes) {
    Document byOp = SeasonWith({"A", "B", "C", "D", "E", "F"});
    ASSERT_TRUE(
        Apply(byOp, json::parse(R"({"op": "generate_schedule", "order": ["F", "E", "D", "C", "B", "A"],
        "seed": 17, "mirror": false})"))
            .ok());
    Document byCore = SeasonWith({"A", "B", "C", "D", "E", "F"});
    ASSERT_TRUE(GenerateSchedule(
                    byCore, {{"F", "E", "D", "C", "B", "A"}, 17, false}, [](const Notice&) { return true; },
                    kOpsToday)
                    .ok());
    // Six teams meeting twice need 2 * 5 = 10 days of three games.
    for (int d = 1; d <= 10; ++d) {
        ASSERT_EQ(byOp.season->day(d).size(), 3u);
        // Home and guest are packed into one number, so 3 against 5 becomes 305 and a swapped home
        // side (503) counts as a difference.
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(byOp.season->day(d)[i].homeTeam * 100 + byOp.season->day(d)[i].guestTeam,
                      byCore.season->day(d)[i].homeTeam * 100 + byCore.season->day(d)[i].guestTeam);
    }

    // Nulls and missing keys: the team list's order, not shuffled, mirrored.
    Document plain = SeasonWith({"A", "B", "C", "D", "E", "F"});
    ASSERT_TRUE(
        Apply(plain, json::parse(R"({"op": "generate_schedule", "order": null, "seed": null})")).ok());
    // With six teams the first half ends on day 5, so day 6 repeats day 1 with home and guest
    // exchanged.
    EXPECT_EQ(plain.season->day(6)[0].homeTeam, plain.season->day(1)[0].guestTeam);

    // Partly planned: the question counts as "Ja".
    Document partly = SeasonWith({"A", "B", "C", "D"});
    // A full day of four teams has two games; this one gets a single game, so a day planned anew
    // would show in its size.
    PutPairings(partly, 1, {{1, 2}});
    ASSERT_TRUE(Apply(partly, json::parse(R"({"op": "generate_schedule"})")).ok());
    EXPECT_EQ(partly.season->day(1).size(), 1u);
    // Day 6 is the last one for four teams (2 * 3), so the empty days were filled up to the end.
    EXPECT_FALSE(partly.season->day(6).empty());
}

TEST(GenerateScheduleOp, RefusalsAndUsageErrors) {
    Document doc = SeasonWith({"A", "B", "C"});
    // The list has the right length but names B twice and leaves C out. That is well-formed JSON,
    // so the season operation refuses it and nothing is thrown.
    const Outcome refused =
        Apply(doc, json::parse(R"({"op": "generate_schedule", "order": ["A", "B", "B"]})"));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.refusal->text, kCheckOrderText);
    // These have the wrong type or range, or an empty order, and must throw before the season
    // operation can answer with a refusal.
    for (const char* bad :
         {R"({"op": "generate_schedule", "order": "A"})", R"({"op": "generate_schedule", "order": []})",
          R"({"op": "generate_schedule", "order": [1, 2, 3]})", R"({"op": "generate_schedule", "seed": -1})",
          R"({"op": "generate_schedule", "seed": "17"})", R"({"op": "generate_schedule", "mirror": 1})"}) {
        EXPECT_THROW(Apply(doc, json::parse(bad)), cli::OpUsageError) << bad;
    }
    // The same document went through all the calls above, so one of them planning anything would
    // show here.
    EXPECT_TRUE(doc.season->day(1).empty());
}

// A: day 1 A-B 2:0, C-D 1:1; day 2 D-A 3:0, B-C 1:1; day 3 planned only.
class AnalysisViews : public ::testing::Test {
protected:
    // The test's name is part of the directory, which keeps the two tests of this fixture from
    // sharing a file.
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("rzk_analysis_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        // Ids follow the list, so Köln is 3 and stands for the C of the comment above. Its umlaut
        // has to survive the table file and the output.
        Document doc = SeasonWith({"A", "B", "Köln", "D"});
        PutPairings(doc, 1, {{1, 2}, {3, 4}});
        PutPairings(doc, 2, {{4, 1}, {2, 3}});
        PutPairings(doc, 3, {{1, 3}, {2, 4}});
        // The scores belong to the day's pairings by position: 2:0 is A-B, 1:1 is Köln-D.
        ASSERT_TRUE(EnterResults(doc, {1, {{"2", "0"}, {"1", "1"}}}, kOpsToday).ok());
        ASSERT_TRUE(EnterResults(doc, {2, {{"3", "0"}, {"1", "1"}}}, kOpsToday).ok());
        ASSERT_TRUE(SaveTableFile(file(), *doc.season));
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string file() const { return (dir_ / "t.rzk").string(); }
    json View(std::vector<std::string> args) {
        args.insert(args.begin(), {"view", file()});
        args.push_back("--json");
        const CallResult r = Call(args);
        EXPECT_EQ(r.status, 0) << r.err;
        // A failed EXPECT does not stop the test, so the output is parsed only after a successful
        // call.
        return r.status == 0 ? json::parse(r.out) : json();
    }
    std::filesystem::path dir_;
};

TEST_F(AnalysisViews, EveryViewAsJson) {
    const json after = View({"standings-after", "1"});
    EXPECT_EQ(after["10"], json::array({"1", "2", "3"}));
    ASSERT_EQ(after["rows"].size(), 4u);
    EXPECT_EQ(after["rows"][0], json::parse(R"({"11": "1.", "12": "A", "13": "1", "14": "1", "15": "0",
        "16": "1", "17": "0", "18": "0", "19": "2:0", "20": "2:0", "21": "•"})"));
    EXPECT_EQ(after["rows"][1]["12"], "Köln");
    EXPECT_EQ(after["rows"][2]["11"], "2.");  // D shares second place
    EXPECT_EQ(after["rows"][3]["21"], "•");   // after the first day nobody moved

    // A (2:0) and D (3:0) each won their home game, and D leads by the better goals. Away, A's 0:3
    // puts it below B's 0:2.
    const json home = View({"home-table"});
    EXPECT_EQ(home["rows"][0]["12"], "D");
    EXPECT_EQ(home["rows"][0]["19"], "3:0");
    const json away = View({"away-table"});
    EXPECT_EQ(away["rows"][3]["12"], "A");
    EXPECT_EQ(away["rows"][3]["15"], "1");

    // Rows are the home teams, columns the guests, both in table order. Köln (two draws, 2:2) and
    // A (a win and a defeat, 2:3) are level at two points for a win, so goals put Köln ahead. D
    // has been host only to A, which leaves its other cells blank.
    const json cross = View({"cross-table"});
    EXPECT_EQ(cross["9"], json::array({"D", "Köln", "A", "B"}));
    EXPECT_EQ(cross["rows"][0], json::parse(R"({"11": "D", "12": "", "13": "", "14": "3:0", "15": ""})"));
    EXPECT_EQ(cross["rows"][1]["12"], "1:1");

    // One row per day with results: A drops from first to third, Köln stays second. Day 3 is only
    // planned and adds no row.
    const json curve = View({"place-curve", "A", "Köln"});
    EXPECT_EQ(curve["9"], json::array({"A", "Köln"}));
    EXPECT_EQ(curve["rows"], json::parse(R"([{"11": "1.", "12": "1", "13": "2"},
                                              {"11": "2.", "12": "3", "13": "2"}])"));
}

TEST_F(AnalysisViews, RefusalsAndText) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* err;
    };
    // Status 3 is for well-formed calls the season cannot answer, such as day 4 without pairings
    // or an unknown team; status 2 is for a wrong number of arguments.
    const Case cases[] = {
        {{"view", file(), "standings-after", "4"}, 3, "Der 4. Spieltag ist nicht geplant."},
        {{"view", file(), "standings-after"}, 2, "erwartet TAG"},
        {{"view", file(), "place-curve", "A", "X"}, 3, "Die Mannschaft „X“ gibt es"},
        {{"view", file(), "place-curve"}, 2, ""},
        {{"view", file(), "cross-table", "1"}, 2, ""},
    };
    for (const Case& c : cases) {
        const CallResult r = Call(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.back() << ": " << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    const CallResult text = Call({"view", file(), "standings-after", "2"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Mannschaft"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Köln"), std::string::npos) << text.out;
}

}  // namespace
}  // namespace rzk::test
