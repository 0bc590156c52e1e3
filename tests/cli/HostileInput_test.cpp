// SPDX-License-Identifier: GPL-3.0-or-later
// What a hostile or careless caller hands the command line: JSON built to
// crash or stall the reader, output files that are no files, odd arguments.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "cli/CliTestSupport.h"
#include "cli/SeasonJson.h"
#include "core/data/SeasonFixtures.h"
#include "core/data/TableFile.h"

namespace rzk::test {
namespace {

namespace fs = std::filesystem;

class HostileInput : public CliFiles {
protected:
    std::string SeasonJson(const std::string& name = "season.json") {
        WriteText(Path(name), cli::SeasonToJson(MakeSeason(4, 1, 2, 3)).dump());
        return Path(name);
    }

    // The real program with a shell redirection; its exit status, or -1 when it died.
    int RunProgram(const std::string& args) {
        const std::string command =
            "'" + std::string(RZK_CLI_BINARY) + "' " + args + " 2>'" + Path("stderr.txt") + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(HostileInput, DeeplyNestedJsonIsRefusedLikeOtherBadJson) {
    // 50 000 levels and then another key: copying that value overflowed the stack.
    const std::string deep = "{\"a\": " + std::string(50000, '[') + std::string(50000, ']') + ", \"b\": 1}";
    WriteText(Path("deep.json"), deep);
    // Strings do not count as nesting; 64 levels are still read.
    WriteText(Path("brackets.json"),
              "{\"a\": \"[[[[{{{{\", \"b\": " + std::string(63, '[') + std::string(63, ']') + "}");

    CallResult r = Call({"import", Path("deep.json"), "--out", Path("out.rzk")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Die Datei „" + Path("deep.json") +
                         "“ enthält kein gültiges JSON (mehr als 64 Ebenen verschachtelt, bei Byte 70).\n");
    r = Call({"import", Path("brackets.json"), "--out", Path("out.rzk")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("ergibt keine gültige Tabelle"), std::string::npos) << r.err;
    // A number beyond what a double holds is bad JSON too, not an internal error.
    WriteText(Path("huge.json"), "{\"current_day\": 1e999}");
    r = Call({"import", Path("huge.json"), "--out", Path("out.rzk")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "Die Datei „" + Path("huge.json") + "“ enthält kein gültiges JSON (eine Zahl ist zu groß).\n");
    r = Call({"apply", "--ops", Path("deep.json"), "--out", Path("out.rzk")});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("enthält kein gültiges JSON (mehr als 64 Ebenen"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(Path("out.rzk")));
}

TEST_F(HostileInput, JsonBeyondTheSizeCapIsRefusedUnread) {
    // Ten times the largest season's JSON; one byte more is refused. A sparse
    // file: the size counts, not what the bytes hold.
    SeasonJson("big.json");
    fs::resize_file(Path("big.json"), cli::kMaxJsonBytes + 1);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"import", Path("big.json"), "--out", Path("out.rzk")},
          std::vector<std::string>{"apply", "--ops", Path("big.json"), "--out", Path("out.rzk")}}) {
        const CallResult r = Call(args);
        EXPECT_EQ(r.status, args[0] == "import" ? 1 : 2);
        EXPECT_NE(r.err.find("Die Datei „" + Path("big.json") + "“ ist zu groß (mehr als 64 MB)."),
                  std::string::npos)
            << r.err.substr(0, 200);
    }
    EXPECT_FALSE(fs::exists(Path("out.rzk")));
}

TEST_F(HostileInput, UnknownKeysAreIgnoredHoweverMany) {
    // How the time grows with the number of keys is measured in the season JSON benchmark.
    const LeagueTable plain = MakeSeason(4, 1, 2, 3);
    nlohmann::json season = cli::SeasonToJson(plain);
    for (int k = 0; k < 50000; ++k) season[std::string("x").append(std::to_string(k))] = k;
    WriteText(Path("keys.json"), season.dump());
    const CallResult r = Call({"import", Path("keys.json"), "--out", Path("out.rzk")});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_TRUE(SaveTableFile(Path("plain.rzk"), plain));
    EXPECT_EQ(ReadBytes(Path("out.rzk")), ReadBytes(Path("plain.rzk")));
}

TEST_F(HostileInput, OutMustBeAWritableRegularFileOrANewName) {
    const std::string json = SeasonJson();
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    fs::create_directory(Path("ordner"));
    WriteText(Path("nurlesen.rzk"), "alt");
    fs::permissions(Path("nurlesen.rzk"), fs::perms::owner_read);
    struct Case {
        std::string out, reason;
    } cases[] = {
        {Path("pipe"), "Das ist keine gewöhnliche Datei"},
        {Path("ordner"), "Unter diesem Namen gibt es ein Verzeichnis."},
        {Path("ordner") + "/", "Unter diesem Namen gibt es ein Verzeichnis."},
        {Path("fehlt") + "/", "Das Verzeichnis existiert nicht."},
        {Path("nurlesen.rzk"), "Die Datei ist schreibgeschützt."},
    };
    for (const Case& c : cases) {
        const CallResult r = Call({"import", json, "--out", c.out});
        EXPECT_EQ(r.status, 1) << c.out;
        EXPECT_EQ(r.err.rfind("Die Tabellendatei „" + c.out + "“ kann nicht gespeichert werden: ", 0), 0u)
            << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        // The file is named once, and only in „…“.
        EXPECT_EQ(r.err.find(c.out, r.err.find(c.out) + 1), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('"'), std::string::npos) << r.err;
    }
    EXPECT_TRUE(fs::is_fifo(Path("pipe")));
    EXPECT_TRUE(fs::is_directory(Path("ordner")));
    EXPECT_EQ(ReadText(Path("nurlesen.rzk")), "alt");

    // A name as long as the file system allows: the temporary file beside it stays short.
    const std::string longest =
        Path(std::string(static_cast<std::size_t>(::pathconf(dir_.c_str(), _PC_NAME_MAX)), 'n'));
    CallResult r = Call({"import", json, "--out", longest});
    EXPECT_EQ(r.status, 0) << r.err;
    r = Call({"import", json, "--out", longest});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(LoadTableFile(longest));
}

TEST_F(HostileInput, EmptyOptionValuesAreUsageErrors) {
    const std::string json = SeasonJson();
    const std::vector<std::string> calls[] = {
        {"import", json, "--out="},
        {"import", json, "--out", ""},
        {"apply", "--ops=", "--out", Path("out.rzk")},
        {"apply", "--ops", json, "--out="},
    };
    for (const auto& args : calls) {
        const CallResult r = Call(args);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find("fehlt der Wert."), std::string::npos) << r.err;
    }
}

TEST_F(HostileInput, AFileNamedLikeAnOptionOpensTheWindow) {
    EXPECT_EQ(Call({"--", "-liga.rzk"}).status, std::nullopt);
    EXPECT_EQ(cli::WindowFile({"--", "-liga.rzk"}), "-liga.rzk");
    EXPECT_EQ(cli::WindowFile({"liga.rzk"}), "liga.rzk");
    EXPECT_EQ(cli::WindowFile({}), std::nullopt);
    EXPECT_EQ(Call({"--"}).status, 2);
}

// The real program: standard output that fails, and the window without a display.
TEST_F(HostileInput, TheProgramReportsWhatItCannotDo) {
    ASSERT_TRUE(SaveTableFile(Path("liga.rzk"), MakeSeason(4, 1, 2, 0)));
    const std::string file = "'" + Path("liga.rzk") + "'";
    const std::string failed =
        "Die Ausgabe kann nicht geschrieben werden (Standardausgabe voll oder geschlossen).\n";
    if (fs::exists("/dev/full")) {
        EXPECT_EQ(RunProgram("show " + file + " >/dev/full"), 1);
        EXPECT_EQ(ReadText(Path("stderr.txt")), failed);
        EXPECT_EQ(RunProgram("show " + file + " --json >/dev/full"), 1);
    }
    EXPECT_EQ(RunProgram("view " + file + " matchday 1 >&-"), 1);
    EXPECT_EQ(ReadText(Path("stderr.txt")), failed);

    const std::string headless = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ";
    for (const std::string& args : {std::string(), file, "-- " + file}) {
        const auto run = [&](const char* program) {
            const int status = std::system(
                (headless + "'" + program + "' " + args + " 2>'" + Path("stderr.txt") + "'").c_str());
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        };
#ifdef RZK_WINDOW_BUILD
        EXPECT_EQ(run(RZK_CLI_BINARY), 1) << args;
        EXPECT_EQ(ReadText(Path("stderr.txt")).rfind("Es ist keine grafische Anzeige verfügbar", 0), 0u)
            << ReadText(Path("stderr.txt"));
#endif
        // The program without the window points at the one with it.
        EXPECT_EQ(run(RZK_FAST_CLI_BINARY), 2) << args;
        EXPECT_EQ(
            ReadText(Path("stderr.txt")).rfind("rasenchronist-cli kennt nur die Aufrufe ohne Fenster", 0), 0u)
            << ReadText(Path("stderr.txt"));
    }
}

}  // namespace
}  // namespace rzk::test
