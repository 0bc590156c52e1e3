// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/Texts.h"
#include "core/scorers/GoalScorer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "core/data/MenuState.h"
#include "core/scorers/GoalsFixture.h"
#include "core/season/EnterResults.h"

namespace rzk {
namespace {

using test::Goal;
using test::Goals;
using test::kOpsToday;
using test::SeasonGoals;
using ::testing::ElementsAre;

constexpr PairingRef kNordSued{1, 0};  // 3:1
constexpr PairingRef kNordNord{1, 1};  // 2:0, team 3 at home against team 1

// Fixes the operations and their date for the whole suite, so the tests differ only in document
// and input.
Outcome Enter(Document& doc, const EnterGoalsInput& input) { return EnterGoals(doc, input, kOpsToday); }

// Every player's season goals must equal the normal goals that stored slots credit him with.
void ExpectGoalsMatchSlots(const Document& doc) {
    // Keyed by team and player id together, because player ids start again in each squad and names
    // may repeat.
    std::map<std::pair<int, int>, int> credited;  // (team, player) -> goals
    for (const MatchDayList& day : doc.season->days)
        for (const MatchEntry& m : day)
            for (int k = 0; k < kMaxGoals; ++k) {
                const auto i = static_cast<std::size_t>(k);
                // Scorer 0 is a slot without a recorded scorer. Own goals are stored with their
                // scorer but give him no credit.
                if (m.scorer[i] == 0 || m.ownGoal[i] != 0) continue;
                // ScorerTeam counts goals from 1, hence k + 1. It is needed because the stored id
                // does not tell which of the two squads it belongs to.
                ++credited[{ScorerTeam(m, k + 1), m.scorer[i]}];
            }
    // Walks the squads and not the map, so a player holding goals that no slot gives him is caught
    // too: looking up a missing key yields 0.
    for (int team = 1; team <= kMaxTeams; ++team)
        for (const PlayerEntry& p : doc.season->squad(team))
            EXPECT_EQ(p.seasonGoals, (credited[{team, p.playerId}])) << "team " << team << " " << p.name;
}

TEST(GoalScorer, ChecksRunInOrderWithTheirMessages) {
    struct Case {
        const char* what;
        std::vector<GoalRow> rows;
        const char* text;  // nullptr: accepted
    };
    // The scores run from 1:0 to 20:0 with the same minute, which is allowed, so the rows fill the
    // match without breaking a rule.
    const std::vector<GoalRow> twenty = [] {
        std::vector<GoalRow> rows;
        for (int k = 1; k <= 20; ++k) rows.push_back(Goal(std::to_string(k), "0", 0, 0, "5"));
        return rows;
    }();
    std::vector<GoalRow> lateMinute = twenty;
    // 121 does not fall behind the 5 before it, so it is the range of the minute that fails, and
    // it does so in the very last row.
    lateMinute[19].minute = "121";
    // The stored result is 3:1. The rules run in the order entries, goal order, minutes, scorers,
    // and several cases break two of them to show which message wins: 2:0 as first goal with
    // minute 99 reports the order. Minutes are compared between neighbouring goals only, so 30,
    // none, 25 passes. Blanks before a number are accepted, blanks after it are not, and -0 is
    // read as minute 0 and refused.
    const Case cases[] = {
        {"fewer goals than the result", {Goal("1", "0"), Goal("1", "1"), Goal("2", "1")}, nullptr},
        {"blanks before, signs", {Goal(" 1", "+0"), Goal("1", "1", 0, 0, "-0")}, kCheckMinutesText},
        {"blank before and plus sign", {Goal(" 1", "+0")}, nullptr},
        {"only the home score", {Goal("1", "")}, kCheckEntriesText},
        {"a minute without a goal", {Goal("1", "0"), Goal("", "", 0, 0, "7")}, kCheckEntriesText},
        {"no number", {Goal("x", "0")}, kCheckEntriesText},
        {"something after the digits", {Goal("1 ", "0")}, kCheckEntriesText},
        {"a sign alone", {Goal("1", "0", 0, 0, "+")}, kCheckEntriesText},
        {"entries before order", {Goal("0", "0"), Goal("1", "")}, kCheckEntriesText},
        {"home count beyond the result",
         {Goal("1", "0"), Goal("2", "0"), Goal("3", "0"), Goal("4", "0")},
         kCheckGoalOrderText},
        {"guest count beyond the result", {Goal("0", "1"), Goal("0", "2")}, kCheckGoalOrderText},
        {"a gap", {Goal("1", "0"), Goal("", ""), Goal("2", "0")}, kCheckGoalOrderText},
        {"neither count grew", {Goal("0", "0")}, kCheckGoalOrderText},
        {"both counts grew", {Goal("1", "1")}, kCheckGoalOrderText},
        {"order before minutes", {Goal("2", "0", 0, 0, "99")}, kCheckGoalOrderText},
        {"equal minutes", {Goal("1", "0", 0, 0, "30"), Goal("2", "0", 0, 0, "30")}, nullptr},
        {"falling minutes", {Goal("1", "0", 0, 0, "30"), Goal("2", "0", 0, 0, "25")}, kCheckMinutesText},
        {"a goal without minute breaks the comparison",
         {Goal("1", "0", 0, 0, "30"), Goal("2", "0"), Goal("3", "0", 0, 0, "25")},
         nullptr},
        {"minute 0", {Goal("1", "0", 0, 0, "0")}, kCheckMinutesText},
        {"minute -1", {Goal("1", "0", 0, 0, "-1")}, kCheckMinutesText},
        {"minutes before scorers", {Goal("1", "0", 1, 1, "0")}, kCheckMinutesText},
        {"a scorer in each column", {Goal("1", "0", 1, 2)}, kCheckScorersText},
        {"a scorer without a goal", {Goal("1", "0"), Goal("", "", 0, 3)}, kCheckScorersText},
        {"a player the squad lacks", {Goal("1", "0", 0, 9)}, kCheckScorersText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh season for each case, so an accepted entry cannot influence the next one.
        Document doc = test::GoalsSeason();
        // A copy, not a reference, since it has to keep the state from before the attempt.
        const MatchEntry before = doc.season->day(1)[0];
        const Outcome outcome = Enter(doc, Goals(kNordSued, c.rows));
        if (!c.text) {
            EXPECT_TRUE(outcome.ok()) << outcome.refusal->text;
            continue;
        }
        ASSERT_FALSE(outcome.ok());
        // The whole notice is compared, so title and icon are fixed as well as the text.
        EXPECT_EQ(*outcome.refusal, (Notice{"Hinweis", c.text, Icon::Exclamation}));
        EXPECT_FALSE(doc.modified);
        EXPECT_EQ(doc.season->day(1)[0].runningHome, before.runningHome);
        EXPECT_EQ(doc.season->day(1)[0].scorersEntered, 0);
    }

    // Twenty goals fill every row; the last minute is checked too.
    Document doc = test::GoalsSeason();
    // Twenty home goals need a result that allows them; against the 3:1 the fourth row would
    // already be refused.
    doc.season->day(1)[0].homeGoals = 20;
    EXPECT_TRUE(Enter(doc, Goals(kNordSued, twenty)).ok());
    const Outcome late = Enter(doc, Goals(kNordSued, lateMinute));
    ASSERT_FALSE(late.ok());
    EXPECT_EQ(late.refusal->text, kCheckMinutesText);
}

TEST(GoalScorer, StoresSlotsCreditsScorersAndConfirms) {
    Document doc = test::GoalsSeason();
    // Starts from the other value, so that the 1 expected below must come from this confirmation.
    doc.season->header.scorerSource = 0;
    // With ScorerSource::Lineup the scorers are looked up among the stored line-ups, so these must
    // exist before the goals are entered.
    doc.season->day(1)[0].homeSide.lineup = {1, 2, 3, 4, 5};
    doc.season->day(1)[0].guestSide.lineup = {1, 2, 3};
    ASSERT_TRUE(Enter(doc, Goals(kNordSued,
                                 {Goal("1", "0", 4, 0, "12"),  // Cramer, home goal
                                  Goal("1", "1", 0, 2, "40"),  // Dorn, guest goal
                                  Goal("2", "1", 0, 3, "41"),  // home goal by guest Eck: own goal
                                  Goal("3", "1", 0, 0, "")},   // nobody recorded
                                 ScorerSource::Lineup))
                    .ok());
    // A reference into the season; the checks below see the slots as they were stored.
    const MatchEntry& m = doc.season->day(1)[0];
    // The running score is -1 from the first unused row on, which tells it apart from a real 0.
    EXPECT_THAT(std::vector<int>(m.runningHome.begin(), m.runningHome.begin() + 5),
                ElementsAre(1, 1, 2, 3, -1));
    EXPECT_THAT(std::vector<int>(m.runningGuest.begin(), m.runningGuest.begin() + 5),
                ElementsAre(0, 1, 1, 1, -1));
    // The fourth goal has no scorer and holds 0 just like the unused fifth row; only the running
    // score tells them apart.
    EXPECT_THAT(std::vector<int>(m.scorer.begin(), m.scorer.begin() + 5), ElementsAre(4, 2, 3, 0, 0));
    EXPECT_THAT(std::vector<int>(m.ownGoal.begin(), m.ownGoal.begin() + 5), ElementsAre(0, 0, 1, 0, 0));
    // -1 stands for no minute, both for the fourth goal and for unused rows.
    EXPECT_THAT(std::vector<int>(m.minute.begin(), m.minute.begin() + 5), ElementsAre(12, 40, 41, -1, -1));
    EXPECT_EQ(SeasonGoals(doc, 1, 4), 1);
    EXPECT_EQ(SeasonGoals(doc, 2, 2), 1);
    // Eck's goal is stored with his id and the own goal mark, but his season goals do not move.
    EXPECT_EQ(SeasonGoals(doc, 2, 3), 0);
    ExpectGoalsMatchSlots(doc);

    EXPECT_EQ(m.scorersEntered, 1);
    EXPECT_EQ(doc.season->header.scorerSource, 1);
    EXPECT_EQ(doc.season->header.changed, "16.12.2026");
    EXPECT_TRUE(doc.modified);
    for (int command : {cmd::ScorersSeason, cmd::ScorersDay, cmd::ScorersMatch, cmd::GoalChart})
        EXPECT_TRUE(doc.menu.isEnabled(command)) << command;
}

TEST(GoalScorer, ChangingGoalsMovesSeasonGoalsExactly) {
    Document doc = test::GoalsSeason();
    struct Step {
        const char* what;
        std::vector<GoalRow> rows;
        int abel, cramer, dorn;  // season goals of home Abel(1), home Cramer(4), guest Dorn(2)
    };
    // Each step replaces the goals of the step before, so the old credits must be taken back
    // before the new ones are given. Without that, confirming unchanged rows would double Abel's
    // 2. In the fourth step home player Abel stands at 1:1, a guest goal, so it is an own goal: he
    // keeps 1 and Dorn drops to 0.
    const Step steps[] = {
        {"entered", {Goal("1", "0", 1), Goal("1", "1", 0, 2), Goal("2", "1", 1)}, 2, 0, 1},
        {"confirmed again unchanged", {Goal("1", "0", 1), Goal("1", "1", 0, 2), Goal("2", "1", 1)}, 2, 0, 1},
        {"scorer changed", {Goal("1", "0", 4), Goal("1", "1", 0, 2), Goal("2", "1", 1)}, 1, 1, 1},
        {"made an own goal", {Goal("1", "0", 4), Goal("1", "1", 1), Goal("2", "1", 1)}, 1, 1, 0},
        {"order changed", {Goal("0", "1", 4), Goal("1", "1", 1), Goal("2", "1", 1)}, 2, 0, 0},
        {"all removed", {}, 0, 0, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(Enter(doc, Goals(kNordSued, step.rows)).ok());
        EXPECT_EQ(SeasonGoals(doc, 1, 1), step.abel);
        EXPECT_EQ(SeasonGoals(doc, 1, 4), step.cramer);
        EXPECT_EQ(SeasonGoals(doc, 2, 2), step.dorn);
        // Covers the players not named in the step as well.
        ExpectGoalsMatchSlots(doc);
    }
}

// Random edits of scores, scorers, own goals and removals on several
// pairings: the season goals never drift from the stored slots.
TEST(GoalScorer, SeasonGoalsFollowRandomEdits) {
    Document doc = test::GoalsSeason();
    // The third pairing gets a result of its own, since without one its goals would be refused.
    doc.season->day(1)[2].homeGoals = 4;
    doc.season->day(1)[2].guestGoals = 4;
    // A fixed seed makes a failing round repeat on the same standard library; the distribution
    // itself may differ between libraries.
    std::mt19937 random(20261216);
    // Gives 0 to n - 1, so n must be at least 1.
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    int accepted = 0;
    for (int round = 0; round < 300; ++round) {
        const PairingRef ref{1, pick(3)};
        const MatchEntry& m = *PairingOf(*doc.season, ref);
        EnterGoalsInput input = Goals(ref, {});
        input.rows = GoalRowsOf(*doc.season, m);  // what the dialog opens with
        // The + 1 makes the full number of goals possible and keeps the argument above 0.
        const int goals = pick(m.homeGoals + m.guestGoals + 1);
        int h = 0;
        int g = 0;
        for (int k = 0; k < kMaxGoals; ++k) {
            GoalRow& row = input.rows[static_cast<std::size_t>(k)];
            // Drawn before the rows are sorted out, so the number is used up for each row, kept or
            // not.
            const bool keep = pick(3) == 0;  // leave the row as it was stored
            if (k >= goals) {
                row = {};
                continue;
            }
            if (keep && !row.homeScore.empty()) {
                // A kept row sets the running score for the rows after it, even where it does not
                // follow from the row before.
                h = std::stoi(row.homeScore);
                g = std::stoi(row.guestScore);
                continue;
            }
            // Once the guest goals are used up the home side must score, and the other way round.
            // Otherwise chance decides.
            const bool home = (h < m.homeGoals && pick(2) == 0) || g >= m.guestGoals;
            (home ? h : g) += 1;
            row.homeScore = std::to_string(h);
            row.guestScore = std::to_string(g);
            // Both columns are cleared first and at most one is filled, so an input never fails
            // for having two scorers.
            row.homeScorer = row.guestScorer = 0;
            const int column = pick(3);  // 0 none, 1 home, 2 guest
            const auto players = [&](int team) { return static_cast<int>(doc.season->squad(team).size()); };
            // Picks ids from 1 to the size of the squad, which relies on the fixture numbering its
            // players without gaps.
            if (column == 1) row.homeScorer = static_cast<std::int16_t>(1 + pick(players(m.homeTeam)));
            if (column == 2) row.guestScorer = static_cast<std::int16_t>(1 + pick(players(m.guestTeam)));
        }
        // Kept rows may now break the order; such a confirmation changes nothing.
        const Outcome outcome = Enter(doc, input);
        if (!outcome.ok()) {
            // The goal order is the one rule these edits can break. Another message would mean
            // that the generator or the checks have changed.
            ASSERT_EQ(outcome.refusal->text, kCheckGoalOrderText);
        } else {
            ++accepted;
        }
        // Also runs after a refusal, which must leave slots and season goals in step.
        ExpectGoalsMatchSlots(doc);
        // The checks above do not stop the test by themselves. Stopping at the first round that
        // drifts keeps its number visible.
        if (HasFatalFailure() || HasNonfatalFailure()) FAIL() << "round " << round;
    }
    // Guards against a test that passes because nearly all edits were refused.
    EXPECT_GT(accepted, 150);  // most rounds must really change goals
}

TEST(GoalScorer, PlayersOfOneNameAndTeamsOfOneNameKeepTheirOwnGoals) {
    Document doc = test::GoalsSeason();
    // Nord(3) - Nord(1): Berg(2) of team 3 scores, then Berg(3) of team 1 scores an own goal.
    ASSERT_TRUE(Enter(doc, Goals(kNordNord, {Goal("1", "0", 2), Goal("2", "0", 0, 3)})).ok());
    // Team 1 has a player 2 of the same name; the goal must reach team 3, which played at home.
    EXPECT_EQ(SeasonGoals(doc, 3, 2), 1);
    EXPECT_EQ(SeasonGoals(doc, 1, 2), 0);
    EXPECT_EQ(SeasonGoals(doc, 1, 3), 0);
    // The other Berg of team 1 scores for team 1 elsewhere.
    ASSERT_TRUE(Enter(doc, Goals(kNordSued, {Goal("1", "0", 2)})).ok());
    EXPECT_EQ(SeasonGoals(doc, 1, 2), 1);
    EXPECT_EQ(SeasonGoals(doc, 1, 3), 0);
    // Reading back puts the own goal in the guest column, where it was entered, since the column
    // is found from the scorer's team.
    const GoalRows rows = GoalRowsOf(*doc.season, doc.season->day(1)[1]);
    EXPECT_EQ(rows[0], Goal("1", "0", 2, 0));
    EXPECT_EQ(rows[1], Goal("2", "0", 0, 3));
    ExpectGoalsMatchSlots(doc);
}

TEST(GoalScorer, ScorerChoicesFollowTheSource) {
    Document doc = test::GoalsSeason();
    MatchEntry& m = doc.season->day(1)[0];
    // The squad list does not depend on a line-up, and none is stored yet.
    EXPECT_THAT(ScorerChoices(*doc.season, m, ScorerSource::Squad, Side::Home), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(ScorerChoices(*doc.season, m, ScorerSource::Squad, Side::Guest), ElementsAre(1, 2, 3));
    // No line-up stored: only the players brought on.
    m.homeSide.playersOn = {5, 0};
    // The 0 is an unused substitution and gives no choice.
    EXPECT_THAT(ScorerChoices(*doc.season, m, ScorerSource::Lineup, Side::Home), ElementsAre(5));
    EXPECT_THAT(ScorerChoices(*doc.season, m, ScorerSource::Lineup, Side::Guest), ElementsAre());
    // Slot order, empty slots and ids the squad lacks skipped.
    m.homeSide.lineup = {4, 0, 2, 17};
    m.homeSide.playersOn = {1, 2};
    // Line-up first, then the players brought on. Player 2 is in both and appears once, at his
    // line-up place.
    EXPECT_THAT(ScorerChoices(*doc.season, m, ScorerSource::Lineup, Side::Home), ElementsAre(4, 2, 1));
}

TEST(GoalScorer, AStoredScorerTheSourceLacksStaysInHisRow) {
    Document doc = test::GoalsSeason();
    // Entered before any line-up exists, so both scorers come from the squads.
    ASSERT_TRUE(Enter(doc, Goals(kNordSued, {Goal("1", "0", 5), Goal("1", "1", 0, 3)})).ok());
    MatchEntry& m = doc.season->day(1)[0];
    m.homeSide.lineup = {1, 2};  // Dietz(5) is not in the line-up entered later
    // The stored scorer is added behind the regular choices, and only in the row that holds him:
    // row 1 does not offer 5.
    EXPECT_THAT(RowScorerChoices(*doc.season, m, ScorerSource::Lineup, Side::Home, 0), ElementsAre(1, 2, 5));
    EXPECT_THAT(RowScorerChoices(*doc.season, m, ScorerSource::Lineup, Side::Home, 1), ElementsAre(1, 2));
    // The guests have no line-up at all, so the stored scorer is the single choice.
    EXPECT_THAT(RowScorerChoices(*doc.season, m, ScorerSource::Lineup, Side::Guest, 1), ElementsAre(3));

    EnterGoalsInput unchanged = Goals(kNordSued, {}, ScorerSource::Lineup);
    // The rows as stored, as when the dialog is opened and confirmed without a change.
    unchanged.rows = GoalRowsOf(*doc.season, m);
    ASSERT_TRUE(Enter(doc, unchanged).ok());
    EXPECT_EQ(m.scorer[0], 5);
    // Still 1: the confirmation neither dropped his goal nor counted it twice.
    EXPECT_EQ(SeasonGoals(doc, 1, 5), 1);
    EXPECT_EQ(SeasonGoals(doc, 2, 3), 1);

    // Another row cannot take him from the line-up list.
    const Outcome other =
        Enter(doc, Goals(kNordSued, {Goal("1", "0"), Goal("2", "0", 5)}, ScorerSource::Lineup));
    ASSERT_FALSE(other.ok());
    EXPECT_EQ(other.refusal->text, kCheckScorersText);
}

TEST(GoalScorer, ScorersGoneFromTheSquadAndStaleCountsAreSafe) {
    Document doc = test::GoalsSeason();
    ASSERT_TRUE(Enter(doc, Goals(kNordSued, {Goal("1", "0", 5), Goal("2", "0", 4)})).ok());
    // Dietz left the squad; Cramer's row is taken by a new player without goals.
    SquadList& squad = doc.season->squad(1);
    // Removes player 5, the last of the squad, while goal slot 0 still refers to him.
    squad.pop_back();
    squad[3].name = "Neu";
    // Now the slot credits player 4 with a goal that his season goals do not contain.
    squad[3].seasonGoals = 0;
    const MatchEntry& m = doc.season->day(1)[0];
    const GoalRows rows = GoalRowsOf(*doc.season, m);
    // The row keeps its score and loses the scorer; the id must not be used to look up a player
    // who is gone.
    EXPECT_EQ(rows[0], Goal("1", "0"));  // no name to show for id 5
    EXPECT_EQ(rows[1], Goal("2", "0", 4));

    // Taking the goal from the new player never goes below 0.
    ASSERT_TRUE(Enter(doc, Goals(kNordSued, {Goal("1", "0"), Goal("2", "0")})).ok());
    // Taking one goal from 0 would give -1; the count is held at 0.
    EXPECT_EQ(SeasonGoals(doc, 1, 4), 0);
    EXPECT_EQ(m.scorer[0], 0);
    ExpectGoalsMatchSlots(doc);
}

TEST(GoalScorer, ChangedOrRemovedResultsKeepTheGoalsWithinReach) {
    Document doc = test::GoalsSeason();
    // Blank texts leave the third pairing without a result.
    ASSERT_TRUE(EnterResults(doc, {1, {{"3", "1"}, {"2", "0"}, {"", ""}}}, kOpsToday).ok());
    ASSERT_TRUE(Enter(doc, Goals(kNordSued, {Goal("1", "0", 1, 0, "10"), Goal("2", "0", 2)})).ok());
    const MatchEntry& m = doc.season->day(1)[0];

    // Blanking the result of the first pairing leaves its goals, minutes and credits in place.
    ASSERT_TRUE(EnterResults(doc, {1, {{"", ""}, {"2", "0"}, {"", ""}}}, kOpsToday).ok());
    EXPECT_EQ(m.scorer[0], 1);
    EXPECT_EQ(m.runningHome[1], 2);
    EXPECT_EQ(m.minute[0], 10);
    EXPECT_EQ(SeasonGoals(doc, 1, 1), 1);
    // Stored goals are enough to keep the entry open without a result; the third pairing has
    // neither.
    EXPECT_TRUE(ScorerEntryChoosable(m));
    EXPECT_FALSE(ScorerEntryChoosable(doc.season->day(1)[2]));

    // Without a result the goals can only be removed.
    const Outcome kept = Enter(doc, Goals(kNordSued, {Goal("1", "0", 1)}));
    // Without a result no goal fits, so even an unchanged first row is refused as beyond it.
    ASSERT_FALSE(kept.ok());
    EXPECT_EQ(kept.refusal->text, kCheckGoalOrderText);
    // Empty rows need no result. They take back the credits, and with no goals left the entry
    // closes again.
    ASSERT_TRUE(Enter(doc, Goals(kNordSued, {})).ok());
    EXPECT_EQ(SeasonGoals(doc, 1, 1), 0);
    EXPECT_FALSE(ScorerEntryChoosable(m));
    ExpectGoalsMatchSlots(doc);
}

TEST(GoalScorer, RefusedWithoutSeasonOrPairing) {
    // A Document as constructed holds no season, and this has to be noticed before the pairing is
    // looked up.
    Document none;
    EXPECT_EQ(Enter(none, Goals(kNordSued, {})).refusal->text, "Es ist keine Tabelle geöffnet!");
    Document doc = test::GoalsSeason();
    // Day 1 has the pairings 0 to 2, so 3 is just past the end; day 2 has no pairing 0.
    EXPECT_EQ(Enter(doc, Goals({1, 3}, {})).refusal->text, kNoSuchPairingText);
    EXPECT_EQ(Enter(doc, Goals({2, 0}, {})).refusal->text, kNoSuchPairingText);
    EXPECT_FALSE(doc.modified);
}

}  // namespace
}  // namespace rzk
