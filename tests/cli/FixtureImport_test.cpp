// SPDX-License-Identifier: GPL-3.0-or-later
// `import --from football-json|csv`: small files written here, and a real
// season whose every result comes back through `show --json`.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "cli/CliTestSupport.h"

namespace rzk::test {
namespace {

using nlohmann::json;

// The tests judge an import by the saved table, not by what the importer says: each writes an
// input file, runs import through Call, checks status and stderr, and only then reads the result
// back with Show.
class FixtureImportTest : public CliFiles {
protected:
    // EXPECT is used because ASSERT cannot return from a function that yields a value. If show
    // fails, the failure is recorded, and json::parse then throws on output that is not JSON,
    // which ends the test as well.
    json Show(const std::string& table) {
        const CallResult shown = Call({"show", table, "--json"});
        EXPECT_EQ(shown.status, 0) << shown.err;
        return json::parse(shown.out);
    }
};

// A football.json with a play-off round, a match without a score and a name
// that Windows-1252 cannot store.
constexpr const char* kFootballJson = R"({"name": "Süper Lig 2024/25", "matches": [
  {"round": "Matchday 1", "date": "2024-08-09", "time": "21:45", "team1": "Beşiktaş", "team2": "Göztepe",
   "score": {"ht": [1, 0], "ft": [2, 1]}},
  {"round": "Matchday 1", "date": "2024-08-10", "time": "19:00", "team1": "Çaykur Rizespor", "team2": "Sivas",
   "score": {"ft": [0, 0]}},
  {"round": "Matchday 2", "date": "2024-08-17", "team1": "Göztepe", "team2": "Çaykur Rizespor"},
  {"round": "Playoffs, Final", "date": "2025-06-01", "team1": "Sivas", "team2": "Beşiktaş",
   "score": {"ft": [1, 3]}}
]})";

// The same input and the same --out path are used twice. The first call lacks --transliterate and
// must be refused; the second adds it, along with the renaming and rule options, and must succeed.
TEST_F(FixtureImportTest, FootballJsonWithKnockOutRoundAndUnstorableName) {
    WriteText(Path("super.json"), kFootballJson);
    const std::string table = Path("super.rzk");
    const CallResult refused =
        Call({"import", "--from", "football-json", Path("super.json"), "--out", table});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("kann diese Namen nicht speichern: „Beşiktaş“. Mit --transliterate"),
              std::string::npos)
        << refused.err;
    // A refusal may leave no file behind, not even one holding the teams whose names could be
    // stored.
    EXPECT_FALSE(std::filesystem::exists(table));

    const CallResult done =
        Call({"import", "--from", "football-json", Path("super.json"), "--out", table, "--transliterate",
              "--same", "Sivas=Sivasspor", "--points-per-win", "2", "--tiebreak", "head_to_head"});
    ASSERT_EQ(done.status, 0) << done.err;
    // The notes of a successful import go to stderr. The whole text is compared, so a further
    // note, for instance about the --same renaming, would fail here. Only the ş is rewritten; Ç, ö
    // and ü exist in Windows-1252 and stay.
    EXPECT_EQ(done.err,
              "Ausgelassen: die Runde „Playoffs, Final“.\n"
              "Umgeschrieben: „Beşiktaş“ → „Besiktas“\n");
    const json season = Show(table);
    EXPECT_EQ(season["table_name"], "Süper Lig 2024/25");
    EXPECT_EQ(season["settings"]["points_per_win"], 2);
    EXPECT_EQ(season["settings"]["tiebreak"], "head_to_head");
    std::vector<std::string> names;
    for (const json& team : season["teams"]) names.push_back(team["name"]);
    // The teams come in table order: Besiktas has 2 points from its 2:1, both sides of the 0:0
    // have 1, Göztepe has 0. The left-out final, a 3:1 for Besiktas' opponents' guests, plays no
    // part.
    EXPECT_EQ(names, (std::vector<std::string>{"Besiktas", "Çaykur Rizespor", "Sivasspor", "Göztepe"}));
    // The file has three rounds, but the play-off does not become a day. ASSERT guards the
    // indexing below.
    ASSERT_EQ(season["days"].size(), 2u);
    EXPECT_EQ(season["days"][0]["pairings"][0]["home_goals"], 2);
    // Matchday 2 has no score in the file, so its flag stays 0 and its goals are -1, which differs
    // from a real 0:0.
    EXPECT_EQ(season["days"][1]["results_flag"], 0);
    EXPECT_EQ(season["days"][1]["pairings"][0]["home_goals"], -1);
}

