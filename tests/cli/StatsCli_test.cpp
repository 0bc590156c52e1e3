// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics on the command line: the spectators operation and the
// general, remaining and qualification views.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/CliTestSupport.h"
#include "cli/Ops.h"
#include "core/data/Texts.h"
#include "core/season/EnterResults.h"
#include "core/stats/EnterAttendance.h"
#include "core/stats/StatsFixture.h"

namespace rzk::test {
namespace {

using nlohmann::json;

// Finds the operation by its "op" entry and hands it the whole object, as it reads its other keys
// itself. A refusal comes back in the Outcome, a malformed object as an exception; the test below
// relies on that difference.
Outcome Apply(Document& doc, const json& op) {
    return cli::Operations().at(op.at("op").get<std::string>())(doc, op, kOpsToday);
}

TEST(StatsOps, SpectatorsTakeNumbersNullAndTexts) {
    Document doc = SeasonOf(6);
    PutPairings(doc, 3, {{1, 2}, {3, 4}, {5, 6}});
    // One entry per pairing, in the order of the day. Null means no number and is stored as -1,
    // and a text is read as a number even with a leading blank.
    ASSERT_TRUE(
        Apply(doc, json::parse(R"({"op": "spectators", "day": 3, "spectators": [25000, null, " 12"]})"))
            .ok());
    // A reference into the document, so the check after the refused operations sees the current
    // values and not a copy from before them.
    const MatchDayList& day = doc.season->day(3);
    EXPECT_EQ(day[0].spectators, 25000);
    EXPECT_EQ(day[1].spectators, -1);
    EXPECT_EQ(day[2].spectators, 12);
    EXPECT_TRUE(doc.menu.isEnabled(165));

    struct Case {
        const char* op;
        const char* text;
    };
    // The list must be as long as the day has pairings, here 3, and a day without pairings is
    // refused even when the list is empty.
    const Case refused[] = {
        {R"({"op": "spectators", "day": 3, "spectators": [1, "12a", null]})", kCheckSpectatorsText},
        {R"({"op": "spectators", "day": 3, "spectators": [-5, null, null]})", kCheckSpectatorsText},
        {R"({"op": "spectators", "day": 3, "spectators": [1000000, null, null]})", kCheckSpectatorsText},
        {R"({"op": "spectators", "day": 3, "spectators": [1, 2]})", kCheckSpectatorsText},
        {R"({"op": "spectators", "day": 4, "spectators": []})", kDayNotPlannedText},
        {R"({"op": "spectators", "day": -7, "spectators": []})", kDayNotPlannedText},
    };
    for (const Case& c : refused) {
        const Outcome outcome = Apply(doc, json::parse(c.op));
        ASSERT_FALSE(outcome.ok()) << c.op;
        EXPECT_EQ(outcome.refusal->text, c.text) << c.op;
    }
    // The first refused operation began with a valid 1 for this match. That 25000 is still there
    // shows that an operation with one bad entry changes nothing.
    EXPECT_EQ(day[0].spectators, 25000);

    // A missing key or a wrong JSON type throws instead of being refused. The text "12a" above is
    // a refusal, while 1.5 and true are usage errors.
    for (const char* op : {R"({"op": "spectators", "spectators": []})", R"({"op": "spectators", "day": 3})",
                           R"({"op": "spectators", "day": "3", "spectators": []})",
                           R"({"op": "spectators", "day": 3, "spectators": {}})",
                           R"({"op": "spectators", "day": 3, "spectators": [1.5, null, null]})",
                           R"({"op": "spectators", "day": 3, "spectators": [true, null, null]})"})
        EXPECT_THROW(Apply(doc, json::parse(op)), cli::OpUsageError) << op;
}

class StatsViews : public CliFiles {
protected:
    // 4 teams, days 1 and 2 played, day 1 watched and tipped.
    void SetUp() override {
        CliFiles::SetUp();
        Document doc = NewTableOf(4);
        // The match at index k of day d ends d + k to 1, so the four results are 1:1, 2:1, 2:1 and
        // 3:1.
        PlayRoundRobin(doc, 2, [](int d, int k) { return std::pair{d + k, 1}; });
        doc.season->day(1)[0].spectators = 12345678;
        doc.season->day(1)[1].spectators = 1;
        // The tip 1:1 is the actual result of this match, which makes the share of right tips 100
        // percent.
        doc.season->day(1)[0].homeTip = 1;
        doc.season->day(1)[0].guestTip = 1;
        order_.clear();
        // Taken after the matches were played, as the views list teams in the order in which the
        // table is saved.
        for (const TeamEntry& t : doc.season->teams) order_.push_back(t.name);
        ASSERT_TRUE(SaveTableFile(Path("t.rzk"), *doc.season));
    }
    json View(std::vector<std::string> args) {
        args.insert(args.begin(), {"view", Path("t.rzk")});
        args.push_back("--json");
        const CallResult r = Call(args);
        EXPECT_EQ(r.status, 0) << r.err;
        // If the call failed and printed no JSON, parse throws and the test ends here.
        return json::parse(r.out);
    }
    std::vector<std::string> order_;
};

TEST_F(StatsViews, General) {
    const json j = View({"general"});
    EXPECT_EQ(j["11"], "12");  // day 1: 1:1, 2:1; day 2: 2:1, 3:1
    // 12 goals in 4 matches. The blank in front keeps the width of the text, so it belongs to the
    // value.
    EXPECT_EQ(j["13"], " 3.00");
    EXPECT_EQ(j["14"], "100.00");  // the one tip, 1:1, was right
    EXPECT_EQ(j["19"], "12345679");
    // 12345679 spectators over the two matches that have a number; the two without one do not
    // count.
    EXPECT_EQ(j["20"], "6172839.50");
    EXPECT_EQ(j["39"], "0");
    EXPECT_EQ(j["43"], "4");
    // Four teams meeting twice make 12 matches: 4 are played, 8 remain, and 4 of 12 is 33.33
    // percent.
    EXPECT_EQ(j["44"], "8");
    EXPECT_EQ(j["45"], "33.33");
    EXPECT_EQ(j["31"], true);
    EXPECT_EQ(j["32"], false);
    EXPECT_EQ(j["33"], true);
    EXPECT_EQ(j["34"], false);
    for (const char* key : {"11", "12", "13", "14", "15", "16", "17", "18", "19", "20",
                            "21", "22", "23", "39", "40", "41", "42", "43", "44", "45"})
        EXPECT_TRUE(j.contains(key)) << key;
    const CallResult text = Call({"view", Path("t.rzk"), "general"});
    EXPECT_NE(text.out.find("Zuschauer insgesamt: 12345679\n"), std::string::npos) << text.out;
}

TEST_F(StatsViews, RemainingOfTwoTeams) {
    const json j = View({"remaining", "T1", "T2"});
    EXPECT_EQ(j["11"], "T1");
    EXPECT_EQ(j["17"], "T2");
    // Circle method: day 1 T4-T1 and T2-T3, day 2 T4-T2 and T3-T1.
    std::vector<std::string> t1;
    // Starts from all six matches of T1, home and away against three opponents, and takes out the
    // two played ones. T1 was the guest in both, so the (A) entries go and four remain.
    for (const std::string& name : order_)
        if (name != "T1") t1.insert(t1.end(), {name + " (H)", name + " (A)"});
    std::erase(t1, "T4 (A)");
    std::erase(t1, "T3 (A)");
    EXPECT_EQ(j["16"], t1);
    EXPECT_EQ(j["16"].size(), 4u);
    EXPECT_EQ(j["22"].size(), 4u);
    for (const char* key : {"12", "13", "14", "15", "18", "19", "20", "21"})
        EXPECT_TRUE(j[key].is_string()) << key;

    const CallResult unknown = Call({"view", Path("t.rzk"), "remaining", "T1", "Zeta"});
    // An unknown team is refused with 3, while leaving out the second team is a wrong call and
    // gives 2.
    EXPECT_EQ(unknown.status, 3);
    EXPECT_NE(unknown.err.find("„Zeta“"), std::string::npos);
    EXPECT_EQ(Call({"view", Path("t.rzk"), "remaining", "T1"}).status, 2);
}

TEST_F(StatsViews, Qualification) {
    const json j = View({"qualification"});
    EXPECT_EQ(j["20"], "Deutscher Meister");
    EXPECT_EQ(j["94"], order_[0]);
    EXPECT_EQ(j["11"], "UEFA-Cup-Qualifikanten");
    EXPECT_EQ(j["26"], "Absteiger");
    EXPECT_EQ(j["24"], true);
    EXPECT_EQ(j["25"], false);
    // Only the type is checked for these places, not which team stands there.
    for (int c = 12; c <= 17; ++c) EXPECT_TRUE(j[std::to_string(c)].is_string()) << c;
    for (int c = 27; c <= 32; ++c) EXPECT_TRUE(j[std::to_string(c)].is_string()) << c;
}

}  // namespace
}  // namespace rzk::test
