// What is exported: every view by name, only what a reader should see, CSV a
// spreadsheet takes as numbers and never as formulas, HTML pages and a site
// whose links all lead somewhere.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/data/SeasonFixtures.h"
#include "core/views/CsvReader.h"
#include "core/views/Export.h"

namespace rzk::test {
namespace {

LeagueTable Season() {
    LeagueTable t = MakeSeason(18, 3, 9, 30);
    t.header.tableName = "Kreisliga <A> & \"B\"";
    t.teams[4].name = "-5";
    return t;
}

TEST(ExportEscape, TextsAreEscapedForHtmlAndCsvCellsNeverRunAsFormulas) {
    struct Case {
        std::string text, html, csv;
        bool asText = false;
    } cases[] = {
        {"Ulm", "Ulm", "Ulm"},
        {"<a href='x'>&", "&lt;a href=&#39;x&#39;&gt;&amp;", "<a href='x'>&"},
        // found past the first eight bytes
        {"Sportfreunde <Lotte>", "Sportfreunde &lt;Lotte&gt;", "Sportfreunde <Lotte>"},
        {"Fortuna Düsseldorf'", "Fortuna Düsseldorf&#39;", "Fortuna Düsseldorf'"},
        {"Rot;Weiß", "Rot;Weiß", "\"Rot;Weiß\""},
        {"Der \"Club\"", "Der &quot;Club&quot;", "\"Der \"\"Club\"\"\""},
        {"eins\nzwei", "eins zwei", "eins zwei"},  // no control character reaches an export
        {"\x1b[31mRot\x7f", " [31mRot ", "[31mRot"},
        {"C1\xc2\x9b\xc2\xa7", "C1 \xc2\xa7", "C1 \xc2\xa7"},
        {"12345678\x1b", "12345678 ", "'12345678", true},  // past the first eight bytes
        // Names a spreadsheet would read as a date, a time or a truth value.
        {"12.10.", "12.10.", "'12.10.", true},
        {"Mär 3", "Mär 3", "'Mär 3", true},
        {"3. Mär", "3. Mär", "'3. Mär", true},
        {"3:1", "3:1", "'3:1", true},
        {"2026-12-18", "2026-12-18", "'2026-12-18", true},
        {"1/2", "1/2", "'1/2", true},
        {"Wahr", "Wahr", "'Wahr", true},
        {"Mainz 05", "Mainz 05", "Mainz 05", true},
        {"1860 München", "1860 München", "1860 München", true},
        {" vorn ", " vorn ", "vorn"},  // no blanks around a cell
        {"=1+2", "=1+2", "'=1+2"},
        {"@SUMME(A1)", "@SUMME(A1)", "'@SUMME(A1)"},
        {"+A1", "+A1", "'+A1"},
        {"-1-1", "-1-1", "'-1-1"},  // starts like a number, is a formula
        {"-2-3-4", "-2-3-4", "'-2-3-4"},
        {"-------", "-------", "'-------"},
        {"-3", "-3", "-3"},  // a figure stays a figure
        {"3,5", "3,5", "3,5"},
        {"-5", "-5", "'-5", true},  // a name that reads as a number stays text
        {"+1", "+1", "'+1", true},
        {"1e3", "1e3", "'1e3", true},
        {"1. FC Köln", "1. FC Köln", "1. FC Köln", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HtmlEscape(c.text), c.html) << c.text;
        EXPECT_EQ(CsvField(c.text, c.asText), c.csv) << c.text;
    }
}

TEST(ExportFigures, NumbersReadTheGermanWay) {
    const std::pair<const char*, const char*> cases[] = {
        {"3.52", "3,52"},    {"  2.50", "2,50"},   {"42414.88", "42.414,88"},
        {"42414", "42.414"}, {"2026", "2026"},     {"-12345", "-12.345"},
        {"+7", "+7"},        {"Bayern", "Bayern"}, {"", ""},
        {"1e3", "1e3"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(GermanNumber(in), out) << in;
}

// The entries of --what, with a season where each can be made.
const char* const kEveryEntry[] = {"standings",         "matchday:2",
                                   "scorers",           "scorers-day:1",
                                   "scorers-match:1:1", "general",
                                   "qualification",     "remaining:Team 1:Team 2",
                                   "standings-after:2", "home-table",
                                   "away-table",        "cross-table",
                                   "place-curve",       "place-curve:Team 3",
                                   "goal-chart",        "spectator-chart"};

TEST(ExportItems, EveryViewExportsInEveryFormatWithoutDialogControls) {
    const LeagueTable table = Season();
    for (const char* entry : kEveryEntry) {
        SCOPED_TRACE(entry);
        const std::vector<ExportItem> items = ExportItems(table, entry);
        ASSERT_EQ(items.size(), 1u);
        const std::string html = ExportHtml(table, items);
        for (const char* control : {"-----", "Linke Gruppe", "Rechte Gruppe", ">ja<", ">nein<", "Spalte "})
            EXPECT_EQ(html.find(control), std::string::npos) << control;
        const auto rows = ParseCsv(ExportCsv(table, items[0]));
        ASSERT_FALSE(rows.empty());
        for (const auto& row : rows) {
            EXPECT_EQ(row.size(), rows[0].size());
            for (const std::string& cell : row) {
                EXPECT_EQ(
                    cell.find(':') != std::string::npos && ReadsAsNumber(cell.substr(0, cell.find(':'))),
                    false)
                    << cell;  // no "a:b" cell
                if (!cell.empty()) {
                    EXPECT_NE(cell.front(), ' ') << cell;
                    EXPECT_NE(cell.back(), ' ') << cell;
                }
            }
        }
    }
    EXPECT_EQ(ExportItems(table, "all").size(), 11u);
}

TEST(ExportItems, WrongEntriesAreUsageErrorsOrRefusedViews) {
    const LeagueTable table = Season();
    for (const char* usage :
         {"tore", "matchday", "standings:3", "remaining:Team 1", "scorers-match:1", ",", "matchday:"})
        EXPECT_THROW(ExportItems(table, usage), ExportUsageError) << usage;
    for (const char* refused :
         {"matchday:9", "scorers-match:1:10", "remaining:Team 1:Niemand", "place-curve:Niemand"})
        EXPECT_THROW(ExportItems(table, refused), ViewRefused) << refused;
}

// The kinds a chooser offers say what each entry takes after its name.
TEST(ExportItems, EveryKindSaysWhatItTakes) {
    std::map<std::string, ExportArgs> takes;
    for (const ExportKind& k : ExportKinds()) takes[k.what] = k.args;
    EXPECT_EQ(takes.size(), 15u);
    // What takes nothing exports on its name alone.
    const LeagueTable table = Season();
    for (const auto& [what, args] : takes) {
        if (args == ExportArgs::None) {
            EXPECT_EQ(ExportItems(table, what).size(), 1u) << what;
        }
    }
    const std::pair<const char*, ExportArgs> cases[] = {{"standings", ExportArgs::None},
                                                        {"cross-table", ExportArgs::None},
                                                        {"matchday", ExportArgs::Day},
                                                        {"standings-after", ExportArgs::Day},
                                                        {"scorers-match", ExportArgs::DayAndPairing},
                                                        {"remaining", ExportArgs::TwoTeams},
                                                        {"place-curve", ExportArgs::SomeTeams}};
    for (const auto& [what, args] : cases) EXPECT_EQ(takes.at(what), args) << what;
}

TEST(ExportCsv, StandingsGiveEveryFigureItsOwnNumberColumn) {
    const LeagueTable table = Season();
    const auto rows = ParseCsv(ExportCsv(table, ExportItems(table, "standings")[0]));
    ASSERT_EQ(rows.size(), 19u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Platz", "Mannschaft", "Absolvierte Spiele", "Heimspiele",
                                                 "Auswärtsspiele", "Siege", "Unentschieden", "Niederlagen",
                                                 "Tore", "Gegentore", "Tordifferenz", "Pluspunkte",
                                                 "Minuspunkte", "Tendenz"}));
    // Team 1: 3 goals for, 6 against, 2:2 points; the team "-5" stays a name.
    EXPECT_EQ(rows[1][8], "3");
    EXPECT_EQ(rows[1][9], "6");
    EXPECT_EQ(rows[1][10], "-3");
    EXPECT_EQ(rows[1][11], "2");
    EXPECT_EQ(rows[1][12], "2");
    EXPECT_EQ(rows[5][1], "'-5");
    for (std::size_t r = 1; r < rows.size(); ++r)
        for (std::size_t c : {0u, 2u, 8u, 9u, 10u, 11u, 12u})
            EXPECT_TRUE(ReadsAsNumber(rows[r][c])) << rows[r][c];
}

// Names that read as figures or dates, and one with control characters, in
// every CSV file: as stored (but for the control characters), kept text.
TEST(ExportCsv, EveryCellWithANameStaysTheNameAsText) {
    LeagueTable table = MakeSeason(8, 3, 4, 0);
    const std::vector<std::string> names{"+1", "-5", "1e3", "1.5", "12.10.", "Mär 3", "3:1", "A\x1b[1mB\r\n"};
    for (std::size_t i = 0; i < names.size(); ++i) table.teams[i].name = names[i];
    table.header.promoted = 1;
    table.header.relegated = 1;
    table.header.leaderTitle = 1;
    for (const ExportItem& item : ExportItems(table, "all")) {
        SCOPED_TRACE(item.key);
        const std::string csv = ExportCsv(table, item);
        for (const char c : csv) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\r' && c != '\n');
        EXPECT_EQ(csv.find("\r\n\r\n"), std::string::npos);
        for (const auto& row : ParseCsv(csv))
            for (const std::string& cell : row) {
                for (const std::string& name : names) {
                    if (name.back() == '\n') continue;
                    // A guarded name, or no cell that is the name bare or converted.
                    EXPECT_NE(cell, name) << cell;
                }
                EXPECT_NE(cell, "A\x1b[1mB");
            }
        const std::string html = ExportHtml(table, {item});
        EXPECT_EQ(html.find('\x1b'), std::string::npos);
    }
    const auto count = [&](const std::string& what, const std::string& cell) {
        const auto rows = ParseCsv(ExportCsv(table, ExportItems(table, what)[0]));
        std::size_t n = 0;
        for (const auto& row : rows) n += static_cast<std::size_t>(std::count(row.begin(), row.end(), cell));
        return n;
    };
    EXPECT_EQ(count("place-curve", "'12.10."), 1u);  // a column title
    EXPECT_EQ(count("place-curve", "'Mär 3"), 1u);
    EXPECT_EQ(count("cross-table", "'Mär 3"), 1u);  // the row's name, apart from its number
    EXPECT_EQ(count("standings", "A [1mB"), 1u);
    EXPECT_EQ(count("qualification", "'+1"), 1u);  // neither "1" nor bare
}

TEST(ExportCsv, DecimalsTakeACommaAndChartsGiveTheirPoints) {
    LeagueTable table = Season();
    const auto general = ParseCsv(ExportCsv(table, ExportItems(table, "general")[0]));
    ASSERT_GT(general.size(), 2u);
    EXPECT_EQ(general[0], (std::vector<std::string>{"Angabe", "Wert"}));
    for (const auto& row : general)
        EXPECT_EQ(row[1].find('.'), std::string::npos) << row[0] << ": " << row[1];

    const auto goals = ParseCsv(ExportCsv(table, ExportItems(table, "goal-chart")[0]));
    ASSERT_EQ(goals.size(), 91u);
    EXPECT_EQ(goals[0], (std::vector<std::string>{"Minute", "Tore"}));
    EXPECT_EQ(goals[90][0], "90");
}

// The remaining games: one row per team and game with the opponent and where
// it is played, the team's figures in number columns, names kept text.
TEST(ExportCsv, RemainingGamesGiveOneRowPerTeamAndOpponent) {
    const LeagueTable table = Season();
    const auto rows = ParseCsv(ExportCsv(table, ExportItems(table, "remaining:Team 1:-5")[0]));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Mannschaft", "Pluspunkte", "Minuspunkte", "Tore",
                                                 "Gegentore", "Gegner", "Spielort"}));
    std::map<std::string, std::set<std::pair<std::string, std::string>>> games;  // team: opponent, venue
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        ASSERT_EQ(row.size(), 7u);
        for (std::size_t c = 1; c <= 4; ++c) EXPECT_TRUE(ReadsAsNumber(row[c])) << row[c];
        EXPECT_TRUE(row[6] == "Heim" || row[6] == "Auswärts") << row[6];
        EXPECT_NE(row[5], row[0]);
        EXPECT_TRUE(games[row[0]].insert({row[5], row[6]}).second) << row[0] << " " << row[5] << " twice";
    }
    ASSERT_EQ(games.size(), 2u);
    // Every other team twice in a season, less the games played.
    for (const TeamEntry& team : table.teams) {
        if (team.name != "Team 1" && team.name != "-5") continue;
        std::set<std::pair<int, int>> played;  // a meeting played twice is gone once
        for (int d = 1; d <= kMaxDays; ++d)
            for (const MatchEntry& e : table.day(d))
                if (e.hasResult() && (e.homeTeam == team.id || e.guestTeam == team.id))
                    played.insert({e.homeTeam, e.guestTeam});
        EXPECT_EQ(games[CsvField(team.name, true)].size(), 2 * (table.teams.size() - 1) - played.size())
            << team.name;
    }
    EXPECT_TRUE(games["Team 1"].count({"'-5", "Heim"}) + games["Team 1"].count({"'-5", "Auswärts"}) > 0);
}

