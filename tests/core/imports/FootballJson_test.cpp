// SPDX-License-Identifier: GPL-3.0-or-later
// The openfootball project's football.json.
#include "core/imports/FootballJson.h"

#include <gtest/gtest.h>

namespace rzk {
namespace {

using nlohmann::json;

// Sends one parsed file through FootballJsonFixtures and follows its matches either into a league
// round or, going by the round's name, into leftOut. Matchday 2 is interrupted by other rounds and
// still becomes a single round, listed first because it appears first.
TEST(FootballJson, RoundsInOrderOfAppearanceWithoutKnockOutRounds) {
    const json file = json::parse(R"({"name": "Liga 2024/25", "matches": [
        {"round": "Matchday 2", "date": "2024-08-30", "time": "20:30", "team1": "A", "team2": "B",
         "score": {"ht": [0, 0], "ft": [1, 0]}},
        {"round": "Matchday 1", "date": "2024-08-23", "team1": "C", "team2": "D"},
        {"round": "Playoffs, 1st Leg", "date": "2025-05-22", "team1": "A", "team2": "X", "score": {"ft": [2, 2]}},
        {"round": "Matchday 2", "date": "2024-08-31", "time": "15:30 UTC+2", "team1": "C", "team2": "E",
         "score": {"ht": [1, 1]}},
        {"round": "Final", "date": "2025-06-01", "team1": "A", "team2": "C"}
    ]})");
    const FixtureList list = FootballJsonFixtures(file);
    EXPECT_EQ(list.name, "Liga 2024/25");
    ASSERT_EQ(list.rounds.size(), 2u);
    EXPECT_EQ(list.rounds[0].name, "Matchday 2");
    EXPECT_EQ(list.rounds[1].name, "Matchday 1");
    // Left-out rounds keep their full names in file order; the season import turns them into notes
    // for the user.
    EXPECT_EQ(list.leftOut, (std::vector<std::string>{"Playoffs, 1st Leg", "Final"}));
    const auto& day = list.rounds[0].matches;
    ASSERT_EQ(day.size(), 2u);
    EXPECT_EQ(day[0].homeGoals, 1);
    EXPECT_EQ(day[0].kickOff, (KickOff{{30, 8, 2024}, 20 * 60 + 30}));
    EXPECT_EQ(day[1].homeGoals, -1) << "a half-time score alone is no result";
    // The UTC+2 suffix is dropped and not applied: 15:30 stays 930 minutes.
    EXPECT_EQ(day[1].kickOff, (KickOff{{31, 8, 2024}, 15 * 60 + 30}));
    // A match without a time keeps its date and gets -1 for the minutes.
    EXPECT_EQ(list.rounds[1].matches[0].kickOff, (KickOff{{23, 8, 2024}, -1}));
}

TEST(FootballJson, KnockOutRoundsByName) {
    // Both spellings, Playoffs and Play-off, have to be caught, as does a name with a leg after
    // the comma.
    for (const char* name : {"Final", "Semi-finals", "Quarterfinals", "Round of 16", "Playoffs, 2nd Leg",
                             "Relegation", "Play-off"})
        EXPECT_TRUE(IsKnockOutRound(name)) << name;
    // Round 12 is a league day while Round of 16 is not, so the word Round alone must not decide.
    // A prefix such as Championship does no harm either.
    for (const char* name : {"Matchday 1", "Championship, Matchday 3", "Spieltag 5", "Round 12"})
        EXPECT_FALSE(IsKnockOutRound(name)) << name;
}

TEST(FootballJson, RefusesAMatchItCannotReadByItsPlace) {
    // Places are JSON paths whose indexes count from 0. A pair of the wrong length is refused as a
    // whole, at ft, but a number out of range by its own index: 100 is ft[1].
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"([])", "Die Daten müssen ein JSON-Objekt sein."},
        {R"({"name": "x"})", "„matches“ fehlt."},
        {R"({"matches": [{"round": "1", "team1": "A"}]})", "„matches[0].team2“ fehlt."},
        {R"({"matches": [{"round": "1", "team1": "A", "team2": "B", "date": "23.8."}]})",
         "„matches[0].date“ ist kein Datum wie 2024-08-23."},
        {R"({"matches": [{"round": "1", "team1": "A", "team2": "B", "score": {"ft": [1]}}]})",
         "„matches[0].score.ft“ muss zwei Torzahlen enthalten."},
        {R"({"matches": [{"round": "1", "team1": "A", "team2": "B", "score": {"ft": [1, 100]}}]})",
         "„matches[0].score.ft[1]“ muss eine Torzahl von 0 bis 99 sein."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            // json::parse throws its own exception type on malformed text, so a case must be valid
            // JSON to reach the ImportError branch.
            FootballJsonFixtures(json::parse(c.text));
            ADD_FAILURE() << "accepted";
        } catch (const ImportError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace rzk
