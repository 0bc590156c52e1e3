// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/Texts.h"
#include "core/season/ManipulateTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/MenuState.h"
#include "core/season/OpsFixture.h"

namespace rzk {
namespace {

using test::kOpsToday;
using test::Order;
using test::Team;
using ::testing::ElementsAre;

// Answers the warning and remembers what was asked.
struct ScriptedAsk {
    // Read when the question is asked, not when ask() is called, so a test can set it at any time
    // before the operation.
    bool answer = true;
    std::vector<Notice> asked;
    Ask ask() {
        // The returned function keeps a pointer to this object, which therefore has to outlive it.
        return [this](const Notice& notice) {
            asked.push_back(notice);
            return answer;
        };
    }
};

class ManipulateTableTest : public ::testing::Test {
protected:
    Document doc = test::SeasonWith({"A", "B", "C"});
    ScriptedAsk user;

    void SetUp() override {
        // A 30:4 first, B 29:5, C 10:20; trends as a result entry left them.
        auto set = [&](int i, int plus, int minus, int trend, int place) {
            // Goals, games and wins are the same for all three teams, so at first the points alone
            // decide the order.
            TeamEntry& t = doc.season->teams[static_cast<std::size_t>(i)];
            t.plusPoints = static_cast<std::uint8_t>(plus);
            t.minusPoints = static_cast<std::uint8_t>(minus);
            t.goalsScored = 40;
            t.goalsConceded = 20;
            t.games = 17;
            t.wins = 10;
            t.trend = static_cast<std::uint8_t>(trend);
            t.place = static_cast<std::uint8_t>(place);
        };
        set(0, 30, 4, 0, 1);
        set(1, 29, 5, 2, 2);
        set(2, 10, 20, 1, 3);
    }

    // Each call passes a new asker, but all of them record into user, so the questions of one test
    // add up there.
    Outcome Manipulate(ManipulateInput input) { return ManipulateTable(doc, input, user.ask(), kOpsToday); }
};

TEST_F(ManipulateTableTest, WritesValuesResortsAndKeepsTrends) {
    ASSERT_TRUE(Manipulate({"A", "28", "6", "101", "20"}).ok());
    ASSERT_EQ(user.asked.size(), 1u);
    EXPECT_EQ(user.asked[0], (Notice{"Achtung", kManipulationWarningText, Icon::Question}));

    // A drops to 28:6 points and falls behind B with 29:5.
    EXPECT_THAT(Order(doc), ElementsAre("B", "A", "C"));
    const TeamEntry& a = Team(doc, "A");
    EXPECT_EQ(a.plusPoints, 28);
    EXPECT_EQ(a.minusPoints, 6);
    EXPECT_EQ(a.goalsScored, 101);  // three digits shown and kept
    EXPECT_EQ(a.goalsConceded, 20);
    EXPECT_EQ(a.games, 17);  // games and wins are not touched
    EXPECT_EQ(a.wins, 10);
    EXPECT_EQ(a.place, 2);
    EXPECT_EQ(Team(doc, "B").place, 1);
    // A moved from place 1 to 2, yet its trend still says that it climbed. Only entering results
    // sets trends; a manipulation sorts and places the teams but leaves them alone.
    EXPECT_EQ(a.trend, 0);
    EXPECT_EQ(Team(doc, "B").trend, 2);

    EXPECT_TRUE(doc.modified);
    EXPECT_EQ(doc.season->header.changed, "16.12.2026");
    EXPECT_TRUE(doc.menu.isEnabled(cmd::Qualification));
}

TEST_F(ManipulateTableTest, EqualRecordsSharePlace) {
    // These are exactly B's points and goals, so no tie-break can separate the two.
    ASSERT_TRUE(Manipulate({"C", "29", "5", "40", "20"}).ok());
    EXPECT_THAT(Order(doc), ElementsAre("A", "B", "C"));  // B stays before the equal C
    EXPECT_EQ(Team(doc, "B").place, 2);
    EXPECT_EQ(Team(doc, "C").place, 2);
}

TEST_F(ManipulateTableTest, LastTeamWithTheNameIsWritten) {
    // Two teams are now called A, with ids 1 and 3. The zeros must reach the later one, while the
    // leader keeps its 30 points.
    doc.season->teams[2].name = "A";
    ASSERT_TRUE(Manipulate({"A", "0", "0", "0", "0"}).ok());
    EXPECT_EQ(doc.season->teams[0].plusPoints, 30);
    EXPECT_EQ(doc.season->teams.back().plusPoints, 0);
    EXPECT_EQ(doc.season->teams.back().id, 3);
}

TEST_F(ManipulateTableTest, RefusalsAskNothingAndChangeNothing) {
    struct Case {
        const char* what;
        ManipulateInput input;
        Notice notice;
    };
    const Notice entries{"Fehler", kCheckEntriesText, Icon::None};
    // The team is checked before the numbers, so an empty name with empty edits asks for a team.
    // Points must fit 8 bits and goals 16 bits signed, which makes 256 and 32768 the first values
    // refused.
    const Case cases[] = {
        {"no team chosen", {"", "1", "1", "1", "1"}, {"Hinweis", kChooseTeamText, Icon::Exclamation}},
        {"no team chosen, empty edits",
         {"", "", "", "", ""},
         {"Hinweis", kChooseTeamText, Icon::Exclamation}},
        {"unknown team", {"Z", "1", "1", "1", "1"}, {"Hinweis", kUnknownTeamText, Icon::Exclamation}},
        {"empty edit", {"A", "", "1", "1", "1"}, entries},
        {"letters", {"A", "1", "x", "1", "1"}, entries},
        {"negative", {"A", "1", "1", "-1", "1"}, entries},
        {"points above 8 bits", {"A", "256", "1", "1", "1"}, entries},
        {"goals above 16 bits", {"A", "1", "1", "1", "32768"}, entries},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = Manipulate(c.input);
        ASSERT_FALSE(outcome.ok());
        EXPECT_FALSE(WasDeclined(outcome));
        EXPECT_EQ(*outcome.refusal, c.notice);
    }
    // The entries are checked before the warning is shown, so nobody is asked to confirm values
    // that would then be refused.
    EXPECT_TRUE(user.asked.empty());
    EXPECT_FALSE(doc.modified);
    EXPECT_EQ(Team(doc, "A").plusPoints, 30);
}

TEST_F(ManipulateTableTest, LargestValuesAndLeadingBlanksAreAccepted) {
    // 255 and 32767 are the largest values the fields hold, one below those refused above.
    ASSERT_TRUE(Manipulate({"C", "255", " 0", "32767", "0"}).ok());
    EXPECT_EQ(Team(doc, "C").plusPoints, 255);
    EXPECT_EQ(Team(doc, "C").goalsScored, 32767);
}

TEST_F(ManipulateTableTest, AnsweringNoChangesNothingAndShowsNothing) {
    user.answer = false;
    const Outcome outcome = Manipulate({"A", "0", "0", "0", "0"});
    // The question did come up, so the unchanged table is due to the answer and not to an earlier
    // refusal.
    EXPECT_EQ(user.asked.size(), 1u);
    EXPECT_TRUE(WasDeclined(outcome));
    EXPECT_FALSE(doc.modified);
    EXPECT_EQ(Team(doc, "A").plusPoints, 30);
    EXPECT_THAT(Order(doc), ElementsAre("A", "B", "C"));
    // The menu item is enabled only by a completed change, as the first test of this fixture
    // shows.
    EXPECT_FALSE(doc.menu.isEnabled(cmd::Qualification));
}

}  // namespace
}  // namespace rzk
