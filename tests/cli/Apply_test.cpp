// SPDX-License-Identifier: GPL-3.0-or-later
// `apply`, the calls' usage and exit statuses, and one run of the real program.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "cli/CliTestSupport.h"
#include "cli/Version.h"
#include "core/data/MenuState.h"
#include "core/data/SeasonFixtures.h"
#include "core/data/TableFile.h"
#include "core/season/NewTable.h"

namespace rzk::test {
namespace {

using nlohmann::json;

// Runs the command line calls mostly inside the test process, and at the end as real executables,
// with files in the test's own directory. A typical test writes a list of operations as JSON,
// calls apply with it and then checks the exit status, the messages and the written table file.
// The statuses tell failures apart: 1 for a file that cannot be read or is damaged, 2 for wrong
// usage, 3 for an operation the season refuses. Failing calls must also leave the output file as
// it was. Expected values come from literals or from the core functions, so the calls are compared
// with the code beneath them.
std::vector<std::string> TeamNames(int n) {
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i) names.push_back("Verein " + std::to_string(i));
    return names;
}

// The nested braces become a JSON object because every inner pair starts with a string; the result
// is one entry of an operations list, not the list itself.
json NewTable(const std::string& name, int teams) {
    return {{"op", "new_table"}, {"name", name}, {"teams", TeamNames(teams)}};
}

// The menu state bytes 320..369 of the header.
std::array<std::uint8_t, kMenuStateBytes> MenuBytes(const std::vector<std::uint8_t>& file) {
    // The end offset 370 is exclusive, which gives 50 bytes. The copy does not look at the length,
    // so the file must hold at least the 370 header bytes.
    std::array<std::uint8_t, kMenuStateBytes> bytes{};
    std::copy(file.begin() + 320, file.begin() + 370, bytes.begin());
    return bytes;
}

// What the main window's menu holds right after a new table was confirmed.
std::array<std::uint8_t, kMenuStateBytes> MenuAfterNewTable() {
    // Built from the core menu code without running a call, so it can serve as the expected value
    // for what apply stores.
    MenuState menu;
    menu.enable(followup::NewTable);
    TableHeader header;
    StoreMenuState(menu, header);
    return header.menuState;
}

class ApplyTest : public CliFiles {
protected:
    // Every call overwrites the same ops.json, so the returned path stands for the latest list
    // only. Tests needing several lists at once write files of their own.
    std::string Ops(const json& ops) {
        WriteText(Path("ops.json"), ops.dump());
        return Path("ops.json");
    }
};

TEST_F(ApplyTest, NewTableWithoutFileWritesTheSeasonWithTheMenuOfANewTable) {
    const CallResult r = Call({"apply", "--ops", Ops(json::array({NewTable("Bundesliga 1995/96", 18)})),
                               "--out", Path("new.rzk"), "--today", "5.3.1996"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out + r.err, "");

    const std::vector<std::uint8_t> file = ReadBytes(Path("new.rzk"));
    // The header takes 370 bytes and a team 57, so 18 teams make 370 + 1026 = 1396. A new table
    // has no pairings that would add to this.
    EXPECT_EQ(file.size(), 370u + 18u * 57u);
    // 111 112 113 114 1151..1154 116 117 121 122 123 131 132 141 142 143 151 161
    // 1621 1622 1623 163 164 165 166 167 168, then 21 unused bytes.
    const std::array<std::uint8_t, kMenuStateBytes> expected{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1,
                                                             0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0};
    // The 29 listed values are followed by 21 zeros from the initialiser. Comparing with the
    // literal as well as with the helper notices a change in the core menu code that would move
    // both the file and the helper.
    EXPECT_EQ(MenuBytes(file), expected);
    EXPECT_EQ(MenuBytes(file), MenuAfterNewTable());

    const auto season = LoadTableFile(Path("new.rzk"));
    ASSERT_TRUE(season);
    EXPECT_EQ(season->header.tableName, "Bundesliga 1995/96");
    EXPECT_EQ(season->header.created, "5.3.1996");
    EXPECT_EQ(season->header.changed, "5.3.1996");
    // The operation gave only a name and teams, so these counts are defaults for a league of 18;
    // the six-team table in the next test gets 0 for both.
    EXPECT_EQ(season->header.uefaCount, 4);
    EXPECT_EQ(season->header.relegated, 3);
    ASSERT_EQ(season->teams.size(), 18u);
    // Ids start at 1 and follow the order of the given names.
    for (std::size_t i = 0; i < 18; ++i) {
        EXPECT_EQ(season->teams[i].id, static_cast<int>(i + 1));
        EXPECT_EQ(season->teams[i].name, "Verein " + std::to_string(i + 1));
    }
}

TEST_F(ApplyTest, NewTableOnALoadedSeasonReplacesItAsAfterClosingIt) {
    // The old season is larger than the new one and has its own header values, so anything carried
    // over would show in the team count, the counts below or the days.
    ASSERT_TRUE(SaveTableFile(Path("old.rzk"), MakeSeason(18, 3, 9, 20)));
    const CallResult r = Call({"apply", Path("old.rzk"), "--ops", Ops(json::array({NewTable("Neu", 6)})),
                               "--out", Path("new.rzk"), "--today", "16.12.2026"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto season = LoadTableFile(Path("new.rzk"));
    ASSERT_TRUE(season);
    EXPECT_EQ(season->teams.size(), 6u);
    EXPECT_EQ(season->header.uefaCount, 0);
    EXPECT_EQ(season->header.relegated, 0);
    // Runs over every possible day, not just the ten that six teams need, because leftovers of the
    // 18-team season could stand on later ones.
    for (int d = 1; d <= kMaxDays; ++d) EXPECT_TRUE(season->day(d).empty());
    EXPECT_EQ(season->header.menuState, MenuAfterNewTable());
}

TEST_F(ApplyTest, LoadedSeasonKeepsItsMenuStateAndIsSavedUnchangedWithoutOperations) {
    LeagueTable t = MakeSeason(6, 2, 3, 4, true);
    t.header.menuState = MenuAfterNewTable();
    // Both bytes are 0 right after a new table. Setting them makes the state differ from that, so
    // a call that rebuilt the menu state instead of keeping it would be noticed.
    t.header.menuState[11] = 1;  // 122 "Anzeigen" after planning
    t.header.menuState[12] = 1;  // 123
    const std::vector<std::uint8_t> original = WithLinks(EncodeTable(t), 0x5A);
    WriteBytes(Path("in.rzk"), original);

    const CallResult r =
        Call({"apply", Path("in.rzk"), "--ops", Ops(json::array()), "--out", Path("out.rzk")});
    ASSERT_EQ(r.status, 0) << r.err;
    // Both sides are given the same link value first, so the comparison does not ask for the 0x5A
    // links to survive, but everything else must match byte for byte. No --today is passed, and
    // the dates must stay as they were too.
    EXPECT_TRUE(WithLinks(ReadBytes(Path("out.rzk")), 0) == WithLinks(original, 0));
}

TEST_F(ApplyTest, ARefusedOperationExitsWithThreeAndItsMessageAndWritesNothing) {
    // The messages are the season operation's own.
    auto refusal = [](const NewTableInput& input) {
        // Runs the core operation on an empty document of its own, so the expected text follows
        // the core's wording. An accepted input yields an empty string, which the loop below
        // rejects.
        Document scratch;
        const Outcome o = CreateTable(scratch, input, Date{16, 12, 2026});
        return o.ok() ? std::string() : o.refusal->text;
    };
    struct Case {
        const char* what;
        json ops;
        std::string message;
    };
    // One team and 41 teams lie outside the accepted range on either side. In the last case the
    // first operation succeeds, which shows that a later refusal discards the whole run and not
    // just its own step.
    const Case cases[] = {
        {"empty table name", json::array({NewTable("", 4)}),
         "Es muß zumindest der Tabellenname angegeben werden!"},
        {"one team", json::array({NewTable("Liga", 1)}), refusal({"Liga", TeamNames(1)})},
        {"41 teams", json::array({NewTable("Liga", 41)}), refusal({"Liga", TeamNames(41)})},
        {"second operation refused", json::array({NewTable("Liga", 4), NewTable("", 4)}),
         "Es muß zumindest der Tabellenname angegeben werden!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty message would be found in any output and make the search below pass without
        // checking anything.
        ASSERT_FALSE(c.message.empty());
        // The target exists before the call, so opening it for writing too early would already
        // destroy this text. It is written anew for each case.
        WriteText(Path("out.rzk"), "unverändert");
        const CallResult r = Call({"apply", "--ops", Ops(c.ops), "--out", Path("out.rzk")});
        EXPECT_EQ(r.status, 3);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(ReadText(Path("out.rzk")), "unverändert");
    }
}

TEST_F(ApplyTest, ADamagedFileExitsWithOneAndWritesNothing) {
    WriteText(Path("damaged.rzk"), "Rasenchronist 0.9");
    const CallResult r =
        Call({"apply", Path("damaged.rzk"), "--ops", Ops(json::array()), "--out", Path("out.rzk")});
    EXPECT_EQ(r.status, 1);
    // The whole of stderr is compared, so a damaged file gets the message alone, without the usage
    // text that status 2 brings.
    EXPECT_EQ(r.err, "Die angewählte Datei ist beschädigt oder besitzt kein korrektes Format\n");
    EXPECT_FALSE(std::filesystem::exists(Path("out.rzk")));
}

TEST_F(ApplyTest, WrongUsageExitsWithTwoAndTheUsageText) {
    ASSERT_TRUE(SaveTableFile(Path("season.rzk"), MakeSeason(4, 0, 0, 0)));
    WriteText(Path("season.json"), "{}");
    // The first entry names a known operation and the second does not, so the expected message
    // also shows that operations are counted from 1.
    WriteText(Path("unknown.json"), R"([{"op": "new_table", "name": "L", "teams": []}, {"op": "zaubern"}])");
    WriteText(Path("not-a-list.json"), R"({"op": "new_table", "name": "L", "teams": []})");
    WriteText(Path("no-op.json"), R"([{"name": "L", "teams": []}])");
    WriteText(Path("bad-name.json"), R"([{"op": "new_table", "name": 5, "teams": []}])");
    WriteText(Path("bad-teams.json"), R"([{"op": "new_table", "name": "L", "teams": ["A", 2]}])");
    WriteText(Path("no-new-table.json"), R"([{"op": "settings"}])");
    WriteText(Path("broken.json"), R"([{"op": )");
    // An empty list is valid by itself, as the unchanged-season test shows. It is wrong only
    // without a table file, because then nothing creates a season.
    WriteText(Path("empty.json"), "[]");
    const std::string ok = Path("empty.json"), out = Path("out.rzk");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The messages are parts of the expected stderr. Cases are built to have one mistake each
    // where possible: the date case, for instance, passes a good file, list and target, so only
    // 31.2.2026 can be the cause.
    const Case cases[] = {
        {{"--verbose"}, "Unbekannter Aufruf."},
        {{"zaubern", "a", "b"}, "Unbekannter Aufruf."},
        {{"show"}, "Es fehlt die Datei."},
        {{"show", Path("season.rzk"), Path("season.rzk")}, "Zu viele Dateien"},
        {{"show", Path("season.rzk"), "--yaml"}, "Unbekannte Option „--yaml“ für show."},
        {{"show", Path("season.rzk"), "--json=ja"}, "Unbekannte Option „--json=ja“"},
        {{"import", Path("season.json")}, "Es fehlt --out DATEI."},
        {{"import", Path("season.json"), "--out"}, "Zu --out fehlt der Wert."},
        {{"import", Path("season.json"), "--out", out, "--out", out}, "--out ist mehrfach angegeben."},
        {{"apply", "--out", out}, "Es fehlt --ops OPS_JSON."},
        {{"apply", "--ops", ok}, "Es fehlt --out DATEI."},
        {{"apply", "--ops", ok, "--out", out},
         "Ohne Tabellendatei muss die erste Operation „new_table“ sein."},
        {{"apply", "--ops", Path("no-new-table.json"), "--out", out}, "„new_table“"},
        {{"apply", Path("season.rzk"), "--ops", ok, "--out", out, "--today", "31.2.2026"},
         "Ungültiges Datum „31.2.2026“"},
        {{"apply", "--ops", Path("unknown.json"), "--out", out},
         "Operation 2: unbekannte Operation „zaubern“."},
        {{"apply", "--ops", Path("not-a-list.json"), "--out", out}, "JSON-Liste"},
        {{"apply", "--ops", Path("no-op.json"), "--out", out},
         "Operation 1 ist kein Objekt mit einem Text „op“."},
        {{"apply", "--ops", Path("bad-name.json"), "--out", out},
         "Operation 1 (new_table): „name“ muss ein Text sein"},
        {{"apply", "--ops", Path("bad-teams.json"), "--out", out},
         "Jeder Eintrag von „teams“ muss ein Text sein."},
        {{"apply", "--ops", Path("broken.json"), "--out", out}, "enthält kein gültiges JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.message);
        const CallResult r = Call(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("Aufruf:"), std::string::npos);
        EXPECT_EQ(r.out, "");
        // All cases share this path and it is never removed in between, so a file written by one
        // of them fails the later ones as well.
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

TEST_F(ApplyTest, HelpOnEveryCallAndWindowCallsAreLeftToTheWindow) {
    // Help wins over everything else in the call: a file name before it, files that do not exist,
    // and even the place where --ops expects its value.
    const std::vector<std::vector<std::string>> helps{{"--help"},
                                                      {"-h"},
                                                      {"season.rzk", "--help"},
                                                      {"show", "--help"},
                                                      {"import", "x.json", "--help"},
                                                      {"apply", "--ops", "--help"}};
    for (const auto& args : helps) {
        const CallResult r = Call(args);
        EXPECT_EQ(r.status, 0) << args.front();
        EXPECT_NE(r.out.find("Aufruf:"), std::string::npos);
        // Calls that start with an option or a table file are expected to show at least the line
        // for show; the others must show the line of the call they name.
        EXPECT_NE(r.out.find("rasenchronist " + (args.front()[0] == '-' || args.front() == "season.rzk"
                                                     ? std::string("show")
                                                     : args.front())),
                  std::string::npos)
            << r.out;
        EXPECT_EQ(r.err, "");
    }
    // An empty status means the arguments are not a command line call, which leaves no arguments
    // or a lone file name to the window.
    EXPECT_EQ(Call({}).status, std::nullopt);
    EXPECT_EQ(Call({"season.rzk"}).status, std::nullopt);
}

// Each program's usage calls it by its own name, in every usage text.
TEST_F(ApplyTest, UsageLinesNameTheProgramThatRuns) {
    for (const std::string program : {"rasenchronist", "rasenchronist-cli"}) {
        SCOPED_TRACE(program);
        cli::CallContext context;
        context.program = program;
        // Only the program with a window may offer the form that takes just a file, which the
        // check on [DATEI] below relies on.
        context.window = program == "rasenchronist";
        const auto run = [&](const std::vector<std::string>& args) {
            std::ostringstream out;
            // Output and errors go to the same stream, so the checks below read help and usage
            // errors alike.
            cli::Run(args, out, out, context);
            return out.str();
        };
        const std::string all = run({"--help"});
        for (const char* call : {"show DATEI", "import JSON_DATEI", "apply [DATEI]", "view DATEI",
                                 "export DATEI", "check DATEI", "view-seasons DATEI"})
            EXPECT_NE(all.find("\n  " + program + " " + call), std::string::npos) << call << "\n" << all;
        // Compares two truth values, so the line must be present for the window program and absent
        // for the other.
        EXPECT_EQ(all.find("\n  " + program + " [DATEI]") != std::string::npos, context.window);
        // The synopsis that goes on a second line stays under the first.
        EXPECT_NE(all.find("\n" + std::string(program.size() + 3, ' ') + "[--points-per-win N]"),
                  std::string::npos)
            << all;
        EXPECT_NE(run({"check", "--help"}).find("  " + program + " check DATEI [--json]\n"),
                  std::string::npos);
        // The file is missing here, so this is the usage text that follows an error, not requested
        // help. An unknown call, next, must name the program correctly too.
        EXPECT_NE(run({"show"}).find("  " + program + " show DATEI [--json]\n"), std::string::npos);
        EXPECT_NE(run({"zaubern", "liga.rzk"}).find("  " + program + " show DATEI"), std::string::npos);
        if (program != "rasenchronist") {
            // The space after the name matters: without it the search would also hit the start of
            // rasenchronist-cli.
            EXPECT_EQ(all.find("  rasenchronist "), std::string::npos) << all;
        }
    }

    // The executables pass their names in.
    std::string out;
    ASSERT_EQ(RunCommand("'" + std::string(RZK_FAST_CLI_BINARY) + "' show --help", &out), 0);
    EXPECT_NE(out.find("\n  rasenchronist-cli show DATEI [--json]\n"), std::string::npos) << out;
#ifdef RZK_WINDOW_BUILD
    // Checked only in builds with the window. Both display variables are removed and the Qt
    // platform is left blank, so help has to be answered before anything needs a display.
    out.clear();
    ASSERT_EQ(RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= '" +
                             std::string(RZK_CLI_BINARY) + "' show --help",
                         &out),
              0);
    EXPECT_NE(out.find("\n  rasenchronist show DATEI [--json]\n"), std::string::npos) << out;
#endif
}

// The demo season is kept as a table file so that building never runs the
// program; its operations must still make exactly that file.
TEST_F(ApplyTest, TheDemoSeasonInTheTreeIsWhatItsOperationsMake) {
    const std::string demo = std::string(RZK_SOURCE_DIR) + "/src/resources/demo/";
    // The date is stored in the header, so it must be the one the kept file was made with; with
    // the current day the comparison would fail.
    const CallResult r = Call({"apply", "--ops", demo + "beispielsaison-ops.json", "--out", Path("demo.tab"),
                               "--today", "14.12.2026"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(ReadBytes(Path("demo.tab")) == ReadBytes(demo + "beispielsaison.tab"))
        << "make it again as scripts/demo-season.py says";
}

// Both programs, without a display, as a package check calls them.
TEST_F(ApplyTest, BothProgramsTellTheirVersion) {
    for (const std::string bin : {RZK_FAST_CLI_BINARY, RZK_CLI_BINARY}) {
        std::string out;
        EXPECT_EQ(
            RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= '" + bin + "' --version", &out), 0)
            << bin;
        // Both programs print the same text, so the second one also reports itself as
        // rasenchronist, without the -cli ending.
        EXPECT_EQ(out, std::string(cli::kVersionText) + "\n") << bin;
    }
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for the prefix.
    EXPECT_EQ(std::string(cli::kVersionText).rfind("rasenchronist ", 0), 0u);
    EXPECT_NE(Call({"--help"}).out.find("--version"), std::string::npos);
}

// The real program, without a display, as a script would call it.
TEST_F(ApplyTest, TheProgramRunsTheCallsWithoutADisplay) {
    const std::string ops = Ops(json::array({NewTable("Kreisliga Nord", 4)}));
    const std::string bin = RZK_CLI_BINARY;
    // Errors go to a file of their own, so the output can be compared exactly. Every run
    // overwrites it, and it holds the messages of the latest run only.
    const std::string quiet = " 2>" + Path("stderr.txt");
    auto run = [&](const std::string& args, std::string* out) {
        return RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= '" + bin + "' " + args + quiet,
                          out);
    };
    std::string out;
    ASSERT_EQ(run("apply --ops '" + ops + "' --out '" + Path("k.rzk") + "' --today 1.8.2026", &out), 0)
        << ReadText(Path("stderr.txt"));
    out.clear();
    ASSERT_EQ(run("show '" + Path("k.rzk") + "'", &out), 0) << ReadText(Path("stderr.txt"));
    // The program must print exactly what the call inside the test process prints, which ties the
    // other tests here to the real executable.
    EXPECT_EQ(out, Call({"show", Path("k.rzk")}).out);
    EXPECT_NE(out.find("Erstelldatum: 1.8.2026"), std::string::npos) << out;

    out.clear();
    EXPECT_EQ(run("show '" + Path("missing.rzk") + "'", &out), 1);
    EXPECT_EQ(ReadText(Path("stderr.txt")), "Die Datei „" + Path("missing.rzk") +
                                                "“ kann nicht gelesen werden: Die Datei gibt es nicht.\n");
    // The option's value is missing, so the usage status has to reach the shell as the exit
    // status, just as 1 did for the missing file.
    EXPECT_EQ(run("apply --ops", &out), 2);
}

}  // namespace
}  // namespace rzk::test
