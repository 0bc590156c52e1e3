// SPDX-License-Identifier: GPL-3.0-or-later
// Results awarded by the league: counted in every table, the played one kept.
#include "core/season/AwardResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/data/CountedResult.h"
#include "core/data/ExtensionBlock.h"
#include "core/data/Lookups.h"
#include "core/data/Ranking.h"
#include "core/data/TableFile.h"
#include "core/data/Texts.h"
#include "core/imports/ImportSeason.h"
#include "core/season/EnterResults.h"
#include "core/season/MatchDayView.h"
#include "core/season/SeasonAnalysis.h"
#include "core/stats/GeneralStatistics.h"
#include "core/season/OpsFixture.h"

namespace rzk {
namespace {

using test::kOpsToday;

// Answers yes to every notice, so a question raised during a result entry cannot stop the test.
const auto kNoAsk = [](const Notice&) { return true; };

// Result texts for one whole match day. The position in the list is the only link to a pairing, so
// the pairs must stand in the order of the day's pairings.
std::vector<ResultTexts> Played(const std::vector<std::pair<int, int>>& goals) {
    std::vector<ResultTexts> texts;
    for (auto [h, g] : goals) texts.push_back({std::to_string(h), std::to_string(g)});
    return texts;
}

// The part of a table row that an award changes. The defaulted comparison lets a whole row be
// checked in one expectation.
struct Points {
    int plus, goalsFor, goalsAgainst;
    friend bool operator==(const Points&, const Points&) = default;
};
Points Of(const TeamEntry& t) { return {t.plusPoints, t.goalsScored, t.goalsConceded}; }

// Union Berlin - VfL Bochum, 14 Dec 2024: played 1:1, awarded 0:2 to Bochum
// after a lighter hit Bochum's goalkeeper. The open data holds the awarded
// result, so the imported season is the league's final table.
TEST(AwardResult, RealCaseCountsTheAwardedResultInTheFinalTable) {
    // The season file lies outside the test tree; on a machine without it the test is skipped, not
    // failed.
    const std::string source = "/work/shared/data/openfootball/2024-25_de.1.json";
    if (!std::filesystem::exists(source)) GTEST_SKIP() << source;
    std::ifstream in(source, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    ImportSettings settings;
    settings.fallbackName = "Bundesliga";
    const LeagueTable league =
        SeasonFromFixtures(ReadFixtures(bytes.str(), FixtureSource::FootballJson), settings, kOpsToday).table;
    Document doc;
    // `league` stays as imported and serves below as the reference for the final table, while all
    // changes go to the season in `doc`.
    OpenImportedSeason(doc, league, kOpsToday);
    LeagueTable& table = *doc.season;

    // Day 0 means not found yet: it keeps the outer loop running and ends it after the day with
    // the match. The home and guest check matters, since the same two teams also meet with sides
    // swapped.
    PairingRef ref;
    for (int d = 1; d <= kMaxDays && ref.day == 0; ++d)
        for (std::size_t j = 0; j < table.day(d).size(); ++j)
            if (TeamNameById(table.teams, table.day(d)[j].homeTeam) == "1. FC Union Berlin" &&
                TeamNameById(table.teams, table.day(d)[j].guestTeam) == "VfL Bochum 1848")
                ref = {d, static_cast<int>(j)};
    // Stops here if the search failed, because `ref` is used as an index from now on.
    ASSERT_EQ(ref.day, 14);
    // Both lambdas look the team up by name at each call, so they read the current figures even if
    // the standings were sorted anew in between.
    const auto union_ = [&] { return Of(*TeamByName(table.teams, "1. FC Union Berlin")); };
    const auto bochum = [&] { return Of(*TeamByName(table.teams, "VfL Bochum 1848")); };
    EXPECT_EQ(bochum(), (Points{25, 33, 67}));
    EXPECT_EQ(union_(), (Points{40, 35, 51}));

    // The result as played, then the league's award.
    EnterResultsInput played{ref.day, {}};
    // An entry covers the whole day. The other pairings get their present results again, so that
    // only the one at `ref.index` changes.
    for (const MatchEntry& m : table.day(ref.day))
        played.results.push_back({std::to_string(m.homeGoals), std::to_string(m.guestGoals)});
    played.results[static_cast<std::size_t>(ref.index)] = {"1", "1"};
    ASSERT_TRUE(EnterResults(doc, played, kOpsToday, kNoAsk).ok());
    // Bochum swaps a 2:0 win for a 1:1 draw: 25 - 3 + 1 = 23 points, 33 - 2 + 1 = 32 goals for, 67
    // + 1 = 68 against. Union gains the point: 41, with 36:50.
    EXPECT_EQ(bochum(), (Points{23, 32, 68}));
    EXPECT_EQ(union_(), (Points{41, 36, 50}));

    ASSERT_TRUE(AwardResult(doc, {ref, "0", "2", "Feuerzeugwurf auf den Torwart"}, kOpsToday).ok());
    EXPECT_EQ(bochum(), (Points{25, 33, 67}));
    EXPECT_EQ(union_(), (Points{40, 35, 51}));
    const MatchEntry& match = table.day(ref.day)[static_cast<std::size_t>(ref.index)];
    EXPECT_EQ(match.homeGoals, 1) << "the played result stays recorded";
    EXPECT_EQ(MatchDayRows(table, ref.day)[static_cast<std::size_t>(ref.index)].counted,
              "0:2 gew. (gespielt 1:1)");

    // Every table counts it alike: the stored one, the replay, the file.
    for (std::size_t i = 0; i < league.teams.size(); ++i) {
        // Compared by position, so the order of the teams must match the import as well as their
        // figures.
        EXPECT_EQ(table.teams[i].name, league.teams[i].name);
        EXPECT_EQ(Of(table.teams[i]), Of(league.teams[i])) << league.teams[i].name;
    }
    const TeamList replay = StandingsAfter(table, 34);
    for (std::size_t i = 0; i < replay.size(); ++i) EXPECT_EQ(Of(replay[i]), Of(table.teams[i]));
    EXPECT_EQ(ComputeSeasonFigures(table).goals, ComputeSeasonFigures(league).goals);
    const auto reread = DecodeTable(EncodeTable(table));
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->competition.awarded, table.competition.awarded);
    EXPECT_EQ(reread->day(ref.day), table.day(ref.day));
}

// Four teams ranked head-to-head first: with the award A and B end level on
// points and goal difference, A with the more goals. Counting the played 1:1
// between them would leave the direct comparison level and put A first; the
// award to B decides it.
class AwardedHeadToHead : public ::testing::Test {
protected:
    // Rule and tie-break are set before the first result goes in, so the standings are computed
    // under them from the start. As played, A has 4 points and 6:1 goals, D 4 and 1:0, B 1 and
    // 1:2, C 1 and 0:5.
    void SetUp() override {
        doc.season->header.pointRule = PointRule::ThreePoints;
        doc.season->header.tieBreak = TieBreak::HeadToHead;
        test::PutPairings(doc, 1, {{1, 2}, {3, 4}});
        test::PutPairings(doc, 2, {{1, 3}, {2, 4}});
        ASSERT_TRUE(EnterResults(doc, {1, Played({{1, 1}, {0, 0}})}, kOpsToday, kNoAsk).ok());
        ASSERT_TRUE(EnterResults(doc, {2, Played({{5, 0}, {0, 1}})}, kOpsToday, kNoAsk).ok());
    }
    Document doc = test::SeasonWith({"A", "B", "C", "D"});
};

TEST_F(AwardedHeadToHead, DecidesTheDirectComparisonInEveryTable) {
    ASSERT_TRUE(AwardResult(doc, {{1, 0}, "0", "3", "Nichtantreten"}, kOpsToday).ok());
    // With 0:3 counted, A has 3 points and 5:3 goals, B 3 points and 3:1. Both stand at +2, so
    // only the direct comparison puts B ahead; D leads with 4 points.
    EXPECT_EQ(test::Order(doc), (std::vector<std::string>{"D", "B", "A", "C"}));
    const TeamList replay = StandingsAfter(*doc.season, 2);
    EXPECT_EQ(replay[1].name, "B");
    EXPECT_EQ(replay[2].name, "A");
    const TeamList away = VenueTable(*doc.season, Venue::Away);
    const auto b = std::find_if(away.begin(), away.end(), [](const TeamEntry& t) { return t.name == "B"; });
    // The awarded match is B's only away match, so the three points can come from nowhere else.
    EXPECT_EQ(b->plusPoints, 3) << "B's away win";
    EXPECT_EQ(MakeCrossTable(*doc.season).cells[2][1], "0:3") << "row A, column B in standings order";

    // Taken back, the played draw counts again; a later result entry keeps the award.
    ASSERT_TRUE(AwardResult(doc, {{1, 0}, "", "", ""}, kOpsToday).ok());
    // A and D both have 4 points and never met, so A leads by goal difference, +5 to +1. B is
    // ahead of C in the same way, -1 to -5.
    EXPECT_EQ(test::Order(doc), (std::vector<std::string>{"A", "D", "B", "C"}));
    EXPECT_TRUE(doc.season->competition.awarded.empty());
    ASSERT_TRUE(AwardResult(doc, {{1, 0}, "0", "3", "Nichtantreten"}, kOpsToday).ok());
    ASSERT_TRUE(EnterResults(doc, {1, Played({{4, 0}, {0, 0}})}, kOpsToday, kNoAsk).ok());
    EXPECT_EQ(test::Team(doc, "B").plusPoints, 3);
    // The 5 goals are those against C. If the newly entered 4:0 counted, A would have 9.
    EXPECT_EQ(test::Team(doc, "A").goalsScored, 5);
    EXPECT_EQ(MatchDayRows(*doc.season, 1)[0].counted, "0:3 gew. (gespielt 4:0)");
}

TEST_F(AwardedHeadToHead, AnUnplayedPairingCountsAsAwardedOnly) {
    test::PutPairings(doc, 3, {{2, 1}});
    ASSERT_TRUE(AwardResult(doc, {{3, 0}, "2", "0", "Platzsperre"}, kOpsToday).ok());
    // Two played matches and the awarded one.
    EXPECT_EQ(test::Team(doc, "B").games, 3);
    // The flags count from zero, so index 2 is day 3: an award alone marks the day as having
    // results.
    EXPECT_EQ(doc.season->header.resultsFlag[2], 1);
    EXPECT_EQ(MatchDayRows(*doc.season, 3)[0].counted, "2:0 gew.");
    EXPECT_EQ(MatchDayRows(*doc.season, 3)[0].homeGoals, kNotEntered);
}

// Each case spoils one part of the input and names the text expected for it. The last is a request
// to take back an award where none exists.
TEST_F(AwardedHeadToHead, RefusesWhatCannotBeAnAward) {
    const std::string tooLong(61, 'x');
    const struct {
        AwardInput input;
        const char* text;
    } cases[] = {
        {{{1, 5}, "3", "0", "Grund"}, kNoSuchPairingText},
        {{{1, 0}, "3", "", "Grund"}, kCheckAwardGoalsText},
        {{{1, 0}, "100", "0", "Grund"}, kCheckAwardGoalsText},
        {{{1, 0}, "-1", "0", "Grund"}, kCheckAwardGoalsText},
        {{{1, 0}, "3", "0", "  "}, kAwardReasonText},
        {{{1, 0}, "3", "0", tooLong}, kAwardReasonText},
        {{{1, 0}, "3", "0", "zwei\nZeilen"}, kAwardReasonText},
        {{{1, 0}, "", "", ""}, kNoAwardText},
    };
    const LeagueTable before = *doc.season;
    for (const auto& c : cases) {
        const Outcome outcome = AwardResult(doc, c.input, kOpsToday);
        ASSERT_FALSE(outcome.ok()) << c.text;
        EXPECT_EQ(outcome.refusal->text, c.text);
    }
    // Compared once after all cases: no refused input may leave a trace anywhere in the season.
    EXPECT_EQ(*doc.season, before);
}

TEST_F(AwardedHeadToHead, TheFileKeepsAwardsAndRefusesADamagedOne) {
    // Pairing 1 is the last of day 2, which lets the `pop_back` below remove exactly the awarded
    // match.
    ASSERT_TRUE(AwardResult(doc, {{2, 1}, "0", "2", "Spielabbruch"}, kOpsToday).ok());
    const std::vector<std::uint8_t> bytes = EncodeTable(*doc.season);
    const auto reread = DecodeTable(bytes);
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->competition.awarded, doc.season->competition.awarded);
    EXPECT_FALSE(reread->extension.damaged);

    // The award's pairing gone from its day: the same bytes no longer load whole.
    LeagueTable shorter = *doc.season;
    // Encoded while the pairing still exists; only then does the block hold an award that the
    // shortened day cannot match.
    const std::vector<std::uint8_t> block = EncodeBlock(shorter);
    shorter.day(2).pop_back();
    EXPECT_FALSE(DecodeBlock(block, shorter));

    // Taken back, the season saves as it did before it had one.
    LeagueTable without = *doc.season;
    without.competition.awarded.clear();
    EXPECT_TRUE(EncodeBlock(without).empty());
}

}  // namespace
}  // namespace rzk
