// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/Settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/MenuState.h"
#include "core/data/Ranking.h"
#include "core/data/TableFile.h"
#include "core/data/TieBreakOrder.h"
#include "core/season/EnterResults.h"
#include "core/season/OpsFixture.h"

namespace rzk {
namespace {

using test::kOpsToday;

// Champion and Promoted fill SettingsInput by position: leader title, UEFA-cup count, first
// UEFA-cup place, promoted, relegated, text colour, background colour. A 0 in front selects
// champion mode, a 1 promoted mode. The type is an aggregate, so a new or moved field silently
// shifts the values here and in the bare brace lists below.
SettingsInput Champion(int count, int firstPlace, int relegated = 3) {
    return {0, count, firstPlace, 0, relegated, 0, kGreen};
}
// The UEFA-cup values 4 and 2 are fillers that promoted mode does not check, so a refusal can only
// come from the two counts passed in.
SettingsInput Promoted(int promoted, int relegated) { return {1, 4, 2, promoted, relegated, 0, kGreen}; }

// Runs ApplySettings on a fresh season per row and checks either acceptance or the exact refusal
// notice with the header left alone.
TEST(ApplySettings, ChecksOfEachMode) {
    struct Case {
        const char* what;
        int teams;
        SettingsInput input;
        const char* text;  // nullptr: accepted
    };
    // The UEFA-cup block ends at first place + count - 1 and must stay within the teams: 13 + 6 -
    // 1 = 18 fits 18 teams, 14 + 6 - 1 = 19 does not. In promoted mode the two counts may add up
    // to the number of teams but not more: 3 + 3 = 6 passes with six teams, 4 + 3 = 7 is refused.
    // The largest colour is 0xFFFFFF, so 0x1000000 is the first value too large.
    const Case cases[] = {
        {"4 from place 2", 18, Champion(4, 2), nullptr},
        {"6 from place 13 ends on the last place", 18, Champion(6, 13), nullptr},
        {"6 from place 14", 18, Champion(6, 14), kCheckUefaText},
        {"champion mode ignores promoted + relegated", 6, {0, 0, 1, 6, 6, 0, 0}, nullptr},
        {"no teams, no UEFA-cup places, empty place list", 0, Champion(0, 0, 0), nullptr},
        {"4 promoted, 3 relegated of 18", 18, Promoted(4, 3), nullptr},
        {"4 promoted, 3 relegated of 6", 6, Promoted(4, 3), kTooManyPromotedText},
        {"3 promoted, 3 relegated of 6", 6, Promoted(3, 3), nullptr},
        {"promoted mode ignores the UEFA-cup lists", 6, {1, 6, 6, 0, 0, 0, 0}, nullptr},
        // Values the dialog's lists cannot hold.
        {"leader title 2", 18, {2, 0, 1, 0, 0, 0, 0}, kLeaderTitleText},
        {"7 UEFA-cup places", 18, Champion(7, 1), kCheckUefaText},
        {"negative UEFA-cup count", 18, Champion(-1, 2), kCheckUefaText},
        {"first place beyond the teams", 18, Champion(0, 19), kCheckUefaText},
        {"empty place list with UEFA-cup places", 18, Champion(4, 0), kCheckUefaText},
        {"7 promoted", 18, Promoted(7, 0), kPromotedRangeText},
        {"7 relegated", 18, Champion(4, 2, 7), kRelegatedRangeText},
        {"negative relegated", 18, Promoted(1, -1), kRelegatedRangeText},
        {"text colour beyond 24 bits", 18, {0, 4, 2, 0, 3, 0x1000000, 0}, kColourRangeText},
        {"negative background colour", 18, {0, 4, 2, 0, 3, 0, -1}, kColourRangeText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc = test::SeasonOf(c.teams);
        // A copy, not a reference: it has to keep the values from before the call.
        const TableHeader before = doc.season->header;
        const Outcome outcome = ApplySettings(doc, c.input, kOpsToday);
        if (c.text == nullptr) {
            EXPECT_TRUE(outcome.ok());
        } else {
            // Must be fatal, because the next line dereferences the refusal, which an accepted
            // call does not have.
            ASSERT_FALSE(outcome.ok());
            EXPECT_EQ(*outcome.refusal, (Notice{"Fehler", c.text, Icon::Exclamation}));
            // A refusal must come before the first write. One field from the start of the input
            // and one from its end stand for the whole header here.
            EXPECT_FALSE(doc.modified);
            EXPECT_EQ(doc.season->header.uefaCount, before.uefaCount);
            EXPECT_EQ(doc.season->header.textColour, before.textColour);
        }
    }
}

// Starts with 2 promoted stored and passes 4, so the 0 expected below can be neither the old value
// nor the input: champion mode writes it itself.
TEST(ApplySettings, ChampionModeStoresNoPromoted) {
    Document doc = test::SeasonOf(18);
    doc.season->header.promoted = 2;
    ASSERT_TRUE(ApplySettings(doc, {0, 5, 3, 4, 2, 255, 0x0000FF}, kOpsToday).ok());
    const TableHeader& h = doc.season->header;
    EXPECT_EQ(h.leaderTitle, 0);
    EXPECT_EQ(h.uefaCount, 5);
    EXPECT_EQ(h.uefaFirstPlace, 3);
    EXPECT_EQ(h.promoted, 0);
    EXPECT_EQ(h.relegated, 2);
    EXPECT_EQ(h.textColour, 255u);
    EXPECT_EQ(h.backgroundColour, 0x0000FFu);
    EXPECT_TRUE(doc.modified);
    // An accepted change also stamps the header with the day passed in as kOpsToday.
    EXPECT_EQ(h.changed, "16.12.2026");
}

// The input asks for 6 places from place 9, which would be valid for 18 teams. The stored 4 and 2
// therefore survive because of the mode, not because a check turned the new values down.
TEST(ApplySettings, PromotedModeKeepsStoredUefaValues) {
    Document doc = test::SeasonOf(18);
    doc.season->header.uefaCount = 4;
    doc.season->header.uefaFirstPlace = 2;
    const MenuState menuBefore = doc.menu;
    ASSERT_TRUE(ApplySettings(doc, {1, 6, 9, 3, 4, 0xFFFFFF, 0}, kOpsToday).ok());
    const TableHeader& h = doc.season->header;
    EXPECT_EQ(h.leaderTitle, 1);
    EXPECT_EQ(h.uefaCount, 4);
    EXPECT_EQ(h.uefaFirstPlace, 2);
    EXPECT_EQ(h.promoted, 3);
    EXPECT_EQ(h.relegated, 4);
    EXPECT_EQ(h.textColour, 0xFFFFFFu);
    EXPECT_EQ(h.backgroundColour, 0u);
    EXPECT_EQ(doc.menu, menuBefore);  // no follow-up commands
}

// A season of four teams after three played days under two points for a win,
// with a manual deduction of 2 points for T4 on top.
Document PlayedSeason() {
    // Day 1: T1-T2 2:0, T3-T4 1:1. Day 2: T2-T3 3:1, T4-T1 0:0. Day 3: T1-T3 0:2, T2-T4 1:0. Goals
    // come to T1 2:2, T2 4:3, T3 4:4 and T4 1:2, so T1 and T3 are level on points and goal
    // difference while T3 won their match. The ranking tests below depend on that pair.
    Document doc = test::SeasonOf(4);
    test::PutPairings(doc, 1, {{1, 2}, {3, 4}});
    test::PutPairings(doc, 2, {{2, 3}, {4, 1}});
    test::PutPairings(doc, 3, {{1, 3}, {2, 4}});
    const std::vector<std::vector<ResultTexts>> results{
        {{"2", "0"}, {"1", "1"}}, {{"3", "1"}, {"0", "0"}}, {{"0", "2"}, {"1", "0"}}};
    for (int d = 1; d <= 3; ++d)
        EXPECT_TRUE(EnterResults(doc, {d, results[static_cast<std::size_t>(d - 1)]}, kOpsToday).ok());
    // Done after the results are in, directly on the counter: T4 goes from 2:4 to 1:4 points. Its
    // points no longer follow from its wins and draws, so a conversion that recomputed them from
    // the games would lose the change.
    for (TeamEntry& team : doc.season->teams)
        if (team.name == "T4") team.plusPoints = static_cast<std::uint8_t>(team.plusPoints - 1);
    return doc;
}

// Plus and minus points in turn, looked up by name, so the positions do not depend on the ranking:
// T1 is at 0 and 1, T4 at 6 and 7.
std::vector<int> Points(const Document& doc) {
    std::vector<int> points;
    for (const std::string name : {"T1", "T2", "T3", "T4"}) {
        points.push_back(test::Team(doc, name).plusPoints);
        points.push_back(test::Team(doc, name).minusPoints);
    }
    return points;
}

// Hands the stored header values back unchanged, so that only the rules can differ. An empty
// optional leaves its rule as it is. The stored values still go through the checks of
// ApplySettings, so they must be valid for the season, or the refusal will be about them.
Outcome ChangeRules(Document& doc, std::optional<PointRule> points, std::optional<TieBreak> order = {}) {
    const TableHeader& h = doc.season->header;
    const SettingsInput same{h.leaderTitle, h.uefaCount,  h.uefaFirstPlace,  h.promoted,
                             h.relegated,   h.textColour, h.backgroundColour};
    return ApplySettings(doc, same, kOpsToday, {points, order});
}

// Going from two to three points adds each team's wins to its plus points and its losses to its
// minus points; going back subtracts them. T2 with two wins and one defeat goes from 4:2 to 6:3,
// and T4 without a win from 1:4 to 1:5, which keeps its manual change.
TEST(ApplySettings, PointRuleConvertsTheCounters) {
    Document doc = PlayedSeason();
    // T1 and T3 won, drew and lost once; T2 won twice; T4 drew twice, lost
    // once and had a point taken off.
    EXPECT_EQ(Points(doc), (std::vector<int>{3, 3, 4, 2, 3, 3, 1, 4}));
    // Any fixed date other than today's will do. It shows that the stamp is renewed, and it is put
    // back before the final comparison, since the encoded table contains it.
    doc.season->header.changed = "1.8.2026";
    const std::vector<std::uint8_t> before = EncodeTable(*doc.season);

    ASSERT_TRUE(ChangeRules(doc, PointRule::ThreePoints).ok());
    EXPECT_EQ(doc.season->header.pointRule, PointRule::ThreePoints);
    EXPECT_EQ(Points(doc), (std::vector<int>{4, 4, 6, 3, 4, 4, 1, 5}));
    EXPECT_THAT(test::Order(doc), ::testing::ElementsAre("T2", "T3", "T1", "T4"));
    EXPECT_TRUE(doc.modified);
    EXPECT_EQ(doc.season->header.changed, "16.12.2026");

    ASSERT_TRUE(ChangeRules(doc, PointRule::TwoPoints).ok());
    doc.season->header.changed = "1.8.2026";
    // Comparing the encoded bytes covers the whole stored season, ranking included: there and back
    // must leave no trace.
    EXPECT_EQ(EncodeTable(*doc.season), before);
}

// The counters are single bytes. The rows reach 250 + 6 = 256, 255 + 1 = 256 and 2 - 3 = -1, each
// just outside 0 to 255.
TEST(ApplySettings, ConversionBeyondAByteIsRefused) {
    struct Case {
        const char* what;
        PointRule from, to;
        int plus, minus, wins, losses;
    } cases[] = {
        {"plus points past 255", PointRule::TwoPoints, PointRule::ThreePoints, 250, 0, 6, 0},
        {"minus points past 255", PointRule::TwoPoints, PointRule::ThreePoints, 0, 255, 0, 1},
        {"a deduction below the wins", PointRule::ThreePoints, PointRule::TwoPoints, 2, 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc = test::SeasonOf(2);
        doc.season->header.pointRule = c.from;
        TeamEntry& team = doc.season->teams[1];
        team.plusPoints = static_cast<std::uint8_t>(c.plus);
        team.minusPoints = static_cast<std::uint8_t>(c.minus);
        team.wins = static_cast<std::int16_t>(c.wins);
        team.losses = static_cast<std::int16_t>(c.losses);
        const std::vector<std::uint8_t> before = EncodeTable(*doc.season);
        // A new order is asked for together with the point rule. The refusal has to cover both, so
        // the unchanged bytes below also prove that the order was not stored on its own.
        const Outcome outcome = ChangeRules(doc, c.to, TieBreak::HeadToHead);
        ASSERT_FALSE(outcome.ok());
        EXPECT_EQ(*outcome.refusal, (Notice{"Fehler", kPointRuleOverflowText, Icon::Exclamation}));
        EXPECT_EQ(EncodeTable(*doc.season), before);
        EXPECT_FALSE(doc.modified);
    }
    // 255 itself still fits.
    Document doc = test::SeasonOf(2);
    // 250 points and 5 wins give exactly 255, the upper limit.
    doc.season->teams[0].plusPoints = 250;
    doc.season->teams[0].wins = 5;
    EXPECT_TRUE(ChangeRules(doc, PointRule::ThreePoints).ok());
    EXPECT_EQ(test::Team(doc, "T1").plusPoints, 255);
}

// Changes only the order: the teams move, but points and goals stay as stored and are not counted
// again from the results.
TEST(ApplySettings, OrderOnlyReranks) {
    Document doc = PlayedSeason();
    ASSERT_TRUE(ChangeRules(doc, PointRule::ThreePoints).ok());
    // A correction puts T1 ahead of T3 on goals; their match went to T3.
    for (TeamEntry& team : doc.season->teams)
        if (team.name == "T1") team.goalsScored = static_cast<std::int16_t>(team.goalsScored + 5);
    // The counter was edited directly, so the season has to be ranked again. T1 now has 7:2 goals
    // against 4:4 for T3, both with 4 points, and moves ahead.
    RankSeason(*doc.season);
    ASSERT_THAT(test::Order(doc), ::testing::ElementsAre("T2", "T1", "T3", "T4"));
    const std::vector<int> points = Points(doc);

    ASSERT_TRUE(ChangeRules(doc, {}, TieBreak::HeadToHead).ok());
    EXPECT_EQ(doc.season->header.rules(), (Rules{PointRule::ThreePoints, TieBreak::HeadToHead}));
    // The direct match decides before the goals: T3 won it 2:0 and passes T1 in spite of the worse
    // goal difference.
    EXPECT_THAT(test::Order(doc), ::testing::ElementsAre("T2", "T3", "T1", "T4"));
    EXPECT_EQ(Points(doc), points);
    // 2 goals from the matches plus the 5 added by hand: reranking kept the correction.
    EXPECT_EQ(test::Team(doc, "T1").goalsScored, 7);

    // Without a choice both rules stay.
    ASSERT_TRUE(ChangeRules(doc, {}, {}).ok());
    EXPECT_EQ(doc.season->header.rules(), (Rules{PointRule::ThreePoints, TieBreak::HeadToHead}));
}

TEST(ApplySettings, RoundsAndTheLeaguesOwnOrder) {
    Document doc = PlayedSeason();
    const TableHeader& h = doc.season->header;
    const SettingsInput same{h.leaderTitle, h.uefaCount,  h.uefaFirstPlace,  h.promoted,
                             h.relegated,   h.textColour, h.backgroundColour};
    // Refers to doc and to the settings read at the start. These stay valid as input because the
    // test changes only rules, rounds and pairings.
    const auto apply = [&](RulesInput rules) { return ApplySettings(doc, same, kOpsToday, rules); };
    RulesInput rounds;
    rounds.rounds = 4;
    ASSERT_TRUE(apply(rounds).ok());
    EXPECT_EQ(doc.season->competition.rounds, 4);

    // With four teams a single round takes three days, so a pairing on day 4 belongs to the second
    // round. One round is now too few, although 1 is within the permitted range; 0 fails the range
    // check itself.
    test::PutPairings(doc, 4, {{2, 1}});
    const LeagueTable before = *doc.season;
    for (const auto& [value, text] : {std::pair<int, std::string>{1, kRoundsTooFewText},
                                      {0, "Die Anzahl der Runden muss zwischen 1 und 4 liegen!"}}) {
        rounds.rounds = value;
        const Outcome outcome = apply(rounds);
        ASSERT_FALSE(outcome.ok()) << value;
        EXPECT_EQ(outcome.refusal->text, text);
        // Compares the whole league table, so a refused number of rounds may not leave even a
        // partial change.
        EXPECT_EQ(*doc.season, before);
    }

    // T2 won twice; a wins-first order keeps it ahead, a list with a criterion twice is refused.
    RulesInput own;
    own.criteria = {{Criterion::Wins, Criterion::Points}};
    ASSERT_TRUE(apply(own).ok());
    EXPECT_EQ(doc.season->competition.order, own.criteria);
    EXPECT_EQ(test::Order(doc).front(), "T2");
    // The same criteria object is reused, so only the repeated criterion can cause the refusal.
    own.criteria = {{Criterion::Wins, Criterion::Wins}};
    EXPECT_FALSE(apply(own).ok());

    // A named order replaces the list; reapplying it otherwise makes it a list again.
    RulesInput named;
    named.tieBreak = TieBreak::GoalDifference;
    ASSERT_TRUE(apply(named).ok());
    EXPECT_TRUE(doc.season->competition.order.empty());
    // A named order is stored as an empty list. With this flag set, the criteria of the named
    // order are written out as the league's own list and the flag is kept beside them.
    named.reapplyHeadToHead = true;
    ASSERT_TRUE(apply(named).ok());
    EXPECT_EQ(doc.season->competition.order, NamedOrder(TieBreak::GoalDifference).criteria);
    EXPECT_TRUE(doc.season->competition.reapplyHeadToHead);
}

}  // namespace
}  // namespace rzk
