// SPDX-License-Identifier: GPL-3.0-or-later
// `export`: the standings columns in the files, the choice of what to export,
// all-or-nothing writing, and the PDF read back.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <nlohmann/json.hpp>

#include "cli/CliTestSupport.h"
#include "core/views/CsvReader.h"
#include "core/views/Export.h"
#include "core/data/SeasonFixtures.h"
#include "core/data/TableFile.h"

namespace rzk::test {
namespace {

// Names a user might type, and worse: markup, quotes, separators, line breaks.
const std::string kHostile = "<b>Rot & \"Weiß\"; 1.FC\r\n</td>'";

// A season of four teams and two match days with two matches each, the shared input of these
// tests. The first team carries the hostile name and hand-set figures, so that expected values can
// be written as literals; the second carries a name that a spreadsheet would read as a formula. A
// change to a figure here has to be followed in the tests that spell it out.
LeagueTable Season() {
    LeagueTable t = MakeSeason(4, 2, 2, 0);
    t.header.tableName = "Kreisliga <A> & \"B\"";
    // An HTML export without --what takes its match day from here, which is why the page test
    // looks for the heading "1. Spieltag".
    t.header.currentDay = 1;
    t.teams[0].name = kHostile;
    t.teams[0].goalsScored = 12;
    t.teams[0].goalsConceded = 5;
    t.teams[0].plusPoints = 7;
    t.teams[0].minusPoints = 1;
    // A trend of 0 means improved: it comes out as "↑" in CSV and as the span titled "verbessert"
    // in HTML.
    t.teams[0].trend = 0;
    t.teams[1].name = "=HYPERLINK(\"x\")";
    return t;
}

class ExportTest : public CliFiles {
protected:
    // The name is fixed, so a second call within a test replaces the season saved before, and
    // Written() can leave it out by that name. EXPECT_TRUE is used because the ASSERT macros
    // return without a value and do not compile in a function that returns a string.
    std::string Saved(const LeagueTable& table = Season()) {
        const std::string path = Path("season.rzk");
        EXPECT_TRUE(SaveTableFile(path, table));
        return path;
    }
    // Files in the test directory other than the season.
    std::vector<std::string> Written() const {
        std::vector<std::string> names;
        // The iterator does not descend, so a folder counts as one name and what lies inside it
        // has to be checked separately. Temporaries left behind would show up here, which makes an
        // exact comparison with Written() a check for leftovers too.
        for (const auto& e : std::filesystem::directory_iterator(dir_))
            if (e.path().filename() != "season.rzk") names.push_back(e.path().filename().string());
        // Directory order is unspecified; sorting lets the tests compare with a fixed list, which
        // has to be written in byte order.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(ExportTest, HtmlIsOneSelfContainedPageThatUserTextsCannotBreak) {
    // There is no --what here, so the page holds the default choice and both the standings and the
    // current match day can be looked for in it.
    const CallResult r = Call({"export", Saved(), "--format", "html", "--out", Path("t.html")});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string html = ReadText(Path("t.html"));
    // rfind with position 0 can match at the very start and nowhere else, so this is a "starts
    // with" check.
    EXPECT_EQ(html.rfind("<!DOCTYPE html>\n<html lang=\"de\">", 0), 0u);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find("name=\"viewport\""), std::string::npos);
    // Anything that would load or point to something outside the page. "href=" is in the list, so
    // this page may not even carry links within itself.
    for (const char* outside : {"<script", "src=", "href=", "<link", "url("})
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    EXPECT_NE(html.find("<title>Kreisliga &lt;A&gt; &amp; &quot;B&quot;</title>"), std::string::npos);
    // The two blanks before "&lt;/td&gt;" are the carriage return and the line feed of the name,
    // each turned into one blank.
    EXPECT_NE(html.find("&lt;b&gt;Rot &amp; &quot;Weiß&quot;; 1.FC  &lt;/td&gt;&#39;"), std::string::npos);
    // Searches the entire page, so the export may not use a plain <b> tag in its own markup
    // either.
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    EXPECT_EQ(html.find("</td>'"), std::string::npos);
    // Every row of the standings is still a row: header plus four teams, and
    // the default brings the current match day.
    std::size_t rows = 0;
    // The end of the first table bounds the count; rows of the match day table further down must
    // not be added to it.
    const std::size_t standingsEnd = html.find("</table>");
    // Stepping by one moves past the hit just counted. When no "<tr" is left, find gives npos,
    // which is not below the end of the table, and the loop stops.
    for (std::size_t at = 0; (at = html.find("<tr", at)) < standingsEnd; ++at) ++rows;
    EXPECT_EQ(rows, 5u);
    EXPECT_NE(html.find("<span class=\"up\" title=\"verbessert\">↑</span>"), std::string::npos);
    EXPECT_NE(html.find("<h2>1. Spieltag</h2>"), std::string::npos);
}

TEST_F(ExportTest, CsvStandingsHaveTheColumnsOfShowAndSurviveHostileNames) {
    // One CSV file holds one table, so --what picks a single one. With several, the files would
    // get names derived from t.csv and t.csv itself would not be there to read.
    const CallResult r =
        Call({"export", Saved(), "--format", "csv", "--what", "standings", "--out", Path("t.csv")});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string csv = ReadText(Path("t.csv"));
    // The file starts with the UTF-8 byte order mark, then the headings separated by semicolons
    // and ended by CR LF. A hex escape takes in every hex digit that follows; "P" is none, but a
    // first heading starting with A to F would need the literal split after the mark.
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBFPlatz;Mannschaft;Absolvierte Spiele;Heimspiele;Auswärtsspiele;"
                        "Siege;Unentschieden;Niederlagen;Tore;Gegentore;Tordifferenz;Pluspunkte;"
                        "Minuspunkte;Tendenz\r\n",
                        0),
              0u);
    const auto rows = ParseCsv(csv);
    ASSERT_EQ(rows.size(), 5u);
    // The hostile name contains a semicolon and quotes. If they were not quoted properly, its row
    // would fall into more than the 14 fields of the heading.
    for (const auto& row : rows) EXPECT_EQ(row.size(), 14u);
    const LeagueTable season = Season();
    const TeamEntry& t = season.teams[0];
    // The line break of the name is no line break in the file.
    EXPECT_EQ(rows[1],
              (std::vector<std::string>{
                  std::to_string(t.place), WithoutControls(kHostile), std::to_string(t.games),
                  std::to_string(t.homeGames), std::to_string(t.awayGames), std::to_string(t.wins),
                  std::to_string(t.draws), std::to_string(t.losses), "12", "5", "7", "7", "1", "↑"}));
    EXPECT_EQ(rows[2][1], "'=HYPERLINK(\"x\")");  // no formula in a spreadsheet
}