TEST(ExportHtml, ScorersShareRanksAndACutListSaysHowManyMoreShareTheLast) {
    const LeagueTable table = Season();  // six of every 30 players have 4 goals
    const ExportItem item = ExportItems(table, "scorers")[0];
    ASSERT_EQ(item.table.rows.size(), 20u);
    for (const auto& row : item.table.rows) EXPECT_EQ(row[0], "1");
    EXPECT_EQ(item.table.note, "… und 88 weitere Spieler mit 4 Toren.");
    const std::string html = ExportHtml(table, {item});
    EXPECT_NE(html.find("… und 88 weitere Spieler mit 4 Toren."), std::string::npos);
}

TEST(ExportHtml, NamesLeftFiguresRightZonesWithALegendAndAPhoneLayout) {
    LeagueTable table = Season();
    const std::string html = ExportHtml(table, ExportItems(table, "standings,goal-chart,place-curve:Team 1"));
    EXPECT_NE(html.find("<td class=\"txt\">Team 1</td>"), std::string::npos);
    EXPECT_NE(html.find("<td class=\"num\">-3</td>"), std::string::npos);  // goal difference
    EXPECT_NE(html.find("<th class=\"num opt\" scope=\"col\"><abbr title=\"Heimspiele\">Heim</abbr></th>"),
              std::string::npos);
    EXPECT_NE(html.find("tr class=\"z1\""), std::string::npos);  // the champion
    EXPECT_NE(html.find("tr class=\"z3\""), std::string::npos);  // relegated
    EXPECT_NE(html.find("<li><span class=\"l3\"></span>Absteiger</li>"), std::string::npos);
    EXPECT_NE(html.find("@media print"), std::string::npos);
    EXPECT_NE(html.find("@media screen and (max-width:40em)"), std::string::npos);
    EXPECT_NE(html.find("font-variant-numeric:tabular-nums"), std::string::npos);
    EXPECT_EQ(html.find("<svg", html.find("<svg") + 1) != std::string::npos, true);  // two charts
    EXPECT_NE(html.find("<polyline"), std::string::npos);
}

