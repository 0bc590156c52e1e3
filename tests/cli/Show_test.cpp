// SPDX-License-Identifier: GPL-3.0-or-later
// `show` as text and as JSON, and `import` of that JSON.

#include <gtest/gtest.h>

#include <sstream>

#include <functional>
#include <streambuf>
#include <nlohmann/json.hpp>

#include "cli/CliTestSupport.h"
#include "cli/SeasonJson.h"
#include "core/data/SeasonFixtures.h"
#include "core/data/TableFile.h"

namespace rzk::test {
namespace {

using Json = nlohmann::ordered_json;

// The arguments are plain ints narrowed to the width of the record's fields, so place, points and
// trend must fit in 0 to 255 and the rest in 16 bits. Nothing is checked or worked out, and two
// swapped arguments would still compile.
TeamEntry Row(int id, std::string name, int place, int games, int home, int away, int wins, int draws,
              int losses, int scored, int conceded, int plus, int minus, int trend) {
    TeamEntry t = MakeTeam(id, std::move(name));
    t.place = static_cast<std::uint8_t>(place);
    t.games = static_cast<std::int16_t>(games);
    t.homeGames = static_cast<std::int16_t>(home);
    t.awayGames = static_cast<std::int16_t>(away);
    t.wins = static_cast<std::int16_t>(wins);
    t.draws = static_cast<std::int16_t>(draws);
    t.losses = static_cast<std::int16_t>(losses);
    t.goalsScored = static_cast<std::int16_t>(scored);
    t.goalsConceded = static_cast<std::int16_t>(conceded);
    t.plusPoints = static_cast<std::uint8_t>(plus);
    t.minusPoints = static_cast<std::uint8_t>(minus);
    t.trend = static_cast<std::uint8_t>(trend);
    return t;
}

// The ids are out of order, two teams share place 2 and the trends 0, 1 and 2 all occur. The
// figures agree with two points for a win: 8 wins and 2 draws make 18, 2 defeats and 2 draws make
// 6. No pairings are added, so `show` has only these stored rows to print from.
LeagueTable SmallSeason() {
    LeagueTable t;
    t.header.tableName = "Oberliga Süd";
    t.header.created = "5.3.1996";
    t.header.changed = "16.12.2026";
    t.header.currentDay = 12;
    t.teams = {Row(2, "Borussia", 1, 12, 6, 6, 8, 2, 2, 103, 10, 18, 6, 0),
               Row(1, "Fortuna Düsseldorf", 2, 12, 6, 6, 5, 2, 5, 7, 7, 12, 12, 1),
               Row(3, "Ulm", 2, 12, 6, 6, 5, 2, 5, 5, 20, 12, 12, 2)};
    return t;
}

class ShowTest : public CliFiles {
protected:
    // EXPECT and not ASSERT, because a failed ASSERT returns without a value and cannot stand in a
    // function that returns one. Saving again under the same name within a test uses the same
    // path.
    std::string SaveSeason(const LeagueTable& table, const std::string& name = "season.rzk") {
        const std::string path = Path(name);
        EXPECT_TRUE(SaveTableFile(path, table));
        return path;
    }
};

TEST_F(ShowTest, TextHasTheHeaderLinesAndOneAlignedRowPerTeamInListOrder) {
    const CallResult r = Call({"show", SaveSeason(SmallSeason())});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Neighbouring literals join, so one printed row takes two source lines. Widths count
    // characters and not bytes: the ü of "Düsseldorf" takes two bytes but one column. The goal and
    // point ratios line up on their colons, so 103:10, 7:7 and 5:20 start and end in different
    // columns. The trends 0, 1 and 2 print as ↑, • and ↓.
    const std::string expected =
        "Oberliga Süd\n"
        "Erstelldatum: 5.3.1996\n"
        "Letzte Änderung: 16.12.2026\n"
        "12. Spieltag\n"
        "\n"
        "                        Absolvierte Spiele  Heimspiele  Auswärtsspiele  Siege  "
        "Unentschieden  Niederlagen  Torverhältnis  Punktverhältnis  Tendenz\n"
        "1.  Borussia                            12           6               6      8  "
        "            2            2         103:10            18:6      ↑\n"
        "2.  Fortuna Düsseldorf                  12           6               6      5  "
        "            2            5           7:7             12:12     •\n"
        "2.  Ulm                                 12           6               6      5  "
        "            2            5           5:20            12:12     ↓\n";
    EXPECT_EQ(r.out, expected);
}

TEST_F(ShowTest, TextOfASeasonWithoutTeamsIsTheFourHeaderLines) {
    LeagueTable t;
    t.header.tableName = "Leer";
    t.header.created = t.header.changed = "1.1.2000";
    const CallResult r = Call({"show", SaveSeason(t)});
    ASSERT_EQ(r.status, 0);
    // Neither the empty line nor the column headings follow when there is no team to list. The day
    // is 0 because the header's current day was not set.
    EXPECT_EQ(r.out, "Leer\nErstelldatum: 1.1.2000\nLetzte Änderung: 1.1.2000\n0. Spieltag\n");
}

// The table file takes these characters, as SaveSeason expects the saving to succeed, so it is
// `show` that has to replace them on output.
TEST_F(ShowTest, ControlCharactersOfACraftedFileForgeNoLine) {
    LeagueTable t;
    t.header.tableName = "Liga\nErstelldatum: 1.1.1900";
    t.header.created = "1.1.\r2000";
    t.header.changed = "1.1.2000";
    // An escape, a tab and the two-byte UTF-8 form of the C1 control U+009D. Each turns into one
    // question mark, the last one too although it is two bytes, while the printable "[2J" stays.
    t.teams = {MakeTeam(1, "A\x1b[2J\t\xC2\x9D")};
    const CallResult r = Call({"show", SaveSeason(t)});
    ASSERT_EQ(r.status, 0);
    // Compares everything before the first empty line. The line feed in the name has become a
    // question mark, so there are still four lines; printed as it is, it would make a fifth that
    // looks like a creation date.
    EXPECT_EQ(r.out.substr(0, r.out.find("\n\n")),
              "Liga?Erstelldatum: 1.1.1900\nErstelldatum: 1.1.?2000\nLetzte Änderung: 1.1.2000\n0. Spieltag");
    EXPECT_NE(r.out.find("1.  A?[2J??  "), std::string::npos) << r.out;
}

TEST_F(ShowTest, JsonFollowsTheSchemaWithDaysAndSquadsOnlyWhereTheyHoldSomething) {
    LeagueTable t = MakeSeason(4, 2, 2, 3, true);
    // The flags are indexed from 0 while day() counts from 1, so index 4 belongs to day 5.
    t.header.resultsFlag[4] = 1;            // day 5: results flag without pairings
    t.day(7).push_back(MakePairing(1, 2));  // day 7: planned, no result
    // An emptied squad must vanish from the output altogether, which is why the list of squads
    // below goes from 1 to 3.
    t.squad(2).clear();
    const CallResult r = Call({"show", SaveSeason(t), "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Json is the ordered variant here and keeps the keys as they were printed. The plain
    // nlohmann::json would sort them, and the check of their order would say nothing.
    const Json j = Json::parse(r.out);

    std::vector<std::string> keys;
    for (const auto& [key, value] : j.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"tag", "table_name", "created", "changed", "current_day",
                                              "settings", "menu_state", "teams", "days", "squads"}));
    EXPECT_EQ(j["tag"], "Rasenchronist 1.0");
    EXPECT_EQ(j["table_name"], "Oberliga Süd-West 1995/96 ÄÖÜ€");
    EXPECT_EQ(j["settings"]["background_colour"], 65280);
    EXPECT_EQ(j["settings"]["font_size"], 17);
    EXPECT_EQ(j["menu_state"].size(), 50u);

    ASSERT_EQ(j["teams"].size(), 4u);
    EXPECT_EQ(j["teams"][2]["id"], 3);
    EXPECT_EQ(j["teams"][2]["name"], "Fortuna Düsseldorf ß€ 3");
    EXPECT_EQ(j["teams"][2]["goals_conceded"], 8);

    // Days without pairings and without a results flag are left out, so positions in the list are
    // not day numbers: index 2 is day 5 and index 3 is day 7.
    std::vector<int> days;
    for (const auto& d : j["days"]) days.push_back(d["day"].get<int>());
    EXPECT_EQ(days, (std::vector<int>{1, 2, 5, 7}));
    EXPECT_EQ(j["days"][2]["results_flag"], 1);
    EXPECT_TRUE(j["days"][2]["pairings"].empty());
    // A pairing that is only planned still carries its lists at full length, with -1 for what has
    // not been entered. A reader can rely on 20 goal slots and 11 line-up places whether or not
    // the match was played.
    const Json& planned = j["days"][3]["pairings"][0];
    EXPECT_EQ(planned["home_goals"], -1);
    EXPECT_EQ(planned["spectators"], -1);
    EXPECT_EQ(planned["goals"].size(), 20u);
    EXPECT_EQ(planned["goals"][0]["minute"], -1);
    EXPECT_EQ(planned["home_lineup"].size(), 11u);
    EXPECT_EQ(planned["home_lineup"][0]["shirt"], -1);
    EXPECT_EQ(planned["guest_cautions"].size(), 13u);
    EXPECT_EQ(planned["home_substitutions"].size(), 2u);
    EXPECT_EQ(planned["guest_bench"].size(), 5u);

    std::vector<int> squads;
    for (const auto& s : j["squads"]) squads.push_back(s["team"].get<int>());
    EXPECT_EQ(squads, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(j["squads"][0]["players"][1]["name"], "Jürgen Müller-Groß 2");
}

// What `show --json` prints, `import` turns back into the same file; the
// link fields carry no meaning and may differ.
TEST_F(ShowTest, ImportOfShownJsonGivesTheSameBytesExceptLinks) {
    // Each table goes through the whole round: encoded bytes, JSON text, encoded bytes again.
    struct Case {
        const char* what;
        LeagueTable table;
    };
    // 40 teams, 20 pairings a day and 30 players are the largest numbers `import` accepts, as the
    // refused cases of 41, 21 and 31 further down show.
    LeagueTable limits = MakeSeason(40, 2, 20, 30);
    limits.header.fontFace = std::string(31, 'F');
    limits.teams[0].name = std::string(30, 'x');
    // The last player of the last team: squad() counts from 1, the players in it from 0. The name
    // has 30 characters but 33 bytes in UTF-8 (2 + 3 + 28), so a limit counted in bytes would
    // refuse it.
    limits.squad(40)[29].name = "\xC3\xA4\xE2\x82\xAC" + std::string(28, 'y');  // ä€ + 28
    const Case cases[] = {
        {"umlauts, 18 teams, 3 days", MakeSeason(18, 3, 9, 20, true)},
        {"every list at its limit", limits},
        {"no teams", MakeSeason(0, 0, 0, 0)},
        {"today's match in the extension block", test::ModernSeason()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The link fields are filled with a value other than zero here, and both sides are set to
        // 0 for the comparison, so what `import` writes there has no influence on the result.
        const std::vector<std::uint8_t> original = WithLinks(EncodeTable(c.table), 0xAB);
        WriteBytes(Path("original.rzk"), original);

        const CallResult shown = Call({"show", Path("original.rzk"), "--json"});
        ASSERT_EQ(shown.status, 0) << shown.err;
        WriteText(Path("season.json"), shown.out);
        const CallResult imported = Call({"import", Path("season.json"), "--out", Path("copy.rzk")});
        ASSERT_EQ(imported.status, 0) << imported.err;
        EXPECT_EQ(imported.out, "");

        const std::vector<std::uint8_t> copy = ReadBytes(Path("copy.rzk"));
        // ASSERT, because with different lengths the comparison of the contents has nothing more
        // to tell.
        ASSERT_EQ(copy.size(), original.size());
        EXPECT_TRUE(WithLinks(copy, 0) == WithLinks(original, 0));
        // The second check is on the text: showing the imported copy must print the same JSON
        // again.
        EXPECT_EQ(Call({"show", Path("copy.rzk"), "--json"}).out, shown.out);
    }
}

// Without the extension block the JSON is the original records' alone; with
// it every pairing carries the new keys and lists as long as the settings.
TEST_F(ShowTest, BlockKeysOnlyWithTheBlock) {
    // Both kinds of table go through the same checks, with `block` itself as the expected value: a
    // key must be there with the block and must be absent without it.
    for (const bool block : {false, true}) {
        SCOPED_TRACE(block);
        const LeagueTable table = block ? test::ModernSeason() : MakeSeason(6, 10, 3, 25);
        const nlohmann::json j = cli::SeasonToJson(table);
        const nlohmann::json& p = j["days"][0]["pairings"][0];
        EXPECT_EQ(j["settings"].contains("substitutions"), block);
        EXPECT_EQ(p.contains("kickoff"), block);
        EXPECT_EQ(p["goals"][0].contains("added"), block);
        EXPECT_EQ(p["home_substitutions"][0].contains("minute"), block);
        // Without the block the lists have the fixed lengths of the original records. The cautions
        // grow along with the substitutions: 13 is 11 + 2 and 16 is 11 + 5.
        EXPECT_EQ(p["home_substitutions"].size(), block ? 5u : 2u);
        EXPECT_EQ(p["home_bench"].size(), block ? 9u : 5u);
        EXPECT_EQ(p["home_cautions"].size(), block ? 16u : 13u);
        // The checks below read keys that exist only with the block. Operator [] on a constant
        // json object must not be used with a missing key, so the other table has to stop here.
        if (!block) continue;
        EXPECT_EQ(p["kickoff"], "2026-08-22 15:30");
        // A goal in added time keeps minute 90 and holds the 3 in a field of its own, so it cannot
        // be mistaken for minute 93 of extra time.
        EXPECT_EQ(p["goals"][0]["minute"], 90);
        EXPECT_EQ(p["goals"][0]["added"], 3);
        EXPECT_EQ(p["goals"][1]["minute"], 105);
        // A kickoff may have three forms: date and time, the date alone, or null when none is set.
        EXPECT_EQ(j["days"][1]["pairings"][1]["kickoff"], "2026-08-23");
        EXPECT_TRUE(j["days"][1]["pairings"][0]["kickoff"].is_null());
    }
}

// The layout is the one every JSON output of the program has.
TEST_F(ShowTest, StreamedJsonIsByteForByteTheFormattedTree) {
    // 40 teams, 78 days and 20 pairings a day, the upper limits for all three.
    LeagueTable largest = MakeSeason(40, 78, 20, 30, true);
    // Umlaut, quotation marks and backslash make both writers go through their escaping, where
    // they could most easily differ.
    largest.header.tableName = "Ä \"Liga\" \\ 1";
    // Index 77 is day 78. The flag keeps the day in the output although its pairings are cleared
    // below, so the writers also have to agree on the layout of an empty list inside a day.
    largest.header.resultsFlag[77] = 1;  // a day without pairings, results flag only
    largest.day(78).clear();
    const struct {
        const char* what;
        LeagueTable table;
    } cases[] = {{"largest", largest}, {"empty", MakeSeason(0, 0, 0, 0)}, {"block", test::ModernSeason()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ostringstream streamed;
        cli::WriteSeasonJson(c.table, streamed);
        // Compared with == inside EXPECT_TRUE, so a failure does not print two complete seasons.
        EXPECT_TRUE(streamed.str() == cli::FormatJson(cli::SeasonToJson(c.table)));
    }
}

// A valid JSON season to break in one place per case.
Json ValidJson() { return cli::SeasonToJson(MakeSeason(4, 1, 2, 3)); }

TEST_F(ShowTest, ImportRefusesJsonTheTableFileCannotHoldAndWritesNothing) {
    // `breakIt` changes the tree in place. `message` is looked for as a part of the error output,
    // so some cases give only its beginning.
    struct Case {
        const char* what;
        std::function<void(Json&)> breakIt;
        std::string message;
    };
    // Fills a list up with copies of its first entry, which must exist. The copies repeat the id
    // as well: the 41 teams come from 4 real ones and 37 copies, yet the expected message is about
    // the length, so the length must be checked before duplicate ids.
    const auto grow = [](Json& list, std::size_t n) {
        while (list.size() < n) list.push_back(list[0]);
    };
    // The positions in the messages count from 0, as in JSON, while days and teams themselves are
    // numbered from 1: "days[1].day" complains about day 1 appearing twice.
    const Case cases[] = {
        {"41 teams", [&](Json& j) { grow(j["teams"], 41); },
         "„teams“ hat 41 Einträge; eine Tabelle hat höchstens 40 Mannschaften."},
        {"21 pairings", [&](Json& j) { grow(j["days"][0]["pairings"], 21); },
         "„days[0].pairings“ hat 21 Einträge; ein Spieltag hat höchstens 20 Paarungen."},
        {"31 players", [&](Json& j) { grow(j["squads"][1]["players"], 31); },
         "„squads[1].players“ hat 31 Einträge; ein Kader hat höchstens 30 Spieler."},
        {"team name of 31 characters", [](Json& j) { j["teams"][1]["name"] = std::string(31, 'a'); },
         "„teams[1].name“ ist zu lang (höchstens 30 Zeichen)."},
        {"table name of 31 umlauts",
         [](Json& j) {
             std::string name;
             // 31 characters in 62 bytes, one character too many. The test after this one takes 30
             // such characters, and only both together show that characters are counted.
             for (int i = 0; i < 31; ++i) name += "ä";
             j["table_name"] = name;
         },
         "„table_name“ ist zu lang (höchstens 30 Zeichen)."},
        {"font face of 32 characters", [](Json& j) { j["settings"]["font_face"] = std::string(32, 'f'); },
         "„settings.font_face“ ist zu lang (höchstens 31 Zeichen)."},
        {"date of 11 characters", [](Json& j) { j["created"] = "10.10.19960"; },
         "„created“ ist zu lang (höchstens 10 Zeichen)."},
        {"player name not in Windows-1252", [](Json& j) { j["squads"][0]["players"][2]["name"] = "Ωmega"; },
         "„squads[0].players[2].name“ enthält Zeichen, die in der Tabellendatei nicht "
         "gespeichert werden können."},
        {"zero character", [](Json& j) { j["table_name"] = std::string("a\0b", 3); },
         "„table_name“ enthält Zeichen"},
        // A line feed in a name would forge a line of `show`; tabs and escapes
        // garble it. The bytes Windows-1252 leaves undefined read as C1 controls.
        {"line feed", [](Json& j) { j["table_name"] = "Liga\nErstelldatum: 1.1.2000"; },
         "„table_name“ enthält Steuerzeichen"},
        {"tab", [](Json& j) { j["teams"][2]["name"] = "A\tB"; }, "„teams[2].name“ enthält Steuerzeichen"},
        {"escape", [](Json& j) { j["squads"][0]["players"][1]["name"] = "\x1b[31mrot"; },
         "„squads[0].players[1].name“ enthält Steuerzeichen"},
        {"C1 control", [](Json& j) { j["teams"][1]["name"] = "\xC2\x9D"; },
         "„teams[1].name“ enthält Steuerzeichen"},
        {"team against itself",
         [](Json& j) { j["days"][0]["pairings"][1]["guest"] = j["days"][0]["pairings"][1]["home"]; },
         "„days[0].pairings[1].guest“: eine Mannschaft kann nicht gegen sich selbst spielen."},
        {"two teams with one id", [](Json& j) { j["teams"][3]["id"] = 2; },
         "„teams[3].id“: die Mannschaftsnummer 2 kommt mehrfach vor."},
        {"missing key", [](Json& j) { j["teams"][2].erase("wins"); }, "Der Eintrag „teams[2].wins“ fehlt."},
        {"missing list", [](Json& j) { j.erase("squads"); }, "Der Eintrag „squads“ fehlt."},
        {"text for a number", [](Json& j) { j["teams"][0]["games"] = "12"; },
         "„teams[0].games“ muss eine ganze Zahl von -32768 bis 32767 sein."},
        {"fraction", [](Json& j) { j["settings"]["font_size"] = 15.5; },
         "„settings.font_size“ muss eine ganze Zahl"},
        {"true for a number", [](Json& j) { j["days"][0]["results_flag"] = true; },
         "„days[0].results_flag“ muss eine ganze Zahl von 0 bis 255 sein."},
        {"byte out of range", [](Json& j) { j["teams"][0]["place"] = 256; },
         "„teams[0].place“ muss eine ganze Zahl von 0 bis 255 sein."},
        {"colour out of range", [](Json& j) { j["settings"]["text_colour"] = 4294967296; },
         "„settings.text_colour“ muss eine ganze Zahl von 0 bis 4294967295 sein."},
        {"number for a text", [](Json& j) { j["teams"][0]["name"] = 7; },
         "„teams[0].name“ muss ein Text sein."},
        {"object for a list", [](Json& j) { j["teams"] = Json::object(); }, "„teams“ muss eine Liste sein."},
        {"list for an object", [](Json& j) { j["settings"] = Json::array(); },
         "„settings“ muss ein JSON-Objekt sein."},
        {"not an object at all", [](Json& j) { j = Json::array(); },
         "Die Daten müssen ein JSON-Objekt sein."},
        {"wrong tag", [](Json& j) { j["tag"] = "Rasenchronist 2.0"; },
         "„tag“ muss „Rasenchronist 1.0“ lauten."},
        {"day 79", [](Json& j) { j["days"][0]["day"] = 79; },
         "„days[0].day“ muss eine ganze Zahl von 1 bis 78 sein."},
        {"day twice", [](Json& j) { j["days"].push_back(j["days"][0]); },
         "„days[1].day“: Spieltag 1 kommt mehrfach vor."},
        {"squad of team 41", [](Json& j) { j["squads"][0]["team"] = 41; },
         "„squads[0].team“ muss eine ganze Zahl von 1 bis 40 sein."},
        {"squad twice", [](Json& j) { j["squads"][1]["team"] = 1; },
         "„squads[1].team“: der Kader der Mannschaft 1 kommt mehrfach vor."},
        {"19 goal slots", [](Json& j) { j["days"][0]["pairings"][0]["goals"].erase(0); },
         "„days[0].pairings[0].goals“ muss genau 20 Einträge haben, hat aber 19."},
        {"49 menu bytes", [](Json& j) { j["menu_state"].erase(0); },
         "„menu_state“ muss genau 50 Einträge haben, hat aber 49."},
        {"caution 4", [](Json& j) { j["days"][0]["pairings"][1]["guest_cautions"][12] = 4; },
         "„days[0].pairings[1].guest_cautions[12]“ muss eine ganze Zahl von 0 bis 3 sein."},
        {"goal minute 0", [](Json& j) { j["days"][0]["pairings"][0]["goals"][3]["minute"] = 0; },
         "„days[0].pairings[0].goals[3].minute“ muss -1 oder eine Minute von 1 bis 120 sein."},
        {"goal minute 121", [](Json& j) { j["days"][0]["pairings"][0]["goals"][3]["minute"] = 121; },
         "„days[0].pairings[0].goals[3].minute“ muss eine ganze Zahl von -1 bis 120 sein."},
        {"pairing with team 41", [](Json& j) { j["days"][0]["pairings"][0]["guest"] = 41; },
         "„days[0].pairings[0].guest“ muss eine ganze Zahl von 1 bis 40 sein."},
        {"team id 0", [](Json& j) { j["teams"][3]["id"] = 0; },
         "„teams[3].id“ muss eine ganze Zahl von 1 bis 40 sein."},
        {"trend 3", [](Json& j) { j["teams"][3]["trend"] = 3; },
         "„teams[3].trend“ muss eine ganze Zahl von 0 bis 2 sein."},
        {"current day 79", [](Json& j) { j["current_day"] = 79; },
         "„current_day“ muss eine ganze Zahl von 0 bis 78 sein."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh season for each case, so the breaks do not add up and each message has one
        // cause.
        Json j = ValidJson();
        c.breakIt(j);
        WriteText(Path("broken.json"), j.dump(1));
        const CallResult r = Call({"import", Path("broken.json"), "--out", Path("out.rzk")});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // All cases share this output path. The check means something only because no case before
        // has left a file there; a single wrongly accepted case would make the later ones fail
        // here too.
        EXPECT_FALSE(std::filesystem::exists(Path("out.rzk")));
    }
}

TEST_F(ShowTest, ImportAcceptsNamesAtTheirLimitInWindowsCharacters) {
    Json j = ValidJson();
    std::string name;
    // 15 euro signs and 15 umlauts: 75 bytes in UTF-8, but one byte each in Windows-1252, which
    // makes exactly the 30 the field can hold.
    for (int i = 0; i < 30; ++i) name += i % 2 ? "ä" : "€";
    j["teams"][0]["name"] = name;
    WriteText(Path("ok.json"), j.dump());
    const CallResult r = Call({"import", Path("ok.json"), "--out", Path("out.rzk")});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto loaded = LoadTableFile(Path("out.rzk"));
    ASSERT_TRUE(loaded);
    // The name must come back as the same UTF-8 text after having been stored in Windows-1252.
    EXPECT_EQ(loaded->teams[0].name, name);
}

TEST_F(ShowTest, ImportOfAFileThatIsNoJsonOrCannotBeReadFails) {
    // The text breaks off where a value should follow, so the parser itself fails before any key
    // is looked at.
    WriteText(Path("bad.json"), "{\"tag\": ");
    CallResult r = Call({"import", Path("bad.json"), "--out", Path("out.rzk")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("enthält kein gültiges JSON"), std::string::npos) << r.err;

    r = Call({"import", Path("missing.json"), "--out", Path("out.rzk")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("kann nicht gelesen werden"), std::string::npos) << r.err;
    // Checked once for both calls, since they name the same output file.
    EXPECT_FALSE(std::filesystem::exists(Path("out.rzk")));
}

TEST_F(ShowTest, ADamagedFileIsDamagedAndAMissingOneCannotBeRead) {
    std::vector<std::uint8_t> wrongTag = EncodeTable(SmallSeason());
    // Index 16 is the last character of the tag: 13 letters, a space, then "1.0" at 14 to 16. A
    // file differing only in this digit already counts as damaged.
    wrongTag[16] = '1';  // "Rasenchronist 1.1"
    WriteBytes(Path("wrong-tag.rzk"), wrongTag);
    std::vector<std::uint8_t> cut = EncodeTable(MakeSeason(4, 1, 2, 0));
    cut.resize(cut.size() - 100);  // inside the match-day section
    WriteBytes(Path("cut.rzk"), cut);
    const std::string damaged = "Die angewählte Datei ist beschädigt oder besitzt kein korrektes Format\n";

    // The two damaged files get one fixed sentence without a path. The other two name the path and
    // the reason, so a reading error can be told from a bad format.
    const std::pair<std::string, std::string> cases[] = {
        {Path("wrong-tag.rzk"), damaged},
        {Path("cut.rzk"), damaged},
        {Path("missing.rzk"),
         "Die Datei „" + Path("missing.rzk") + "“ kann nicht gelesen werden: Die Datei gibt es nicht.\n"},
        {Path(""), "Die Datei „" + Path("") +
                       "“ kann nicht gelesen werden: Unter diesem Namen gibt es ein Verzeichnis.\n"},
    };
    for (const auto& [file, message] : cases) {
        // Both forms of output must fail alike and leave standard output empty, so the file has to
        // be read completely before the first character is printed.
        for (const bool json : {false, true}) {
            std::vector<std::string> args{"show", file};
            if (json) args.push_back("--json");
            const CallResult r = Call(args);
            EXPECT_EQ(r.status, 1) << file;
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, message);
        }
    }
}

// A stream that takes nothing, as standard output on a full disk.
class FullBuffer : public std::streambuf {
protected:
    // End of file from overflow() refuses a single character and 0 from xsputn() refuses a block.
    // The ostream above then goes into its error state, which is the only sign the program gets.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST_F(ShowTest, OutputThatCannotBeWrittenIsAFailure) {
    const std::string file = SaveSeason(MakeSeason(4, 1, 2, 0));
    // The text, the JSON and a view, since each is printed in a form of its own and has to notice
    // the failure.
    const std::vector<std::string> calls[] = {
        {"show", file}, {"show", file, "--json"}, {"view", file, "matchday", "1"}};
    for (const auto& args : calls) {
        // New for each call, because a stream stays in its error state and would carry the failure
        // of one call into the next.
        FullBuffer full;
        std::ostream out(&full);
        std::ostringstream err;
        // Run takes its two streams from the caller, so the full buffer can stand in for standard
        // output while the message still arrives in a readable one.
        EXPECT_EQ(cli::Run(args, out, err), 1) << args.back();
        EXPECT_EQ(err.str(),
                  "Die Ausgabe kann nicht geschrieben werden (Standardausgabe voll oder geschlossen).\n");
    }
}

}  // namespace
}  // namespace rzk::test