// The machine output: the columns of CSV by name, figures as numbers, names
// as strings even where they read as figures, and a chart's points.
TEST_F(ExportTest, JsonNamesEveryColumnAndGivesFiguresAsNumbers) {
    LeagueTable season = Season();
    // Names that look like a whole number and a negative one, to catch an export that decides by
    // the look of a text whether to write a number.
    season.teams[2].name = "1860";
    season.teams[3].name = "-5";
    const CallResult r = Call({"export", Saved(season), "--format", "json", "--out", Path("t.json")});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto doc = nlohmann::json::parse(ReadText(Path("t.json")));
    std::map<std::string, nlohmann::json> items;
    // A key that occurred twice would collapse into one entry of the map, and the size comparison
    // with the expected keys would then fail.
    for (const auto& item : doc.at("items")) items[item.at("key").get<std::string>()] = item;
    // Without --what: every view that needs no choice, as "all" gives them.
    std::vector<std::string> keys;
    for (const ExportItem& item : ExportItems(season, "all")) keys.push_back(item.key);
    ASSERT_EQ(items.size(), keys.size());
    for (const std::string& key : keys) EXPECT_EQ(items.count(key), 1u) << key;

    const auto& table = items.at("standings").at("table");
    // The CSV headings serve as the reference, so a column added to or renamed in just one of the
    // two formats fails here.
    const auto csv = ParseCsv(ExportCsv(season, ExportItems(season, "standings")[0]));
    ASSERT_EQ(table.at("columns").size(), csv[0].size());
    for (std::size_t c = 0; c < csv[0].size(); ++c) EXPECT_EQ(table.at("columns")[c].at("title"), csv[0][c]);
    ASSERT_EQ(table.at("rows").size(), 4u);
    for (const auto& row : table.at("rows")) {
        const std::string name = row[1].get<std::string>();
        if (name != WithoutControls(kHostile)) continue;
        EXPECT_EQ(row[8], 12);  // goals: a number, not "12"
        EXPECT_EQ(row[9], 5);
        EXPECT_EQ(row[10], 7);
    }
    std::set<std::string> names;
    // get<std::string>() throws on a JSON number, so a name written as a figure ends the test here
    // before the set is looked at.
    for (const auto& row : table.at("rows")) names.insert(row[1].get<std::string>());
    EXPECT_TRUE(names.count("1860") && names.count("-5"));  // strings, never converted

    const auto& chart = items.at("goal-chart").at("chart");
    EXPECT_EQ(chart.at("x_title"), "Minute");
    // Has to stop the test: indexing element 0 of an empty constant JSON array below would be
    // undefined.
    ASSERT_FALSE(chart.at("series").empty());
    EXPECT_TRUE(chart.at("series")[0].at("points")[0][0].is_number());
    EXPECT_TRUE(items.at("general").at("figures")[0].contains("value"));

    // Chosen entries only, in their order.
    ASSERT_EQ(Call({"export", Saved(season), "--format", "json", "--what", "scorers,standings", "--out",
                    Path("u.json")})
                  .status,
              0);
    const auto chosen = nlohmann::json::parse(ReadText(Path("u.json"))).at("items");
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0].at("key"), "scorers");
    EXPECT_EQ(chosen[1].at("key"), "standings");
}