TEST(ExportHtml, ChartCoordinatesRoundLikeTheStandardFormatter) {
    // 263.25 and 229.75 lie exactly on a half tenth: rounded to even.
    ExportItem item = ExportItems(Season(), "goal-chart")[0];
    item.chart.xMax = 2;
    item.chart.yMax = 16;
    item.chart.series = {{{1, 1}, {2, 3}}};
    const std::string html = ExportHtml(Season(), {item});
    EXPECT_NE(html.find("points=\"64.0,280.0 344.0,263.2 624.0,229.8\""), std::string::npos);
}

// Tag names in order: a small check that the page nests as written.
bool Balanced(const std::string& html, std::string& problem) {
    static const std::set<std::string> empty{"meta", "br", "line", "rect", "path", "!DOCTYPE"};
    std::vector<std::string> open;
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        const std::size_t end = html.find('>', at);
        if (end == std::string::npos) return problem = "unclosed <", false;
        std::string tag = html.substr(at + 1, end - at - 1);
        const bool closing = !tag.empty() && tag[0] == '/';
        const bool selfClosed = !tag.empty() && tag.back() == '/';
        if (closing) tag.erase(0, 1);
        tag = tag.substr(0, tag.find_first_of(" \n/"));
        if (selfClosed || empty.count(tag)) continue;
        if (!closing) {
            open.push_back(tag);
        } else if (open.empty() || open.back() != tag) {
            return problem = "</" + tag + "> closes " + (open.empty() ? "nothing" : open.back()), false;
        } else {
            open.pop_back();
        }
        if (tag == "style" && !closing) at = html.find("</style>", at) - 1;
    }
    if (!open.empty()) return problem = open.back() + " left open", false;
    return true;
}

