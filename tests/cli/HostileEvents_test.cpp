// SPDX-License-Identifier: GPL-3.0-or-later
// What a hostile caller hands the match-event operations and import: numbers
// beyond the int range, control characters in names, crowds that cannot be,
// and lists far longer than any operation takes.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "cli/CliTestSupport.h"
#include "cli/Ops.h"
#include "cli/SeasonJson.h"
#include "core/data/SeasonFixtures.h"
#include "core/stats/GeneralStatistics.h"
#include "core/teams/Squad.h"
#include "core/teams/TeamsFixture.h"

namespace rzk::test {
namespace {

using nlohmann::json;

// Runs one operation directly, without the command line, so a test sees the Outcome or the
// exception itself. The name is looked up with at(), which throws for an unknown operation.
Outcome Apply(Document& doc, const json& op) {
    return cli::Operations().at(op.at("op").get<std::string>())(doc, op, kOpsToday);
}

// Builds eleven player rows numbered from first: Eleven("E", 1) gives E1 to E11.
json Eleven(const std::string& prefix, int first) {
    json list = json::array();
    for (int n = first; n < first + 11; ++n) list.push_back({{"name", prefix + std::to_string(n)}});
    return list;
}

// Day and pairing are json and not int, so that a test can pass numbers no int can hold. The
// operation is taken by value, and the caller's object stays as it was.
json OnPairing(json op, const json& day, const json& pairing) {
    op["day"] = day;
    op["home"] = "Eintracht";
    op["guest"] = "Borussia";
    op["pairing"] = pairing;
    return op;
}

// Every event operation, valid but for the pairing's place or day.
std::vector<json> EventOps(const json& day, const json& pairing) {
    // A substitution row with both names empty, so the list is well formed without naming a
    // player.
    const json none = {{"off", ""}, {"on", ""}};
    return {
        OnPairing({{"op", "lineup"}, {"home_players", Eleven("E", 1)}, {"guest_players", Eleven("B", 1)}},
                  day, pairing),
        OnPairing({{"op", "substitutes"},
                   {"home_players", json::array({nullptr, nullptr, nullptr, nullptr, nullptr})},
                   {"guest_players", json::array({nullptr, nullptr, nullptr, nullptr, nullptr})}},
                  day, pairing),
        OnPairing({{"op", "substitutions"},
                   {"home_substitutions", {none, none}},
                   {"guest_substitutions", {none, none}}},
                  day, pairing),
        OnPairing({{"op", "cautions"},
                   {"home_cautions", std::vector<int>(13, 0)},
                   {"guest_cautions", std::vector<int>(13, 0)}},
                  day, pairing),
        OnPairing({{"op", "goals"}, {"source", "squad"}, {"goals", json::array()}}, day, pairing),
    };
}

TEST(HostileEvents, NumbersBeyondTheIntRangeAreUsageErrors) {
    // 2^32 + 1 used to select pairing 1, read modulo 2^32.
    for (const json& beyond : {json(4294967297LL), json(-4294967295LL), json(18446744073709551615ULL)}) {
        // Only one number is out of range at a time: first the pairing with a valid day, then the
        // day with a valid pairing. Each operation gets a new document, so none can depend on the
        // one before.
        for (const json& op : EventOps(1, beyond)) {
            Document doc = TeamsSeason();
            EXPECT_THROW(Apply(doc, op), cli::OpUsageError) << op.dump();
        }
        for (const json& op : EventOps(beyond, 1)) {
            Document doc = TeamsSeason();
            EXPECT_THROW(Apply(doc, op), cli::OpUsageError) << op.dump();
        }
        // The remaining calls share one document. Each must throw before it changes anything,
        // which the check of modified at the end of the loop confirms for all of them.
        Document doc = TeamsSeason();
        for (const char* name : {"spectators", "enter_results"}) {
            // The object carries the lists of both operations, so the same one serves for either
            // name and only the day is wrong.
            const json op = {
                {"op", name}, {"day", beyond}, {"spectators", json::array()}, {"results", json::array()}};
            EXPECT_THROW(Apply(doc, op), cli::OpUsageError) << name;
        }
        EXPECT_THROW(Apply(doc, {{"op", "spectators"}, {"day", 1}, {"spectators", {beyond, 1}}}),
                     cli::OpUsageError);
        // Index 3 is the cautions operation in the list EventOps returns; a change of order there
        // has to be followed here.
        json cautions = EventOps(1, 1)[3];
        cautions["home_cautions"][4] = beyond;
        EXPECT_THROW(Apply(doc, cautions), cli::OpUsageError);
        EXPECT_THROW(Apply(doc, {{"op", "plan_day"}, {"day", beyond}, {"pairings", json::array()}}),
                     cli::OpUsageError);
        EXPECT_FALSE(doc.modified);
    }
}

TEST(HostileEvents, ADayOutsideTheSeasonIsNamedAsGiven) {
    // These numbers all fit an int, so they are refused with an Outcome, unlike the larger ones
    // above, which throw. They lie below and above the planned days, up to the largest int.
    for (const int day : {0, 79, 100, -5, 2147483647}) {
        for (const json& op : EventOps(day, 1)) {
            Document doc = TeamsSeason();
            const Outcome outcome = Apply(doc, op);
            ASSERT_FALSE(outcome.ok());
            // The message must repeat the number as given. -5 and 2147483647 would show up any
            // clamping or wrapping on the way to the text.
            EXPECT_EQ(outcome.refusal->text, "Der " + std::to_string(day) + ". Spieltag ist nicht geplant.")
                << op.dump();
        }
    }
}

TEST(HostileEvents, ControlCharactersInPlayerNamesAreRefused) {
    // A test for bytes below 0x20 would not be enough: DEL is 0x7F, and U+0081 and U+009D are
    // control characters that UTF-8 writes as two bytes.
    for (const char* name :
         {"Kahn\tTor", "Zeile\nZwei", "Kahn\r", "\x1b[2J", "Kahn\x7f", "Kahn\u0081", "\u009d"}) {
        Document doc = TeamsSeason();
        const Outcome outcome =
            Apply(doc, {{"op", "squad"}, {"team", "Borussia"}, {"rows", {{{"name", name}, {"shirt", "1"}}}}});
        ASSERT_FALSE(outcome.ok());
        EXPECT_EQ(outcome.refusal->text, kCheckNamesText);
        // Borussia still has its 16 players, so the refused operation did not replace the squad
        // with its single row.
        EXPECT_EQ(doc.season->squad(2).size(), 16u);
    }
}

TEST(HostileEvents, ListsLongerThanAnyOperationTakesAreRefusedBeforeReading) {
    Document doc = TeamsSeason();
    // The day is valid and so is each figure; the length of 21 alone must raise the usage error.
    json op = {{"op", "spectators"}, {"day", 1}, {"spectators", std::vector<int>(21, 100)}};
    EXPECT_THROW(Apply(doc, op), cli::OpUsageError);
    // Whatever the file's bytes, no more values than a season can need are held.
    std::string many = "[{\"op\": \"spectators\", \"day\": 1, \"spectators\": [";
    // The loop runs up to and including the cap, so the inner list alone holds one value too many.
    for (std::size_t i = 0; i <= cli::kMaxJsonValues; ++i) many += i == 0 ? "1" : ",1";
    many += "]}]";
    std::string problem;
    // ParseJsonInput does not throw for bad input: it returns an empty result and puts the message
    // into problem.
    EXPECT_FALSE(cli::ParseJsonInput(many, "ops.json", problem));
    EXPECT_EQ(
        problem,
        "Die Datei „ops.json“ enthält zu viele Werte (mehr als 2000000); so viele braucht keine Tabelle.");
    // Nor more text than a season can need: texts are read slowly.
    const std::string name(cli::kMaxJsonTextBytes, 'x');
    // The name alone fills the text cap exactly; the other texts of the operation take the total
    // over it.
    EXPECT_FALSE(
        cli::ParseJsonInput("[{\"op\": \"new_table\", \"name\": \"" + name + "\"}]", "ops.json", problem));
    EXPECT_EQ(problem,
              "Die Datei „ops.json“ enthält zu viel Text (mehr als 4 MB in Texten); so viel braucht keine "
              "Tabelle.");
    // A run of 101 digits is refused for its length, with a message of its own.
    EXPECT_FALSE(cli::ParseJsonInput("[" + std::string(101, '1') + "]", "ops.json", problem));
    EXPECT_EQ(problem, "Die Datei „ops.json“ enthält kein gültiges JSON (eine Zahl ist zu lang).");
    // Keys, escapes and brackets inside texts are counted as what they are.
    const std::optional<json> read =
        cli::ParseJsonInput(R"({"a": "[{\"b\": 1}]", "c": [1, -2.5e3, true, null, {}]})", "x.json", problem);
    // The text in "a" contains brackets and escaped quotes. If the checks took them for structure,
    // this valid input would be refused or come back changed.
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)["a"], "[{\"b\": 1}]");
}

// The caps leave room: the largest season holds well under a third of each.
TEST(HostileEvents, TheLargestSeasonIsFarBelowTheValueCap) {
    std::size_t values = 0;
    std::size_t textBytes = 0;
    // A std::function, because the lambda has to call itself by name. Lists and objects count as
    // values too. Iterating an object gives its values, so the keys are not part of textBytes.
    const std::function<void(const json&)> count = [&](const json& j) {
        ++values;
        if (j.is_string()) textBytes += j.get_ref<const std::string&>().size();
        if (j.is_structured())
            for (const json& element : j) count(element);
    };
    count(cli::SeasonToJson(MakeSeason(40, 78, 20, 30, true)));
    EXPECT_LT(values, cli::kMaxJsonValues / 3);
    EXPECT_LT(textBytes, cli::kMaxJsonTextBytes / 3);
}

class HostileImport : public CliFiles {};

TEST_F(HostileImport, SpectatorFiguresOutsideWhatTheEntryTakesAreRefused) {
    // One valid season is exported and only a single figure is changed per turn, so a refusal can
    // come from nothing else.
    json season = cli::SeasonToJson(MakeSeason(4, 1, 2, 3));
    // -2 and 1000000 lie directly outside the accepted range of -1 to 999999.
    for (const std::int64_t crowd : {-2LL, -7LL, -2147483648LL, 1000000LL}) {
        season["days"][0]["pairings"][1]["spectators"] = crowd;
        WriteText(Path("season.json"), season.dump());
        const CallResult r = Call({"import", Path("season.json"), "--out", Path("out.rzk")});
        EXPECT_EQ(r.status, 1) << crowd;
        EXPECT_EQ(r.err,
                  "Die Datei „" + Path("season.json") +
                      "“ ergibt keine gültige Tabelle: „days[0].pairings[1].spectators“ muss eine ganze "
                      "Zahl von -1 bis 999999 sein.\n");
        // This loop has to come before the accepting one, which creates out.rzk.
        EXPECT_FALSE(std::filesystem::exists(Path("out.rzk")));
    }
    // Both ends of the range and zero are accepted. From the second turn on, the import replaces
    // an existing file.
    for (const std::int64_t crowd : {-1LL, 0LL, 999999LL}) {
        season["days"][0]["pairings"][1]["spectators"] = crowd;
        WriteText(Path("season.json"), season.dump());
        EXPECT_EQ(Call({"import", Path("season.json"), "--out", Path("out.rzk")}).status, 0) << crowd;
    }
}

TEST_F(HostileImport, TheSquadWarningIsAnsweredYesAndNamed) {
    Document doc = TeamsSeason();
    // Line-ups hold squad numbers counted from 1, so 5 means the player in rows[4], B5. This entry
    // is what makes his removal cause a warning.
    doc.season->day(1)[0].guestSide.lineup[4] = 5;
    ASSERT_TRUE(SaveTableFile(Path("season.rzk"), *doc.season));
    json rows = json::array();
    // The rows start with the names of the present squad, so only the two rows changed below
    // differ in name.
    for (const PlayerEntry& p : doc.season->squad(2)) rows.push_back({{"name", p.name}, {"shirt", "1"}});
    rows[4] = nullptr;           // B5, in the line-up, leaves
    rows[6]["name"] = "B7 Neu";  // no events: renamed without a word
    WriteText(Path("ops.json"),
              json::array({{{"op", "squad"}, {"team", "Borussia"}, {"rows", rows}}}).dump());
    const CallResult r = Call({"apply", Path("season.rzk"), "--ops", Path("ops.json"), "--out",
                               Path("out.rzk"), "--today", "1.2.2027"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The whole output is compared, so a message about the renamed B7 would fail the test. The
    // question is answered by the run itself and the status stays 0.
    EXPECT_EQ(r.out,
              "Operation 1 (squad): Der Spieler B5 hat Einsätze oder Tore; sie verweisen dann auf keinen "
              "Spieler mehr. Fortfahren? Beantwortet mit „Ja“.\n");
    const std::optional<LeagueTable> out = LoadTableFile(Path("out.rzk"));
    ASSERT_TRUE(out);
    // 16 players less B5 leave 15; the renamed one keeps his place.
    EXPECT_EQ(out->squad(2).size(), 15u);
}

}  // namespace
}  // namespace rzk::test
