// SPDX-License-Identifier: GPL-3.0-or-later
// The goal scorer operation of `apply`, called by name.

#include <gtest/gtest.h>

#include "cli/Ops.h"
#include "core/data/Texts.h"
#include "core/scorers/GoalsFixture.h"

namespace rzk::cli {
namespace {

using nlohmann::json;

// Looks the operation up by its "op" name and runs it on `doc` in memory, with a fixed day and no
// files. A refusal comes back in the Outcome, while a malformed op throws OpUsageError through
// this call. Changes stay in `doc`, so later calls in a test build on earlier ones.
Outcome Apply(Document& doc, const json& op) {
    return Operations().at(op.at("op").get<std::string>())(doc, op, test::kOpsToday);
}

TEST(ScorerOps, GoalsByNameAsTheRowsOfferThem) {
    Document doc = test::GoalsSeason();
    ASSERT_TRUE(Apply(doc, json::parse(R"({"op": "goals", "day": 1, "home": "Nord", "guest": "Süd",
        "source": "squad", "goals": [
          {"home_score": "1", "guest_score": "0", "home_scorer": "Berg", "guest_scorer": "", "minute": "12"},
          {"home_score": "1", "guest_score": "1", "guest_scorer": "Dorn"},
          {"home_score": "2", "guest_score": "1", "guest_scorer": "Abel", "minute": "12"}]})"))
                    .ok());
    // Days count from 1, but matches within a day and goals within a match count from 0. The
    // scorer values are player numbers starting at 1.
    const MatchEntry& m = doc.season->day(1)[0];
    EXPECT_EQ(m.scorer[0], 3);  // of the two Bergs, the later one
    EXPECT_EQ(m.scorer[1], 2);
    EXPECT_EQ(m.scorer[2], 1);
    // The third goal raises the home score from 1 to 2 but names a guest scorer, which makes it an
    // own goal.
    EXPECT_EQ(m.ownGoal[2], 1);
    EXPECT_EQ(m.minute[0], 12);
    EXPECT_EQ(m.minute[2], 12);
    // Three goals fill slots 0 to 2; slot 3 is the first unused one, and -1 marks it as empty.
    EXPECT_EQ(m.runningHome[3], -1);
    EXPECT_EQ(test::SeasonGoals(doc, 1, 3), 1);
    // Abel's only goal is the own goal, which does not count towards his season total.
    EXPECT_EQ(test::SeasonGoals(doc, 2, 1), 0);
    EXPECT_EQ(m.scorersEntered, 1);
    // The source "squad" is stored as 0, for the whole season and not for the match.
    EXPECT_EQ(doc.season->header.scorerSource, 0);

    // Nord against Nord on the same day: the pairing's place tells them apart.
    ASSERT_TRUE(Apply(doc, json::parse(R"({"op": "goals", "day": 1, "home": "Nord", "guest": "Nord",
        "pairing": 2, "source": "squad", "goals": [{"home_score": "1", "guest_score": "0", "home_scorer": "Berg"}]})"))
                    .ok());
    // Pairing 2 is index 1. "Berg" gives number 2 here and 3 in the first match, so the name is
    // looked up in the team of the chosen pairing, not in the first team called Nord.
    EXPECT_EQ(doc.season->day(1)[1].scorer[0], 2);
    EXPECT_EQ(test::SeasonGoals(doc, 3, 2), 1);
}

TEST(ScorerOps, RefusalsCarryTheDialogsMessages) {
    Document doc = test::GoalsSeason();
    // Limits the home lineup to players 1 and 2 for the case with source "lineup". It is set
    // directly on the season, so it does not count as a change made by an operation.
    doc.season->day(1)[0].homeSide.lineup = {1, 2};
    struct Case {
        const char* goals;
        const char* source;
        const char* text;
    };
    // Half a score is refused as an incomplete entry, but a scorer beside an empty score is
    // refused as a scorer error. The minute 121 is too high.
    const Case cases[] = {
        {R"([{"home_score": "1"}])", "squad", kCheckEntriesText},
        {R"([{"home_score": "0", "guest_score": "1"}, {"home_score": "0", "guest_score": "2"}])", "squad",
         kCheckGoalOrderText},
        {R"([{"home_score": "1", "guest_score": "0", "minute": "121"}])", "squad", kCheckMinutesText},
        {R"([{"home_score": "1", "guest_score": "0", "home_scorer": "Niemand"}])", "squad",
         kCheckScorersText},
        {R"([{"home_score": "1", "guest_score": "0", "home_scorer": "Cramer"}])", "lineup",
         kCheckScorersText},
        {R"([{"home_score": "", "guest_score": "", "guest_scorer": "Eck"}])", "squad", kCheckScorersText},
    };
    // All cases share one document. This works because a refusal leaves it unchanged, which the
    // last check of the test confirms.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goals);
        json op = {{"op", "goals"}, {"day", 1}, {"home", "Nord"}, {"guest", "Süd"}, {"source", c.source}};
        op["goals"] = json::parse(c.goals);
        const Outcome outcome = Apply(doc, op);
        // Stops the test here if the op was accepted, since there would be no refusal to read
        // below.
        ASSERT_FALSE(outcome.ok());
        EXPECT_EQ(outcome.refusal->text, c.text);
        EXPECT_EQ(outcome.refusal->caption, "Hinweis");
    }
    const Outcome missing =
        Apply(doc, json::parse(R"({"op": "goals", "day": 1, "home": "Süd", "guest": "Nord",
        "pairing": 1, "source": "squad", "goals": []})"));
    // The match exists as Nord against Süd, so the swapped names do not fit pairing 1. This is
    // captioned as an error, while the wrong entries above get a hint.
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.refusal->caption, "Fehler");
    EXPECT_FALSE(doc.modified);
}

