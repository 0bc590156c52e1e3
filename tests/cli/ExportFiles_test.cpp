// SPDX-License-Identifier: GPL-3.0-or-later
// How exports put their files on disk: links at an output's name, a killed
// export and the run after it, pages no longer written, the PDF child.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <thread>

#include "cli/CliTestSupport.h"
#include "core/data/SeasonFixtures.h"
#include "core/data/TableFile.h"
#include "core/views/Export.h"

namespace rzk::test {
namespace {

namespace fs = std::filesystem;

using Pages = std::map<std::string, std::string>;

class ExportFiles : public CliFiles {
protected:
    std::string Saved(const std::string& name, const LeagueTable& table) {
        const std::string path = Path(name);
        EXPECT_TRUE(SaveTableFile(path, table));
        return path;
    }
    // Every file of a folder but the page list, by name.
    static Pages Folder(const fs::path& dir) {
        Pages files;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename() != ".rasenchronist-seiten")
                files[e.path().filename().string()] = ReadText(e.path());
        return files;
    }
};

TEST_F(ExportFiles, ALinkAtAnOutputNameIsReplacedAndItsTargetKept) {
    fs::create_directories(Path("other"));
    const std::string season = Saved("other/season.tab", MakeSeason(4, 2, 2, 0));
    const std::vector<std::uint8_t> seasonBytes = ReadBytes(season);
    const std::string table = Saved("season.tab", MakeSeason(4, 2, 2, 0));
    WriteText(Path("other/notes.txt"), "Notizen");
    fs::create_directories(Path("site"));
    fs::create_symlink("../other/notes.txt", Path("site/index.html"));
    fs::create_symlink("../other/season.tab", Path("site/general.html"));
    fs::create_symlink("other/season.tab", Path("tabelle.csv"));
    fs::create_symlink("other/notes.txt", Path("seite.html"));

    struct Case {
        const char* format;
        const char* out;
        const char* what;
        std::vector<const char*> replaced;
    } cases[] = {
        {"html", "site/", "all", {"site/index.html", "site/general.html"}},
        {"csv", "tabelle.csv", "standings", {"tabelle.csv"}},
        {"html", "seite.html", "standings", {"seite.html"}},
    };
    for (const Case& c : cases) {
        const CallResult r =
            Call({"export", table, "--format", c.format, "--what", c.what, "--out", Path(c.out)});
        ASSERT_EQ(r.status, 0) << c.out << r.err;
        for (const char* name : c.replaced) {
            EXPECT_FALSE(fs::is_symlink(Path(name))) << name;
            EXPECT_TRUE(fs::is_regular_file(Path(name))) << name;
        }
    }
    EXPECT_EQ(ReadBytes(season), seasonBytes);
    EXPECT_EQ(ReadText(Path("other/notes.txt")), "Notizen");

    // The all-time table too.
    fs::create_symlink("other/notes.txt", Path("ewig.csv"));
    ASSERT_EQ(Call({"view-seasons", table, "all-time", "--out", Path("ewig.csv")}).status, 0);
    EXPECT_FALSE(fs::is_symlink(Path("ewig.csv")));
    EXPECT_EQ(ReadText(Path("other/notes.txt")), "Notizen");
}

TEST_F(ExportFiles, ALinkLoopIsNamedInGerman) {
    fs::create_symlink("schleife.tab", Path("schleife.tab"));
    const CallResult r = Call({"show", Path("schleife.tab")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("„" + Path("schleife.tab") + "“"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("bilden eine Schleife"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("errno"), std::string::npos) << r.err;
}

// A site of three played days replaced by one of two, the second export
// killed at points spread over its run: whatever it has done, each page is
// the old one or the new one in full, and the pages the index links to are
// there. The next run completes the new site, removes the temporaries the
// killed runs left and the page no longer written, and nothing else.
TEST_F(ExportFiles, AKilledSiteExportLeavesWholePagesAndTheNextRunTidiesUp) {
    LeagueTable oldSeason = MakeSeason(18, 3, 9, 0);
    LeagueTable newSeason = oldSeason;
    newSeason.day(3).clear();
    newSeason.header.currentDay = 2;
    newSeason.header.resultsFlag[2] = 0;
    newSeason.teams[0].name = "Neuer Name";
    const std::string oldFile = Saved("alt.tab", oldSeason);
    const std::string newFile = Saved("neu.tab", newSeason);
    const std::string site = Path("site") + "/";
    ASSERT_EQ(Call({"export", oldFile, "--format", "html", "--out", site}).status, 0);
    WriteText(Path("site/eigenes.html"), "vom Verein");
    const Pages oldPages = Folder(Path("site"));
    ASSERT_TRUE(oldPages.count("spieltag-3.html"));

    const auto newList = ExportSite(*LoadTableFile(newFile), ExportItems(*LoadTableFile(newFile), "all"));
    Pages newPages(newList.begin(), newList.end());
    ASSERT_FALSE(newPages.count("spieltag-3.html"));
    newPages["eigenes.html"] = "vom Verein";

    // A temporary of a process that is gone, and one of a running process.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string stale = ".rzk" + std::to_string(gone) + "-3";
    const std::string live = ".rzk" + std::to_string(::getpid()) + "-999999";
    WriteText(Path("site/" + stale), "halb");
    WriteText(Path("site/" + live), "in Arbeit");

    const auto run = [&] {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::execl(RZK_FAST_CLI_BINARY, RZK_FAST_CLI_BINARY, "export", newFile.c_str(), "--format", "html",
                    "--out", site.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        return pid;
    };
    const auto started = std::chrono::steady_clock::now();
    int status = 0;
    ::waitpid(run(), &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto whole = std::chrono::steady_clock::now() - started;
    ASSERT_EQ(Call({"export", oldFile, "--format", "html", "--out", site}).status, 0);

    std::mt19937 random(7);
    for (int attempt = 0; attempt < 12; ++attempt) {
        SCOPED_TRACE(attempt);
        const auto at = whole * std::uniform_real_distribution<double>(0.0, 1.2)(random);
        const pid_t pid = run();
        std::this_thread::sleep_for(at);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        for (const auto& [name, bytes] : Folder(Path("site"))) {
            if (name.rfind(".rzk", 0) == 0) continue;
            const bool asOld = oldPages.count(name) && oldPages.at(name) == bytes;
            const bool asNew = newPages.count(name) && newPages.at(name) == bytes;
            EXPECT_TRUE(asOld || asNew) << name;
        }
        const std::string index = ReadText(Path("site/index.html"));
        for (std::size_t href = index.find("href=\""); href != std::string::npos;
             href = index.find("href=\"", href + 1)) {
            std::string target = index.substr(href + 6, index.find('"', href + 6) - href - 6);
            target = target.substr(0, target.find('#'));  // "#inhalt" is on the page itself
            if (target.empty()) continue;
            EXPECT_TRUE(fs::exists(Path("site/" + target))) << target;
        }
    }

    ASSERT_EQ(Call({"export", newFile, "--format", "html", "--out", site}).status, 0);
    Pages expected = newPages;
    expected[live] = "in Arbeit";
    EXPECT_EQ(Folder(Path("site")), expected);
}

#ifdef RZK_WINDOW_BUILD
// The window program that writes the PDF, replaced by one that notes its
// process id and waits: killing rasenchronist-cli must end it too.
TEST_F(ExportFiles, ThePdfWriterDiesWithItsCaller) {
    fs::create_directories(Path("bin"));
    fs::copy_file(RZK_FAST_CLI_BINARY, Path("bin/rasenchronist-cli"));
    const std::string pidFile = Path("kind.pid");
    WriteText(Path("bin/rasenchronist"), "#!/bin/sh\necho $$ > '" + pidFile + ".tmp'\nmv '" + pidFile +
                                             ".tmp' '" + pidFile + "'\nexec sleep 60\n");
    fs::permissions(Path("bin/rasenchronist"), fs::perms::owner_all);
    const std::string season = Saved("season.tab", MakeSeason(4, 2, 2, 0));
    const std::string cli = Path("bin/rasenchronist-cli");
    const std::string out = Path("t.pdf");
    const pid_t caller = ::fork();
    if (caller == 0) {
        ::execl(cli.c_str(), cli.c_str(), "export", season.c_str(), "--format", "pdf", "--out", out.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(pidFile) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(pidFile));
    const pid_t child = std::stoi(ReadText(pidFile));
    ::kill(caller, SIGKILL);
    ::waitpid(caller, nullptr, 0);
    // Gone, or a zombie until whoever adopted it collects it.
    const auto ended = [&] {
        const std::string stat = ReadText("/proc/" + std::to_string(child) + "/stat");
        const std::size_t close = stat.rfind(')');
        return stat.empty() || (close != std::string::npos && stat.substr(close + 2, 1) == "Z");
    };
    while (!ended() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(ended());
    if (!ended()) ::kill(child, SIGKILL);
    EXPECT_FALSE(fs::exists(out));
}
#endif

}  // namespace
}  // namespace rzk::test
