// SPDX-License-Identifier: GPL-3.0-or-later
// `rasenchronist view`: the call itself and the match-day view.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/CliTestSupport.h"
#include "core/data/TableFile.h"
#include "core/season/OpsFixture.h"

namespace rzk::test {
namespace {

// Gives each test a saved season of four teams with match day 2 planned and day 1 left open. The
// first match has a 3:0 result and no tips, the second a home tip and no result, so filled and
// empty fields both appear.
class ViewCall : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests running side by side do not overwrite each
        // other's file.
        dir_ = std::filesystem::temp_directory_path() /
               ("rzk_view_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        Document doc = SeasonWith({"A", "B", "Köln", "D"});
        PutPairings(doc, 2, {{1, 2}, {3, 4}});
        doc.season->day(2)[0].homeGoals = 3;
        doc.season->day(2)[0].guestGoals = 0;
        doc.season->day(2)[1].homeTip = 1;
        ASSERT_TRUE(SaveTableFile(file(), *doc.season));
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string file() const { return (dir_ / "t.rzk").string(); }
    std::filesystem::path dir_;
};

TEST_F(ViewCall, MatchDayAsJsonKeyedByControlNumbers) {
    const CallResult r = Call({"view", file(), "matchday", "2", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["10"], nlohmann::json::array({"2"}));
    ASSERT_EQ(j["rows"].size(), 2u);
    // Compares the whole object, so an extra or missing key fails as well. The dashes stand for
    // tips not given; the second row shows "1" there because its home tip is set.
    EXPECT_EQ(
        j["rows"][0],
        nlohmann::json::parse(
            R"({"51": "1.", "11": "A", "12": "B", "61": "3", "62": "0", "31": "-------", "32": "-------"})"));
    EXPECT_EQ(j["rows"][1]["11"], "Köln");
    EXPECT_EQ(j["rows"][1]["31"], "1");
}

// Köln has four characters but five bytes. Padding by bytes would put D one column to the left of
// B.
TEST_F(ViewCall, TextAlignsRowsByCharacters) {
    const CallResult r = Call({"view", file(), "matchday", "2"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("1.  A               B"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("2.  Köln            D"), std::string::npos) << r.out;
}

TEST_F(ViewCall, ALeagueOfOddSizeNamesItsRestingTeamOnce) {
    Document doc = SeasonWith({"A", "B", "C", "D", "E"});
    // Five teams leave one over: E is in neither pairing. The season replaces the file saved by
    // SetUp.
    PutPairings(doc, 1, {{1, 2}, {3, 4}});
    ASSERT_TRUE(SaveTableFile(file(), *doc.season));
    const CallResult r = Call({"view", file(), "matchday", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\nspielfrei: E\n"), std::string::npos) << r.out;
    // The search is case-sensitive, so this rules out a second mention with a capital letter
    // beside the line found above.
    EXPECT_EQ(r.out.find("Spielfrei"), std::string::npos) << r.out;
}

TEST_F(ViewCall, RefusalsAndUsage) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* err;
    };
    // The status tells the kinds of failure apart: 3 for a day that cannot be shown, 2 for a call
    // of the wrong form, 1 for a file that cannot be read.
    const Case cases[] = {
        {{"view", file(), "matchday", "1"}, 3, "Der 1. Spieltag ist nicht geplant."},
        {{"view", file(), "matchday", "x"}, 3, "„x“ ist kein Spieltag"},
        {{"view", file(), "matchday"}, 2, "erwartet TAG"},
        {{"view", file(), "matchday", "2", "3"}, 2, "erwartet TAG"},
        {{"view", file(), "unbekannt"}, 2, "Unbekannte Ansicht „unbekannt“."},
        {{"view", (dir_ / "fehlt").string(), "matchday", "2"},
         1,
         "kann nicht gelesen werden: Die Datei gibt es nicht."},
    };
    for (const Case& c : cases) {
        const CallResult r = Call(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.back() << ": " << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    const CallResult help = Call({"view", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("matchday TAG"), std::string::npos);
}

}  // namespace
}  // namespace rzk::test