TEST(ScorerOps, MalformedOperationsAreUsageErrors) {
    Document doc = test::GoalsSeason();
    // Each op is wrong in form: "source" absent or unknown, "goals" absent, an object or a list of
    // numbers, a score given as a number, the day given as a string, a minute of null. These throw
    // instead of returning a refusal.
    const char* ops[] = {
        R"({"op": "goals", "day": 1, "home": "Nord", "guest": "Süd", "goals": []})",
        R"({"op": "goals", "day": 1, "home": "Nord", "guest": "Süd", "source": "bank", "goals": []})",
        R"({"op": "goals", "day": 1, "home": "Nord", "guest": "Süd", "source": "squad"})",
        R"({"op": "goals", "day": 1, "home": "Nord", "guest": "Süd", "source": "squad", "goals": {}})",
        R"({"op": "goals", "day": 1, "home": "Nord", "guest": "Süd", "source": "squad", "goals": [1]})",
        R"({"op": "goals", "day": 1, "home": "Nord", "guest": "Süd", "source": "squad",
            "goals": [{"home_score": 1, "guest_score": "0"}]})",
        R"({"op": "goals", "day": "1", "home": "Nord", "guest": "Süd", "source": "squad", "goals": []})",
        R"({"op": "goals", "day": 9, "home": "Nord", "guest": "Süd", "source": "squad",
            "goals": [{"minute": null}]})",
    };
    for (const char* op : ops) EXPECT_THROW(Apply(doc, json::parse(op)), OpUsageError) << op;
    json tooMany =
        json::parse(R"({"op": "goals", "day": 1, "home": "Nord", "guest": "Süd", "source": "squad"})");
    tooMany["goals"] = json::array();
    // 21 rows are one more than the 20 goal slots of a match.
    for (int k = 0; k < 21; ++k) tooMany["goals"].push_back(json::object());
    EXPECT_THROW(Apply(doc, tooMany), OpUsageError);
    EXPECT_FALSE(doc.modified);
}

}  // namespace
}  // namespace rzk::cli