TEST(ExportSite, EveryPageNestsAndEveryLinkLeadsToAWrittenPage) {
    const LeagueTable table = Season();
    const auto site = ExportSite(table, ExportItems(table, "all"));
    std::map<std::string, std::string> pages(site.begin(), site.end());
    ASSERT_EQ(pages.size(), site.size());  // no page written twice
    for (const char* expected : {"index.html", "spieltag-1.html", "spieltag-3.html", "scorers.html",
                                 "cross-table.html", "place-curve.html", "goal-chart.html"})
        EXPECT_TRUE(pages.count(expected)) << expected;
    for (const auto& [name, html] : pages) {
        SCOPED_TRACE(name);
        std::string problem;
        EXPECT_TRUE(Balanced(html, problem)) << problem;
        for (const char* outside : {"<script", "src=", "<link", "url(", "href=\"http"})
            EXPECT_EQ(html.find(outside), std::string::npos) << outside;
        for (std::size_t at = html.find("href=\""); at != std::string::npos;
             at = html.find("href=\"", at + 1)) {
            const std::string target = html.substr(at + 6, html.find('"', at + 6) - at - 6);
            EXPECT_TRUE(pages.count(target)) << target;
        }
    }
    EXPECT_NE(pages["index.html"].find("<h2>3. Spieltag</h2>"), std::string::npos);  // the latest day
    EXPECT_NE(pages["index.html"].find("<h2>Tabelle</h2>"), std::string::npos);
}

