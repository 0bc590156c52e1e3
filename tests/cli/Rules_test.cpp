// SPDX-License-Identifier: GPL-3.0-or-later
// The season's point rule and tie-break order on the command line: chosen by
// `new_table` and `settings`, carried by `show --json` and `import`, shown by
// `show` and the standings views.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/CliTestSupport.h"
#include "cli/SeasonJson.h"
#include "core/data/TableFile.h"

namespace rzk::test {
namespace {

using nlohmann::json;

// A and B level on points; A won their match, B has the better goal difference.
json Season(const json& rules) {
    // Results by day: A-B 1:0 and C-D 0:0, then B-D 5:0 and C-A 1:0. C has a win and a draw, A and
    // B one win and one loss each, D one draw. A and B stay level whether a win is worth two
    // points or three, so their order depends on the tie-break alone.
    json newTable = {{"op", "new_table"}, {"name", "Liga"}, {"teams", {"A", "B", "C", "D"}}};
    // Keys in `rules` are added to the op or replace its own. An empty object changes nothing and
    // so tests the defaults of `new_table`.
    newTable.update(rules);
    return json::array({newTable,
                        {{"op", "plan_day"},
                         {"day", 1},
                         {"pairings", {{{"home", "A"}, {"guest", "B"}}, {{"home", "C"}, {"guest", "D"}}}}},
                        {{"op", "plan_day"},
                         {"day", 2},
                         {"pairings", {{{"home", "B"}, {"guest", "D"}}, {{"home", "C"}, {"guest", "A"}}}}},
                        {{"op", "enter_results"}, {"day", 1}, {"results", {{1, 0}, {0, 0}}}},
                        {{"op", "enter_results"}, {"day", 2}, {"results", {{5, 0}, {1, 0}}}}});
}

// Builds a complete `settings` op. The fixed values have to agree with what `new_table` sets by
// itself, because SettingsConvertKeepOrRefuse applies this op and then expects the bytes of the
// untouched season back.
json Settings(const json& rules) {
    json op = {{"op", "settings"}, {"leader_title", 0}, {"uefa_count", 0},  {"uefa_first_place", 2},
               {"promoted", 0},    {"relegated", 0},    {"text_colour", 0}, {"background_colour", 65280}};
    // Merged last, so a test can add rule keys or override one of the values above.
    op.update(rules);
    return op;
}

// Runs the real commands on files in the fixture's directory. Each `Apply` leaves its table in
// out.rzk, and `Table` and the tests read that file back, so a later `Apply` in the same test
// replaces the earlier result.
class RulesCli : public CliFiles {
protected:
    // An empty `in` passes no input table, so the ops then have to start with `new_table`. A path
    // makes the ops work on that file, which may be out.rzk itself. The day is passed in so that
    // the run does not take it from the clock.
    CallResult Apply(const json& ops, const std::string& in = "") {
        WriteText(Path("ops.json"), ops.dump());
        std::vector<std::string> args{"apply"};
        if (!in.empty()) args.push_back(in);
        args.insert(args.end(),
                    {"--ops", Path("ops.json"), "--out", Path("out.rzk"), "--today", "16.12.2026"});
        return Call(args);
    }
    // The standings rows of `show`, from the column titles on.
    std::string Table() {
        const CallResult r = Call({"show", Path("out.rzk")});
        EXPECT_EQ(r.status, 0) << r.err;
        // The part before the first blank line is dropped; the added 2 skips both newlines, so the
        // text starts with the column titles.
        return r.out.substr(r.out.find("\n\n") + 2);
    }
};

TEST_F(RulesCli, NewTableChoosesTheRulesAndShowRanksAndPrintsByThem) {
    // Without the keys: two points, goal difference decides between A and B.
    ASSERT_EQ(Apply(Season(json::object())).status, 0);
    // The whole table is compared, padding included. C leads with 3:1 points; B and A both have
    // 2:2, and B's 5:1 goals put it ahead of A's 1:1.
    EXPECT_EQ(Table(),
              "       Absolvierte Spiele  Heimspiele  Auswärtsspiele  Siege  Unentschieden  Niederlagen  "
              "Torverhältnis  Punktverhältnis  Tendenz\n"
              "1.  C                   2           2               0      1              1            0  "
              "          1:0              3:1     ↑\n"
              "2.  B                   2           1               1      1              0            1  "
              "          5:1              2:2     ↑\n"
              "3.  A                   2           1               1      1              0            1  "
              "          1:1              2:2     ↓\n"
              "4.  D                   2           0               2      0              1            1  "
              "          0:5              1:3     ↓\n");

    // With three points C has 4, A and B have 3 and D has 1. A now comes before B because it won
    // their match, although B's goal difference is +4 against 0.
    ASSERT_EQ(Apply(Season({{"points_per_win", 3}, {"tiebreak", "head_to_head"}})).status, 0);
    const std::string table = Table();
    // Under three points a single points column replaces the pair of plus and minus points.
    EXPECT_NE(table.find("Torverhältnis  Punkte  Tendenz\n"), std::string::npos) << table;
    EXPECT_NE(table.find("1.  C "), std::string::npos) << table;
    EXPECT_NE(table.find("2.  A "), std::string::npos) << table;
    // Only A has 1:1 goals, so this finds A's row and ties the 3 points to it.
    EXPECT_NE(table.find("            1:1       3     ↓\n"), std::string::npos) << table;

    ASSERT_EQ(
        Call({"export", Path("out.rzk"), "--format", "csv", "--what", "standings", "--out", Path("t.csv")})
            .status,
        0);
    const std::string csv = ReadText(Path("t.csv"));
    EXPECT_NE(csv.find(";Tore;Gegentore;Tordifferenz;Punkte;Tendenz\r\n"), std::string::npos) << csv;
    // The leading newline anchors the match at the start of a row. Second place for A: 2 matches,
    // 1 at home, 1 away, 1 win, 0 draws, 1 loss, goals 1 and 1, difference 0, 3 points.
    EXPECT_NE(csv.find("\n2;A;2;1;1;1;0;1;1;1;0;3;↓\r\n"), std::string::npos) << csv;

    const CallResult view = Call({"view", Path("out.rzk"), "standings-after", "2", "--json"});
    ASSERT_EQ(view.status, 0) << view.err;
    const json rows = json::parse(view.out)["rows"];
    // Rows count from 0, so index 1 is second place. Field 12 holds the team and field 20 the
    // points, as a string.
    EXPECT_EQ(rows[1]["12"], "A");
    EXPECT_EQ(rows[1]["20"], "3");
    EXPECT_EQ(rows[2]["12"], "B");
}

TEST_F(RulesCli, ShowJsonAndImportCarryTheRules) {
    ASSERT_EQ(Apply(Season({{"points_per_win", 3}, {"tiebreak", "goal_difference"}})).status, 0);
    const CallResult shown = Call({"show", Path("out.rzk"), "--json"});
    ASSERT_EQ(shown.status, 0);
    json season = json::parse(shown.out);
    // The rule is a JSON number here; the string "3" is refused on import further down.
    EXPECT_EQ(season["settings"]["points_per_win"], 3);
    EXPECT_EQ(season["settings"]["tiebreak"], "goal_difference");

    WriteText(Path("season.json"), shown.out);
    ASSERT_EQ(Call({"import", Path("season.json"), "--out", Path("again.rzk")}).status, 0);
    // Equal bytes after `show --json` and `import` mean that the JSON carries all the table needs,
    // not just the two rule keys. Both sides go through WithLinks first.
    EXPECT_EQ(WithLinks(ReadBytes(Path("again.rzk")), 0), WithLinks(ReadBytes(Path("out.rzk")), 0));

    // JSON written before the rules existed: the original rules.
    season["settings"].erase("points_per_win");
    // Both keys have to go, since either one left in place would still carry this season's choice.
    season["settings"].erase("tiebreak");
    WriteText(Path("old.json"), season.dump());
    ASSERT_EQ(Call({"import", Path("old.json"), "--out", Path("old.rzk")}).status, 0);
    const auto old = LoadTableFile(Path("old.rzk"));
    ASSERT_TRUE(old);
    // An absent key means the default, whereas a key with a wrong value is refused, as the loop
    // below checks.
    EXPECT_EQ(old->header.rules(), Rules{});

    // One number out of range, one number given as a string, one unknown name and one wrong type.
    // Only the first entry spells out the pair type; the others take it from there.
    for (const auto& [key, value] : {std::pair<std::string, json>{"points_per_win", 4},
                                     {"points_per_win", "3"},
                                     {"tiebreak", "uefa"},
                                     {"tiebreak", 2}}) {
        // Parsed afresh each time, so that exactly one key is wrong and the message can be pinned
        // to it.
        json bad = json::parse(shown.out);
        bad["settings"][key] = value;
        WriteText(Path("bad.json"), bad.dump());
        const CallResult r = Call({"import", Path("bad.json"), "--out", Path("bad.rzk")});
        EXPECT_EQ(r.status, 1) << key << " " << value.dump();
        EXPECT_NE(r.err.find("settings." + key), std::string::npos) << r.err;
        // A refused import must not leave a file behind. No other step writes bad.rzk, so its
        // presence would come from this loop.
        EXPECT_FALSE(std::filesystem::exists(Path("bad.rzk")));
    }
}

TEST_F(RulesCli, SettingsConvertKeepOrRefuse) {
    ASSERT_EQ(Apply(Season(json::object())).status, 0);
    const std::vector<std::uint8_t> twoPoints = ReadBytes(Path("out.rzk"));
    // Kept as a separate input, because every `Apply` writes to out.rzk.
    WriteBytes(Path("two.rzk"), twoPoints);

    ASSERT_EQ(Apply(json::array({Settings({{"points_per_win", 3}})}), Path("two.rzk")).status, 0);
    auto season = LoadTableFile(Path("out.rzk"));
    ASSERT_TRUE(season);
    // Only the point rule was named in the op, so the tie-break stays as it was.
    EXPECT_EQ(season->header.rules(), (Rules{PointRule::ThreePoints, TieBreak::Classic}));
    EXPECT_EQ(season->teams[0].name, "C");
    // The stored points are recalculated with the rule: C's win and draw gave 2 + 1 = 3 before and
    // give 3 + 1 = 4 now.
    EXPECT_EQ(season->teams[0].plusPoints, 4);

    // No keys: the rules stay; back to two points: the bytes of before.
    ASSERT_EQ(
        Apply(json::array({Settings(json::object()), Settings({{"points_per_win", 2}})}), Path("out.rzk"))
            .status,
        0);
    // Converting to three points and back has to lose nothing, so the result is compared with the
    // file from before the first conversion.
    EXPECT_EQ(WithLinks(ReadBytes(Path("out.rzk")), 0), WithLinks(twoPoints, 0));

    // 2.0 is refused although it equals 2, because the type counts as well as the value. A null is
    // refused too: it is not the same as leaving the key out.
    for (const json& rules : {json{{"points_per_win", 1}}, json{{"points_per_win", 2.0}},
                              json{{"tiebreak", "Direkter Vergleich"}}, json{{"tiebreak", nullptr}}}) {
        // Each bad value goes through both ops that accept the rules, `settings` and `new_table`.
        for (const json& op : {Settings(rules), [&] {
                                   json t = {{"op", "new_table"}, {"name", "L"}, {"teams", json::array()}};
                                   t.update(rules);
                                   return t;
                               }()}) {
            // Earlier runs left an out.rzk; without removing it, the check that nothing was
            // written would fail for the wrong reason.
            std::filesystem::remove(Path("out.rzk"));
            const CallResult r = Apply(json::array({op}), Path("two.rzk"));
            EXPECT_EQ(r.status, 2) << op.dump();
            // Each `rules` object has exactly one key, so the first key is the one the message
            // must name.
            EXPECT_NE(r.err.find(rules.begin().key()), std::string::npos) << r.err;
            EXPECT_FALSE(std::filesystem::exists(Path("out.rzk")));
        }
    }
}

TEST_F(RulesCli, RoundsAndTheLeaguesOwnOrderAreChosenByNewTableAndSettings) {
    const json teams = {"A", "B", "C", "D", "E"};  // an odd number: one team rests each day
    const auto plan = [](int day, const char* home, const char* guest) {
        return json{{"op", "plan_day"}, {"day", day}, {"pairings", {{{"home", home}, {"guest", guest}}}}};
    };
    const auto season = [&](const json& rules) {
        // Five teams need five days for a round, so two rounds fill days 1 to 10 and day 11
        // belongs to a third. Both plans have A at home to B.
        json newTable = {{"op", "new_table"}, {"name", "Liga"}, {"teams", teams}};
        newTable.update(rules);
        return json::array({newTable, plan(1, "A", "B"), plan(11, "A", "B")});
    };
    // Three rounds plan a pairing twice; two refuse the second home game.
    EXPECT_EQ(
        Apply(season({{"rounds", 3}, {"tiebreak", {"wins", "points"}}, {"award_goals", {2, 0}}})).status, 0);
    CallResult r = Apply(season(json::object()));
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("Diese Begegnung gibt es schon am 1. Spieltag!"), std::string::npos) << r.err;
    // Settings raise the rounds of the season open in the same run.
    json ops = season(json::object());
    // Position 2 lies between the two plans. The higher number of rounds must be in force before
    // day 11 is planned, or that plan is refused as above.
    ops.insert(ops.begin() + 2, Settings({{"rounds", 4}, {"reapply_head_to_head", true}}));
    EXPECT_EQ(Apply(ops).status, 0) << Apply(ops).err;