TEST_F(ExportTest, SeveralCsvFilesAreNamedAfterWhatTheyHold) {
    const std::string season = Saved();
    // The blank after the comma and the leading zero of "02" are accepted, and the file name uses
    // the plain number: liga.csv with matchday:2 becomes liga-matchday-2.csv.
    ASSERT_EQ(Call({"export", season, "--format", "csv", "--what", "standings, matchday:02", "--out",
                    Path("liga.csv")})
                  .status,
              0);
    EXPECT_EQ(Written(), (std::vector<std::string>{"liga-matchday-2.csv", "liga-standings.csv"}));
    const auto day = ParseCsv(ReadText(Path("liga-matchday-2.csv")));
    // The heading and the two matches of the day.
    ASSERT_EQ(day.size(), 3u);
    // Tips are private unless asked for.
    EXPECT_EQ(day[0], (std::vector<std::string>{"Nr.", "Heimmannschaft", "Gastmannschaft", "Tore Heim",
                                                "Tore Gast"}));
    // A single choice goes to the name given in --out as it stands, with nothing appended.
    ASSERT_EQ(Call({"export", season, "--format", "csv", "--what", "matchday:2", "--tips", "--out",
                    Path("tipps.csv")})
                  .status,
              0);
    EXPECT_EQ(ParseCsv(ReadText(Path("tipps.csv")))[0],
              (std::vector<std::string>{"Nr.", "Heimmannschaft", "Gastmannschaft", "Tore Heim", "Tore Gast",
                                        "Tipp Heim", "Tipp Gast"}));

    // When --out is an existing folder, the files go into it and are named by their choice alone,
    // without a prefix. No trailing slash is needed here.
    std::filesystem::create_directory(Path("web"));
    ASSERT_EQ(
        Call({"export", season, "--format", "csv", "--what", "matchday:1,standings", "--out", Path("web")})
            .status,
        0);
    EXPECT_TRUE(std::filesystem::exists(Path("web/matchday-1.csv")));
    EXPECT_TRUE(std::filesystem::exists(Path("web/standings.csv")));
}

