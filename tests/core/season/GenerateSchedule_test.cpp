// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/GenerateSchedule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/data/Lookups.h"
#include "core/data/MenuState.h"
#include "core/season/ManipulateTable.h"
#include "core/season/OpsFixture.h"

namespace rzk {
namespace {

using test::kOpsToday;
using ::testing::ElementsAre;

// Generates whole season schedules and checks the stored match days: who meets whom, how often, at
// which venue and on which day. Generate calls the operation with a fixed date and, unless a test
// passes its own asker, with this one, which agrees to every question. The helpers turn stored
// days into readable names and measure runs of home or away games. Further tests pin the seeded
// shuffle, the refusals and the planning around days that are already filled.
const Ask kYes = [](const Notice&) { return true; };

Outcome Generate(Document& doc, GenerateScheduleInput input, const Ask& ask = kYes) {
    return GenerateSchedule(doc, input, ask, kOpsToday);
}

// "Home-Guest" names of a stored day, in list order.
std::vector<std::string> DayText(const Document& doc, int day) {
    std::vector<std::string> pairings;
    for (const MatchEntry& e : doc.season->day(day))
        pairings.push_back(TeamNameById(doc.season->teams, e.homeTeam) + "-" +
                           TeamNameById(doc.season->teams, e.guestTeam));
    return pairings;
}

// Longest run of home or of away games of any team over the stored days,
// rest days skipped.
int LongestVenueRun(const Document& doc, int days) {
    int longest = 0;
    for (const TeamEntry& team : doc.season->teams) {
        int run = 0;
        // A blank equals neither venue, so the first game of each team starts a run of 1.
        char last = ' ';
        for (int d = 1; d <= days; ++d) {
            for (const MatchEntry& e : doc.season->day(d)) {
                const char venue = e.homeTeam == team.id ? 'H' : e.guestTeam == team.id ? 'A' : ' ';
                // Skips games of other teams. On a rest day this happens for every game, so the
                // run is not broken: home, rest, home counts as 2.
                if (venue == ' ') continue;
                run = venue == last ? run + 1 : 1;
                last = venue;
                longest = std::max(longest, run);
            }
        }
    }
    return longest;
}

// The whole season for every team count, as it ends up in the records: each
// ordered pair exactly once, each team at most once a day, the venue rule,
// the day-planned confirmation of every day.
TEST(GenerateScheduleTest, EveryTeamCountGivesAValidDoubleRoundRobin) {
    for (int n = 2; n <= 40; ++n) {
        for (bool mirror : {true, false}) {
            SCOPED_TRACE("teams " + std::to_string(n) + (mirror ? " mirrored" : " not mirrored"));
            Document doc = test::SeasonOf(n);
            ASSERT_TRUE(Generate(doc, {{}, std::nullopt, mirror}).ok());
            // With an odd count one team rests each day, so a round takes n days instead of n - 1.
            // Five teams need 10 days; 39 and 40 teams both need 78.
            const int days = n % 2 == 0 ? 2 * (n - 1) : 2 * n;
            std::set<std::pair<int, int>> pairs;
            std::size_t games = 0;
            // Runs past the last planned day on purpose, to show that nothing was written behind
            // the end of the season.
            for (int d = 1; d <= kMaxDays; ++d) {
                const MatchDayList& list = doc.season->day(d);
                if (d > days) {
                    ASSERT_TRUE(list.empty()) << "day " << d;
                    continue;
                }
                ASSERT_EQ(list.size(), static_cast<std::size_t>(n / 2)) << "day " << d;
                std::set<int> playing;
                for (const MatchEntry& e : list) {
                    // insert reports false in second when the team is already in the set, which
                    // would mean two games on one day.
                    EXPECT_TRUE(playing.insert(e.homeTeam).second && playing.insert(e.guestTeam).second);
                    pairs.insert({e.homeTeam, e.guestTeam});
                    EXPECT_FALSE(e.hasResult());
                    ++games;
                }
                // In a mirrored plan the second half repeats the first with venues swapped, in the
                // same list order. With four teams, day 4 mirrors day 1.
                if (mirror && d > days / 2) {
                    const MatchDayList& first = doc.season->day(d - days / 2);
                    for (std::size_t i = 0; i < list.size(); ++i)
                        EXPECT_EQ(std::make_pair(list[i].homeTeam, list[i].guestTeam),
                                  std::make_pair(first[i].guestTeam, first[i].homeTeam));
                }
            }
            EXPECT_EQ(games, static_cast<std::size_t>(n * (n - 1)));
            // The set drops repeats, so equal sizes mean that no ordered pair occurs twice.
            // Together with the total of n * (n - 1) games, every pair is then there once at each
            // venue.
            EXPECT_EQ(pairs.size(), games);
            // Four teams mirrored cannot avoid a third game in a row at the turn.
            EXPECT_LE(LongestVenueRun(doc, days), mirror && n == 4 ? 3 : 2);
            EXPECT_TRUE(doc.modified);
            EXPECT_TRUE(doc.menu.isEnabled(cmd::EnterResults));
            EXPECT_EQ(doc.season->header.changed, "16.12.2026");
        }
    }
}

TEST(GenerateScheduleTest, SameSeedGivesTheSamePlanEverywhere) {
    // The exact order is pinned, so the shuffle has to give the same result on every platform. Any
    // change to it makes an old seed produce a different plan and fails here.
    EXPECT_THAT(ShuffledOrder({"A", "B", "C", "D", "E", "F"}, 17), ElementsAre("B", "C", "E", "A", "F", "D"));
    Document doc = test::SeasonWith({"A", "B", "C", "D", "E", "F"});
    ASSERT_TRUE(Generate(doc, {{}, 17, true}).ok());
    EXPECT_THAT(DayText(doc, 1), ElementsAre("E-D", "A-C", "B-F"));
    EXPECT_THAT(DayText(doc, 2), ElementsAre("D-A", "F-E", "C-B"));
    EXPECT_THAT(DayText(doc, 3), ElementsAre("F-D", "B-A", "E-C"));
    EXPECT_THAT(DayText(doc, 4), ElementsAre("B-D", "C-F", "A-E"));
    EXPECT_THAT(DayText(doc, 5), ElementsAre("D-C", "E-B", "F-A"));
    // Five days make one round of six teams, so day 6 is day 1 with the venues swapped.
    EXPECT_THAT(DayText(doc, 6), ElementsAre("D-E", "C-A", "F-B"));

    // The seed shuffles a given order too; another seed gives another order.
    Document other = test::SeasonWith({"A", "B", "C", "D", "E", "F"});
    GenerateScheduleInput reversed{{"F", "E", "D", "C", "B", "A"}, 17, true};
    // The seed moves positions, not names. Seed 17 picks positions 2, 3, 5, 1, 6, 4, which turns F
    // E D C B A into E D B F A C.
    EXPECT_THAT(ScheduleOrder(*other.season, reversed), ElementsAre("E", "D", "B", "F", "A", "C"));
    EXPECT_NE(ShuffledOrder({"A", "B", "C", "D", "E", "F"}, 18),
              ShuffledOrder({"A", "B", "C", "D", "E", "F"}, 17));
}

TEST(GenerateScheduleTest, GivenOrderPlacesTheTeams) {
    Document doc = test::SeasonWith({"A", "B", "C", "D", "E", "F"});
    // This is the order that seed 17 produces, given directly and without a seed. Day 1 comes out
    // the same, so the shuffle affects the plan only through the order of the teams.
    ASSERT_TRUE(Generate(doc, {{"B", "C", "E", "A", "F", "D"}, std::nullopt, true}).ok());
    EXPECT_THAT(DayText(doc, 1), ElementsAre("E-D", "A-C", "B-F"));
}

TEST(GenerateScheduleTest, OddTeamCountRestsOneTeamADay) {
    Document doc = test::SeasonOf(5);
    ASSERT_TRUE(Generate(doc, {{}, std::nullopt, false}).ok());
    std::set<std::pair<int, int>> pairs;
    std::map<int, int> rests;
    for (int d = 1; d <= 10; ++d) {
        ASSERT_EQ(doc.season->day(d).size(), 2u);
        std::set<int> playing;
        for (const MatchEntry& e : doc.season->day(d)) {
            playing.insert({e.homeTeam, e.guestTeam});
            pairs.insert({e.homeTeam, e.guestTeam});
        }
        for (int id = 1; id <= 5; ++id)
            if (!playing.count(id)) ++rests[id];
    }
    EXPECT_TRUE(doc.season->day(11).empty());
    EXPECT_EQ(pairs.size(), 20u);
    // Each team plays 8 of the 10 days, 4 opponents twice each, which leaves two rest days.
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(rests[id], 2) << id;
    EXPECT_LE(LongestVenueRun(doc, 10), 2);
}

TEST(GenerateScheduleTest, RoundsSetHowOftenEachPairMeets) {
    struct Case {
        int teams, rounds, days;
    };
    // The days follow from the rounds: rounds * (teams - 1) for an even count, rounds * teams for
    // an odd one. Ten teams and 4 rounds give 36 days, five teams and 3 rounds give 15.
    for (const Case c : {Case{10, 4, 36}, Case{5, 3, 15}, Case{7, 1, 7}, Case{2, 4, 4}, Case{26, 3, 75}}) {
        SCOPED_TRACE(std::to_string(c.teams) + " teams, " + std::to_string(c.rounds) + " rounds");
        Document doc = test::SeasonOf(c.teams);
        doc.season->competition.rounds = c.rounds;
        ASSERT_TRUE(Generate(doc, {{}, std::nullopt, true}).ok());
        std::map<std::pair<int, int>, int> ordered, meetings;
        for (int d = 1; d <= kMaxDays; ++d) {
            const MatchDayList& list = doc.season->day(d);
            ASSERT_EQ(list.size(), d <= c.days ? static_cast<std::size_t>(c.teams / 2) : 0u) << "day " << d;
            for (const MatchEntry& e : list) {
                ++ordered[{e.homeTeam, e.guestTeam}];
                // Smaller id first, so both venues count as the same meeting; ordered keeps them
                // apart.
                ++meetings[{std::min(e.homeTeam, e.guestTeam), std::max(e.homeTeam, e.guestTeam)}];
            }
        }
        // A pair that never met would have no entry in the map, and the loop below would miss it.
        // The number of entries rules that out: 45 for ten teams.
        EXPECT_EQ(meetings.size(), static_cast<std::size_t>(c.teams * (c.teams - 1) / 2));
        for (const auto& [pair, count] : meetings) EXPECT_EQ(count, c.rounds);
        // Limits how often the same team hosts the same guest, so that the meetings of a pair are
        // spread over both venues.
        for (const auto& [pair, count] : ordered) EXPECT_LE(count, PairingLimit(c.rounds));
    }
}

TEST(GenerateScheduleTest, RefusalsLeaveTheSeasonAlone) {
    struct Case {
        const char* what;
        std::vector<std::string> teams;
        std::vector<std::string> order;
        const char* text;
    };
    // The first two cases fail on the teams of the season, the others on the given order, which
    // must name every team exactly once.
    const Case cases[] = {
        {"one team", {"A"}, {}, kTooFewTeamsText},
        {"two teams one name", {"A", "B", "A"}, {}, kDuplicateNamesText},
        {"team missing", {"A", "B", "C"}, {"A", "B"}, kCheckOrderText},
        {"team twice", {"A", "B", "C"}, {"A", "B", "B"}, kCheckOrderText},
        {"unknown team", {"A", "B", "C"}, {"A", "B", "X"}, kCheckOrderText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc = test::SeasonWith(c.teams);
        const Outcome outcome = Generate(doc, {c.order, std::nullopt, true});
        ASSERT_FALSE(outcome.ok());
        EXPECT_EQ(outcome.refusal->text, c.text);
        EXPECT_EQ(outcome.refusal->caption, "Hinweis");
        EXPECT_FALSE(doc.modified);
        EXPECT_TRUE(doc.season->day(1).empty());
    }
    // A document without a season has to be refused before anything reads from it.
    Document none;
    EXPECT_FALSE(Generate(none, {}).ok());

    Document full = test::SeasonOf(2);
    // Two teams need only two days for both games. With both filled there is no free day left,
    // which gets its own notice and not an empty success.
    test::PutPairings(full, 1, {{1, 2}});
    test::PutPairings(full, 2, {{2, 1}});
    const Outcome outcome = Generate(full, {});
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.refusal->text, kAllDaysPlannedText);
}

// A planned day never changes; free days get the plan without the pairings
// that exist already, and only after the user agreed.
TEST(GenerateScheduleTest, PlansOnlyFreeDaysAfterAsking) {
    Document doc = test::SeasonOf(4);
    test::PutPairings(doc, 2, {{1, 2}});
    const MatchDayList planned = doc.season->day(2);

    std::vector<Notice> asked;
    const Outcome declined = Generate(doc, {}, [&](const Notice& n) {
        asked.push_back(n);
        return false;
    });
    // A declined question is also not ok(), so WasDeclined is needed to tell it from a refusal
    // with a reason.
    EXPECT_TRUE(WasDeclined(declined));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], PlanFreeDaysQuestion());
    EXPECT_FALSE(doc.modified);
    EXPECT_TRUE(doc.season->day(1).empty());

    // Can reuse the document because the declined attempt left it untouched.
    ASSERT_TRUE(Generate(doc, {}).ok());
    // Day 2 would have room for a second game with four teams, but a planned day is not topped up.
    ASSERT_EQ(doc.season->day(2).size(), 1u);
    EXPECT_EQ(doc.season->day(2)[0].homeTeam, planned[0].homeTeam);
    EXPECT_EQ(doc.season->day(2)[0].guestTeam, planned[0].guestTeam);
    std::set<std::pair<int, int>> pairs;
    std::size_t games = 0;
    for (int d = 1; d <= 6; ++d) {
        for (const MatchEntry& e : doc.season->day(d)) {
            pairs.insert({e.homeTeam, e.guestTeam});
            ++games;
        }
    }
    for (int d = 1; d <= 6; ++d) EXPECT_FALSE(doc.season->day(d).empty()) << d;
    EXPECT_EQ(pairs.size(), games);  // no pairing twice
}

}  // namespace
}  // namespace rzk