// The day pages are made one after the other in the same storage: each must
// read as its day's entries do alone, also when a later day has fewer rows.
TEST(ExportSite, EachDayPageShowsWhatItsDayEntriesShowAlone) {
    LeagueTable table = Season();
    table.day(2).resize(4);                               // fewer pairings and scorers than day 1
    for (MatchEntry& m : table.day(3)) m.scorer.fill(0);  // no scorers at all
    table.day(3)[0].homeGoals = table.day(3)[0].guestGoals = -1;
    const auto site = ExportSite(table, ExportItems(table, "all"));
    std::map<std::string, std::string> pages(site.begin(), site.end());
    for (int d = 1; d <= 3; ++d) {
        const std::string& page = pages["spieltag-" + std::to_string(d) + ".html"];
        const std::string day = std::to_string(d);
        std::size_t last = 0;
        for (const ExportItem& item :
             ExportItems(table, "matchday:" + day + ",scorers-day:" + day + ",standings-after:" + day)) {
            SCOPED_TRACE(item.key);
            const std::string alone = ExportHtml(table, {item});
            const std::size_t from = alone.find("<section"), to = alone.find("</section>");
            const std::size_t at = page.find(alone.substr(from, to - from));
            ASSERT_NE(at, std::string::npos);
            EXPECT_GT(at, last);
            last = at;
        }
    }
}

}  // namespace
}  // namespace rzk::test