TEST_F(ExportTest, WrongCallsAreRefusedAndWriteNothing) {
    const std::string season = Saved();
    WriteText(Path("old.html"), "alt");
    // Status 2 stands for a call that is malformed in itself, 3 for a match day the season cannot
    // provide: day 7 of two, or "x". Repetition is judged by meaning, not spelling: "all" already
    // contains "standings", "scorers-season" equals "scorers", and two place curves for different
    // teams still clash in CSV.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"--format", "html", "--what", "tore"}, 2, "Unbekannte Ausgabe „tore“"},
        {{"--format", "html", "--what", "matchday"}, 2, "Zu „matchday“ fehlt der Spieltag"},
        {{"--format", "html", "--what", "standings:3"}, 2, "„standings“ hat keinen Spieltag."},
        {{"--format", "html", "--what", "standings,matchday:7"}, 3, "Der 7. Spieltag ist nicht geplant."},
        {{"--format", "html", "--what", "matchday:x"}, 3, "„x“ ist kein Spieltag"},
        {{"--format", "html", "--what", "scorers-match:1:x"},
         2,
         "Zu „scorers-match“ gehört scorers-match:TAG:PAARUNG."},
        {{"--format", "html", "--what", "scorers,scorers-season"}, 2, "„scorers“ ist in --what mehrfach"},
        {{"--format", "csv", "--what", "all,standings"}, 2, "„standings“ kommt in --what mehrfach vor"},
        {{"--format", "csv", "--what", "place-curve:Team 3,place-curve:Team 4"},
         2,
         "„place-curve“ kommt in --what mehrfach vor"},
        {{"--format", "doc"}, 2, "Unbekanntes Format „doc“"},
        {{}, 2, "Es fehlt --format"},
    };
    for (const Case& c : cases) {
        // Season and output are valid in each call, so the case's own arguments are what causes
        // the refusal. The output exists already, which shows that a refused call does not
        // truncate it.
        std::vector<std::string> args{"export", season, "--out", Path("old.html")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CallResult r = Call(args);
        EXPECT_EQ(r.status, c.status) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(ReadText(Path("old.html")), "alt");
    }
    EXPECT_EQ(Written(), std::vector<std::string>{"old.html"});
}

TEST_F(ExportTest, AFailedWriteLeavesNoFileBehind) {
    const std::string season = Saved();
    // The folder "fehlt" does not exist, and the export must not create it; the list of names
    // below would show it.
    const CallResult missingDir = Call({"export", season, "--format", "html", "--out", Path("fehlt/t.html")});
    EXPECT_EQ(missingDir.status, 1);
    EXPECT_NE(missingDir.err.find("kann nicht geschrieben werden"), std::string::npos) << missingDir.err;

    std::filesystem::create_directory(Path("ordner"));
    // Without a trailing slash a folder is no valid target for this single page, unlike for the
    // CSV files above.
    EXPECT_EQ(Call({"export", season, "--format", "html", "--out", Path("ordner")}).status, 1);

    WriteText(Path("kaputt.rzk"), "kein Tabellenformat");
    const CallResult damaged =
        Call({"export", Path("kaputt.rzk"), "--format", "csv", "--out", Path("k.csv")});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_EQ(Written(), (std::vector<std::string>{"kaputt.rzk", "ordner"}));
    // Written() does not look into folders, so a temporary left in this one needs its own check.
    EXPECT_TRUE(std::filesystem::is_empty(Path("ordner")));

    // Several files: when the second cannot be written, the first is taken back.
    std::filesystem::create_directory(Path("liga-matchday-1.csv"));
    // A folder stands where the second file should go, and a file cannot replace it. Standings
    // come first in --what, yet no liga-standings.csv may remain.
    const CallResult second = Call(
        {"export", season, "--format", "csv", "--what", "standings,matchday:1", "--out", Path("liga.csv")});
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.err.find("liga-matchday-1.csv"), std::string::npos) << second.err;
    EXPECT_EQ(Written(), (std::vector<std::string>{"kaputt.rzk", "liga-matchday-1.csv", "ordner"}));
}