    struct Refusal {
        json rules;
        int status;
        const char* text;
    };
    // Status 3 goes with values of the right form that break a rule, status 2 with values the op
    // cannot read, such as an unknown criterion or a list of one number.
    const Refusal refusals[] = {
        {{{"rounds", 5}}, 3, "Die Anzahl der Runden muss zwischen 1 und 4 liegen!"},
        {{{"tiebreak", {"goals", "goals"}}}, 3, "Das Kriterium „Tore“ steht zweimal in der Reihenfolge!"},
        {{{"tiebreak", json::array()}}, 3, "Die Reihenfolge braucht mindestens ein Kriterium!"},
        {{{"award_goals", {3, 100}}}, 3, "Die Tore einer Spielwertung müssen zwischen 0 und 99 liegen!"},
        {{{"tiebreak", {"tore"}}}, 2, "„tiebreak“ nennt ein unbekanntes Kriterium."},
        {{{"award_goals", {3}}}, 2, "„award_goals“ muss eine Liste von zwei Torzahlen sein."},
        {{{"reapply_head_to_head", 1}}, 2, "„reapply_head_to_head“ muss true oder false sein."},
    };
    for (const Refusal& refusal : refusals) {
        r = Apply(season(refusal.rules));
        EXPECT_EQ(r.status, refusal.status) << refusal.rules.dump();
        // The status alone would not prove the cause: with the default rounds, an accepted rule
        // would still end in status 3 at the second A-B match on day 11.
        EXPECT_NE(r.err.find(refusal.text), std::string::npos) << r.err;
    }
}

TEST(RulesJson, TheLeaguesOwnSettingsAppearOnlyWhenSet) {
    LeagueTable table;
    // Formatted and parsed again, so the checks apply to the text a user would get.
    json plain = json::parse(cli::FormatJson(cli::SeasonToJson(table)));
    for (const char* key : {"rounds", "reapply_head_to_head", "award_goals"})
        EXPECT_FALSE(plain["settings"].contains(key)) << key;
    // Unlike the three keys above, the tie-break is written for a default table too, as a name.
    EXPECT_EQ(plain["settings"]["tiebreak"], "spec");

    table.competition.rounds = 4;
    table.competition.order = {Criterion::PointsPerGame, Criterion::HeadToHeadPoints};
    table.competition.reapplyHeadToHead = true;
    table.competition.awardGoals = {2, 0};
    const json own = json::parse(cli::FormatJson(cli::SeasonToJson(table)));
    EXPECT_EQ(own["settings"]["rounds"], 4);
    // An order of the league's own is written as a list of criteria in ranking order instead of a
    // single name.
    EXPECT_EQ(own["settings"]["tiebreak"], json({"points_per_game", "head_to_head_points"}));
    EXPECT_EQ(own["settings"]["reapply_head_to_head"], true);
    EXPECT_EQ(own["settings"]["award_goals"], json({2, 0}));
    // Reading the JSON back has to restore all four settings, compared as one value.
    EXPECT_EQ(cli::SeasonFromJson(own).competition, table.competition);
}

}  // namespace
}  // namespace rzk::test