TEST_F(FixtureImportTest, CsvBadRowWritesNothingAndGoodFileBecomesTheSeason) {
    const std::string table = Path("liga.rzk");
    WriteText(Path("bad.csv"), "Spieltag;Heim;Gast;Tore Heim;Tore Gast\n1;A;B;1;0\n1;C;D;x;1\n");
    const CallResult bad = Call({"import", "--from", "csv", Path("bad.csv"), "--out", table});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.err, "Die Datei „" + Path("bad.csv") +
                           "“ ergibt keine Tabelle: Zeile 3: die Tore müssen Zahlen von 0 bis 99 sein.\n");
    EXPECT_FALSE(std::filesystem::exists(table));

    // Windows-1252, commas, English header.
    WriteText(Path("Kreisliga.csv"),
              "Round,Date,Time,Home,Away,HomeGoals,AwayGoals\r\n"
              "2,2024-08-30,19:30,B,K\xF6ln,0,3\r\n"
              "1,2024-08-23,,K\xF6ln,B,1,1\r\n");
    // The input holds round 2 before round 1 and leaves one time empty. The byte F6 is ö in
    // Windows-1252 and not valid UTF-8 at this place. No name is passed, so the table takes that
    // of the file, without its extension.
    const CallResult good = Call({"import", "--from", "csv", Path("Kreisliga.csv"), "--out", table});
    ASSERT_EQ(good.status, 0) << good.err;
    const json season = Show(table);
    EXPECT_EQ(season["table_name"], "Kreisliga");
    EXPECT_EQ(season["teams"][0]["name"], "Köln");
    // Köln draws 1:1 at home and wins 3:0 at B: 1 + 3 = 4 points, so a win counts three when
    // --points-per-win is not given.
    EXPECT_EQ(season["teams"][0]["plus_points"], 4);
    EXPECT_EQ(season["current_day"], 2);
    // Day 0 is round 1, although its row comes second in the file. In file order the first home
    // score would be 0.
    EXPECT_EQ(season["days"][0]["pairings"][0]["home_goals"], 1);
}

TEST_F(FixtureImportTest, UsageErrors) {
    WriteText(Path("a.csv"), "Spieltag;Heim;Gast\n1;A;B\n");
    // Each entry pairs the extra options with the start of the message they must cause. The last
    // one leaves out --from, which the other two options depend on.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--from", "xlsx"}, "--from erwartet football-json oder csv."},
        {{"--from", "csv", "--points-per-win", "4"}, "--points-per-win erwartet 2 oder 3."},
        {{"--from", "csv", "--tiebreak", "lots"},
         "--tiebreak erwartet spec, goal_difference oder head_to_head."},
        {{"--from", "csv", "--rounds", "5"}, "--rounds erwartet eine Zahl von 1 bis 4."},
        {{"--from", "csv", "--same", "A"}, "--same erwartet „Alt=Neu“."},
        {{"--transliterate"}, "--same und --transliterate gelten nur mit --from."},
    };
    for (const auto& [options, message] : cases) {
        std::vector<std::string> args = {"import", Path("a.csv"), "--out", Path("a.rzk")};
        args.insert(args.end(), options.begin(), options.end());
        const CallResult r = Call(args);
        EXPECT_EQ(r.status, 2) << message;
        // rfind with position 0 can match only at the very start, so this is a prefix test; more
        // text may follow the message.
        EXPECT_EQ(r.err.rfind(message, 0), 0u) << r.err;
    }
}

// The real season: every result of the file comes back through `show --json`.
TEST_F(FixtureImportTest, RealSeasonRoundTrips) {
    const std::string source = "/work/shared/data/openfootball/2024-25_de.1.json";
    // The season file is not written by the test, so a machine without it skips instead of
    // failing, with the path as the reason.
    if (!std::filesystem::exists(source)) GTEST_SKIP() << source;
    const std::string table = Path("bundesliga.rzk");
    const CallResult done = Call({"import", "--from", "football-json", source, "--out", table});
    ASSERT_EQ(done.status, 0) << done.err;
    const json season = Show(table);
    // Pairings refer to teams by id, while the source file uses names. This map translates the ids
    // so that both sides can be compared.
    std::map<int, std::string> names;
    for (const json& team : season["teams"]) names[team["id"]] = team["name"];
    // The key is the ordered pair of home and guest, so the first and second leg stay apart. A
    // pairing stored twice would overwrite itself and show up as a wrong size below.
    std::map<std::pair<std::string, std::string>, std::pair<int, int>> stored;
    for (const json& day : season["days"])
        for (const json& p : day["pairings"])
            stored[{names[p["home"]], names[p["guest"]]}] = {p["home_goals"], p["guest_goals"]};

    const json file = json::parse(ReadText(source));
    ASSERT_EQ(stored.size(), file["matches"].size());
    for (const json& m : file["matches"]) {
        const auto it = stored.find({m["team1"], m["team2"]});
        // ASSERT is needed because the iterator is dereferenced on the next line. The names must
        // match exactly, so a changed spelling fails here too.
        ASSERT_NE(it, stored.end()) << m.dump();
        EXPECT_EQ(it->second, (std::pair<int, int>{m["score"]["ft"][0], m["score"]["ft"][1]})) << m.dump();
    }
    // Fixed figures guard against an error that the comparison above would share: 18 teams play 2
    // × 17 = 34 days.
    EXPECT_EQ(season["teams"].size(), 18u);
    EXPECT_EQ(season["teams"][0]["name"], "FC Bayern München");
    EXPECT_EQ(season["teams"][0]["plus_points"], 82);
    EXPECT_EQ(season["current_day"], 34);
}

}  // namespace
}  // namespace rzk::test