TEST_F(ExportTest, ReadsItsArgumentsAndFileAsEveryCallDoes) {
    const std::string season = Saved();
    const CallResult missing =
        Call({"export", Path("fehlt.rzk"), "--format", "html", "--out", Path("t.html")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(
        missing.err.find("„" + Path("fehlt.rzk") + "“ kann nicht gelesen werden: Die Datei gibt es nicht."),
        std::string::npos)
        << missing.err;

    // After "--" every word is a file, "--help" too.
    const CallResult help =
        Call({"export", season, "--format", "html", "--out", Path("t.html"), "--", "--help"});
    EXPECT_EQ(help.status, 2);
    EXPECT_NE(help.err.find("Zu viele Dateien angegeben: „--help“"), std::string::npos) << help.err;
    EXPECT_EQ(help.out, "");

    // "matchday:01" is the same day as "matchday:1" and the message names the plain form. The
    // entry between them shows that the comparison is not limited to neighbours.
    const CallResult twice = Call({"export", season, "--format", "csv", "--what",
                                   "standings,matchday:1,scorers,matchday:01", "--out", Path("t.csv")});
    EXPECT_EQ(twice.status, 2);
    EXPECT_NE(twice.err.find("„matchday:1“ ist in --what mehrfach angegeben."), std::string::npos)
        << twice.err;
    EXPECT_EQ(Written(), std::vector<std::string>{});
}

TEST_F(ExportTest, NeverOverwritesItsOwnSeason) {
    const std::string season = Saved();
    const std::vector<std::uint8_t> before = ReadBytes(season);
    // The link has another name but leads to the season, so comparing path texts would not be
    // enough to recognise it.
    std::filesystem::create_symlink(season, Path("verweis.html"));
    struct Case {
        const char* format;
        std::string out;
    } cases[] = {{"html", season}, {"csv", season}, {"html", Path("verweis.html")}};
    for (const Case& c : cases) {
        const CallResult r =
            Call({"export", season, "--format", c.format, "--what", "standings", "--out", c.out});
        EXPECT_EQ(r.status, 1) << c.out;
        EXPECT_NE(r.err.find("ist die Tabellendatei selbst"), std::string::npos) << r.err;
        // Compared after each case, so that a damaged season is reported for the call that did it.
        EXPECT_EQ(ReadBytes(season), before);
    }
    EXPECT_EQ(Written(), std::vector<std::string>{"verweis.html"});
}

TEST_F(ExportTest, SeveralFilesReplaceTheOldOnesOnlyWhenAllAreWritten) {
    const std::string season = Saved();
    WriteText(Path("liga-standings.csv"), "alt");
    std::filesystem::create_directory(Path("liga-matchday-1.csv"));  // cannot be replaced
    const CallResult r = Call(
        {"export", season, "--format", "csv", "--what", "standings,matchday:1", "--out", Path("liga.csv")});
    // The standings could be written, but the folder blocks the match day. The old standings must
    // therefore keep their content: one failing output holds back the whole set.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(ReadText(Path("liga-standings.csv")), "alt");
    EXPECT_EQ(Written(), (std::vector<std::string>{"liga-matchday-1.csv", "liga-standings.csv"}));

    // No names are made up beside a device or a pipe.
    ASSERT_EQ(::mkfifo(Path("rohr").c_str(), 0600), 0);
    const CallResult pipe = Call({"export", season, "--format", "csv", "--out", Path("rohr")});
    EXPECT_EQ(pipe.status, 1);
    EXPECT_NE(pipe.err.find("keine Dateinamen für mehrere Ausgaben"), std::string::npos) << pipe.err;
    EXPECT_EQ(Written(), (std::vector<std::string>{"liga-matchday-1.csv", "liga-standings.csv", "rohr"}));
}

#ifdef RZK_WINDOW_BUILD
// Runs rasenchronist-cli, which hands PDF to the window program beside it.
int Shell(const std::string& command) { return std::system(command.c_str()); }

// Single quotes keep the shell from splitting or expanding the text. A single quote inside it
// would end the quoting, so the paths passed here must not contain one.
std::string Sh(const std::string& s) { return "'" + s + "'"; }

TEST_F(ExportTest, PdfReadsBackWithItsPagesAndTexts) {
    // system() gives 0 for success; other values are encoded by the platform, so the tests compare
    // with 0 and nothing else.
    if (Shell("command -v pdftotext >/dev/null && command -v pdfinfo >/dev/null") != 0)
        GTEST_SKIP() << "poppler-utils are not installed";
    LeagueTable table = MakeSeason(18, 3, 9, 0);
    table.header.tableName = "Bezirksliga Nord";
    table.header.currentDay = 2;
    table.teams[3].name = "Eintracht Überall";
    const std::string season = Saved(table);
    const std::string pdf = Path("t.pdf");
    // Removing both display variables proves that the PDF can be written without a screen. The
    // quotes around the team names are for the shell: they keep the blanks, and --what still
    // arrives as one word.
    ASSERT_EQ(Shell("env -u DISPLAY -u WAYLAND_DISPLAY " + Sh(RZK_FAST_CLI_BINARY) + " export " + Sh(season) +
                    " --format pdf --what standings,matchday:2,remaining:'Team 1':'Team 2' --out " + Sh(pdf)),
              0);
    // Three choices give three pages. The status of a pipeline is that of its last command, here
    // grep, so 0 means the line was found.
    ASSERT_EQ(Shell("pdfinfo " + Sh(pdf) + " | grep -q '^Pages: *3$'"), 0);
    ASSERT_EQ(Shell("pdftotext " + Sh(pdf) + " " + Sh(Path("t.txt"))), 0);
    const std::string text = ReadText(Path("t.txt"));
    for (const char* expected :
         {"Bezirksliga Nord", "Eintracht Überall", "2. Spieltag", "Heimmannschaft", "Absolvierte Spiele",
          "Punktverhältnis", "Seite 1 von 3", "Seite 3 von 3", "Gedruckt am"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    // Some 30 remaining opponents do not fit one line: they wrap, and neither
    // they nor the labels are cut off.
    std::string flowing;
    // An opponent's name may be broken across two lines; with breaks turned into blanks it can be
    // found in one piece.
    for (char c : text) flowing += (c == '\n' || c == '\r') ? ' ' : c;
    const std::vector<ExportItem> items = ExportItems(table, "remaining:Team 1:Team 2");
    ASSERT_FALSE(items.front().figures.empty());
    const std::string& opponents = items.front().figures.front().second;
    // The last name after the final comma is the first to go missing if the list is cut off at the
    // end of a line or cell.
    const std::string last = opponents.substr(opponents.rfind(", ") + 2);
    EXPECT_NE(flowing.find(last), std::string::npos) << last;
    // The text after << is evaluated only when the check fails. That matters here: without an
    // ellipsis, find gives npos and substr would throw. On failure it prints the 40 bytes before
    // the ellipsis.
    EXPECT_EQ(text.find("…"), std::string::npos) << text.substr(text.find("…") - 40, 50);
}

// The cross table of 40 teams: A4 landscape by default, A3 landscape when
// asked; the other pages stay A4 upright.
TEST_F(ExportTest, PdfPutsTheCrossTableOnA3WhenAsked) {
    if (Shell("command -v pdfinfo >/dev/null") != 0) GTEST_SKIP() << "poppler-utils are not installed";
    const std::string season = Saved(MakeSeason(40, 2, 20, 2));
    for (const bool a3 : {false, true}) {
        SCOPED_TRACE(a3);
        const std::string pdf = Path(a3 ? "a3.pdf" : "a4.pdf");
        ASSERT_EQ(
            Shell("env -u DISPLAY -u WAYLAND_DISPLAY " + Sh(RZK_FAST_CLI_BINARY) + " export " + Sh(season) +
                  " --format pdf --what scorers,cross-table" + (a3 ? " --a3" : "") + " --out " + Sh(pdf)),
            0);
        // With a page range pdfinfo prints the size of each page instead of just the first. The
        // range up to 9 is meant to cover the whole document.
        ASSERT_EQ(Shell("pdfinfo -f 1 -l 9 " + Sh(pdf) + " > " + Sh(Path("info.txt"))), 0);
        const std::string info = ReadText(Path("info.txt"));
        // The scorers page stays upright A4 in both runs, so --a3 must not change the paper of the
        // entire document.
        EXPECT_NE(info.find("595 x 842 pts (A4)"), std::string::npos) << info;
        // Sizes are in points of 1/72 inch: A3 landscape is 420 mm wide, 420 / 25.4 * 72 = 1190.6,
        // shown as 1191. Its height of 842 equals the long side of A4.
        EXPECT_NE(info.find(a3 ? "1191 x 842 pts (A3)" : "842 x 595 pts (A4)"), std::string::npos) << info;
    }
}
#endif

TEST_F(ExportTest, PdfWithoutAPdfWriterSaysWhereItIsAndWritesNothing) {
    const CallResult r = Call({"export", Saved(), "--format", "pdf", "--out", Path("t.pdf")});
    // Status 2, as for a call that cannot be carried out as given, and not the 1 of a failed
    // write.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("braucht das Programm mit Fenster"), std::string::npos) << r.err;
    // Not even an empty file may be left at the output's name.
    EXPECT_FALSE(std::filesystem::exists(Path("t.pdf")));
}

}  // namespace
}  // namespace rzk::test
