// SPDX-License-Identifier: GPL-3.0-or-later
// What is exported: every view by name, only what a reader should see, CSV a
// spreadsheet takes as numbers and never as formulas, HTML pages and a site
// whose links all lead somewhere.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/data/SeasonFixtures.h"
#include "core/views/CsvReader.h"
#include "core/data/Lookups.h"
#include "core/scorers/ScorerLists.h"
#include "core/season/SeasonAnalysis.h"
#include "core/views/Export.h"
#include "core/views/StandingsText.h"

namespace rzk::test {
namespace {

// Checks the export from the entry names to the finished text. ExportItems turns names such as
// "standings,scorers" into items, which ExportCsv, ExportHtml and ExportSite then render; CSV is
// read back with ParseCsv, while HTML is mostly searched for exact fragments. Many tests share
// this season of 18 teams and three days, whose league name holds markup characters and whose
// fifth team is called "-5". Expected counts and places below follow from it, so changing it moves
// many of them.
LeagueTable Season() {
    LeagueTable t = MakeSeason(18, 3, 9, 30);
    t.header.tableName = "Kreisliga <A> & \"B\"";
    t.teams[4].name = "-5";
    return t;
}

TEST(ExportEscape, TextsAreEscapedForHtmlAndCsvCellsNeverRunAsFormulas) {
    struct Case {
        // The same text has two expected forms. Control characters become a blank in both, but CSV
        // also trims the ends, so "\x1b[31mRot\x7f" keeps its blanks in HTML and loses them in
        // CSV.
        std::string text, html, csv;
        // Says that the cell holds a name. Then "-5" gets an apostrophe to stay text, while "-3"
        // without the flag remains a figure. Formulas such as "=1+2" get the apostrophe even
        // without it.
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
    // Point and comma change roles and leading blanks go. Four digits stay ungrouped, so 2026
    // still reads as a year, and text that is no plain number, such as "1e3", comes back
    // unchanged.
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
        // One entry must give exactly one item, since items[0] is used below.
        ASSERT_EQ(items.size(), 1u);
        const std::string html = ExportHtml(table, items);
        for (const char* control : {"-----", "Linke Gruppe", "Rechte Gruppe", ">ja<", ">nein<", "Spalte "})
            EXPECT_EQ(html.find(control), std::string::npos) << control;
        const auto rows = ParseCsv(ExportCsv(table, items[0]));
        ASSERT_FALSE(rows.empty());
        for (const auto& row : rows) {
            // Rows are as wide as the heading row, or figures would slide under the wrong title.
            EXPECT_EQ(row.size(), rows[0].size());
            for (const std::string& cell : row) {
                // Fails only if the part before the first colon is a number, as in "3:1". A cell
                // whose text before the colon is no number may keep it.
                EXPECT_EQ(
                    cell.find(':') != std::string::npos && ReadsAsNumber(cell.substr(0, cell.find(':'))),
                    false)
                    << cell;  // no "a:b" cell
                // front() and back() are undefined on an empty string, so empty cells are left
                // out.
                if (!cell.empty()) {
                    EXPECT_NE(cell.front(), ' ') << cell;
                    EXPECT_NE(cell.back(), ' ') << cell;
                }
            }
        }
    }
    // "all" covers fewer items than the sixteen entries listed above, so a view added to it
    // changes this count.
    EXPECT_EQ(ExportItems(table, "all").size(), 11u);
}

TEST(ExportItems, WrongEntriesAreUsageErrorsOrRefusedViews) {
    const LeagueTable table = Season();
    // These entries are wrong in form: an unknown name, too few or too many arguments, or nothing
    // between the separators. They fail whatever the season holds.
    for (const char* usage :
         {"tore", "matchday", "standings:3", "remaining:Team 1", "scorers-match:1", ",", "matchday:"})
        EXPECT_THROW(ExportItems(table, usage), ExportUsageError) << usage;
    // These are well formed but ask for something this season does not have, such as day 9 of
    // three, a tenth pairing or an unknown team. That is a different exception, so a caller can
    // tell the two apart.
    for (const char* refused :
         {"matchday:9", "scorers-match:1:10", "remaining:Team 1:Niemand", "place-curve:Niemand"})
        EXPECT_THROW(ExportItems(table, refused), ViewRefused) << refused;
}

TEST(ExportCsv, StandingsGiveEveryFigureItsOwnNumberColumn) {
    const LeagueTable table = Season();
    const auto rows = ParseCsv(ExportCsv(table, ExportItems(table, "standings")[0]));
    // One heading row and 18 teams. Row r is therefore the team in place r.
    ASSERT_EQ(rows.size(), 19u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Platz", "Mannschaft", "Absolvierte Spiele", "Heimspiele",
                                                 "Auswärtsspiele", "Siege", "Unentschieden", "Niederlagen",
                                                 "Tore", "Gegentore", "Tordifferenz", "Pluspunkte",
                                                 "Minuspunkte", "Tendenz"}));
    // Team 1: 3 goals for, 6 against, 2:2 points; the team "-5" stays a name.
    EXPECT_EQ(rows[1][8], "3");
    EXPECT_EQ(rows[1][9], "6");
    // 3 goals minus 6. The minus sign must not bring the apostrophe that the name "-5" gets, or
    // the column would no longer be numeric.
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
    // Eight teams for the eight names below, so no harmless name is left in the table.
    LeagueTable table = MakeSeason(8, 3, 4, 0);
    const std::vector<std::string> names{"+1", "-5", "1e3", "1.5", "12.10.", "Mär 3", "3:1", "A\x1b[1mB\r\n"};
    for (std::size_t i = 0; i < names.size(); ++i) table.teams[i].name = names[i];
    table.header.promoted = 1;
    table.header.relegated = 1;
    table.header.leaderTitle = 1;
    for (const ExportItem& item : ExportItems(table, "all")) {
        SCOPED_TRACE(item.key);
        const std::string csv = ExportCsv(table, item);
        // The cast matters where char is signed: the bytes of an umlaut would be negative there
        // and count as control characters.
        for (const char c : csv) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\r' && c != '\n');
        // Two line ends in a row would mean an empty row in the file.
        EXPECT_EQ(csv.find("\r\n\r\n"), std::string::npos);
        for (const auto& row : ParseCsv(csv))
            for (const std::string& cell : row) {
                for (const std::string& name : names) {
                    // The name ending in a line break can't appear in a cell as stored, since its
                    // control characters are replaced. It is checked apart from the others.
                    if (name.back() == '\n') continue;
                    // A guarded name, or no cell that is the name bare or converted.
                    EXPECT_NE(cell, name) << cell;
                }
                EXPECT_NE(cell, "A\x1b[1mB");
            }
        const std::string html = ExportHtml(table, {item});
        EXPECT_EQ(html.find('\x1b'), std::string::npos);
    }
    // Counts the cells of one view that equal the text exactly, so a name that is merely part of a
    // longer cell does not count.
    const auto count = [&](const std::string& what, const std::string& cell) {
        const auto rows = ParseCsv(ExportCsv(table, ExportItems(table, what)[0]));
        std::size_t n = 0;
        for (const auto& row : rows) n += static_cast<std::size_t>(std::count(row.begin(), row.end(), cell));
        return n;
    };
    EXPECT_EQ(count("place-curve", "'12.10."), 1u);  // a column title
    EXPECT_EQ(count("place-curve", "'Mär 3"), 1u);
    EXPECT_EQ(count("cross-table", "'Mär 3"), 1u);  // the row's name, apart from its number
    // The escape character turned into a blank and the line break at the end was trimmed away.
    EXPECT_EQ(count("standings", "A [1mB"), 1u);
    EXPECT_EQ(count("qualification", "'+1"), 1u);  // neither "1" nor bare
}

TEST(ExportCsv, DecimalsTakeACommaAndChartsGiveTheirPoints) {
    LeagueTable table = Season();
    const auto general = ParseCsv(ExportCsv(table, ExportItems(table, "general")[0]));
    ASSERT_GT(general.size(), 2u);
    EXPECT_EQ(general[0], (std::vector<std::string>{"Angabe", "Wert"}));
    for (const auto& row : general) {  // figures; a record game's text keeps its grouped spectators
        // Rows with a dash between two team names are record games and may hold a figure like
        // 37.500. In other values a point would be an unconverted decimal or a grouping that keeps
        // the cell from being a number.
        if (row[1].find(" – ") == std::string::npos) {
            EXPECT_EQ(row[1].find('.'), std::string::npos) << row[0] << ": " << row[1];
        }
    }

    const auto goals = ParseCsv(ExportCsv(table, ExportItems(table, "goal-chart")[0]));
    // A heading row and one row for each of 90 minutes, so row 90 is minute 90.
    ASSERT_EQ(goals.size(), 91u);
    EXPECT_EQ(goals[0], (std::vector<std::string>{"Minute", "Tore"}));
    EXPECT_EQ(goals[90][0], "90");
}

// The remaining games: one row per team and game with the opponent and where
// it is played, the team's figures in number columns, names kept text.
TEST(ExportCsv, RemainingGamesGiveOneRowPerTeamAndOpponent) {
    const LeagueTable table = Season();
    // The entry takes the team name as stored, "-5", although the CSV cells show it as "'-5".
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
        // insert reports false when this opponent and venue are already in the set. The same
        // opponent may therefore come up twice for a team, but only once at home and once away.
        EXPECT_TRUE(games[row[0]].insert({row[5], row[6]}).second) << row[0] << " " << row[5] << " twice";
    }
    ASSERT_EQ(games.size(), 2u);
    // Every other team twice in a season, less the games played.
    for (const TeamEntry& team : table.teams) {
        if (team.name != "Team 1" && team.name != "-5") continue;
        std::set<std::pair<int, int>> played;  // a meeting played twice is gone once
        // Runs over all possible days, not only the three played. Empty days add nothing.
        for (int d = 1; d <= kMaxDays; ++d)
            for (const MatchEntry& e : table.day(d))
                if (e.hasResult() && (e.homeTeam == team.id || e.guestTeam == team.id))
                    played.insert({e.homeTeam, e.guestTeam});
        // 18 teams make 2 * 17 = 34 games for each, less the distinct meetings already played. The
        // map is keyed by the CSV spelling, hence CsvField for the lookup.
        EXPECT_EQ(games[CsvField(team.name, true)].size(), 2 * (table.teams.size() - 1) - played.size())
            << team.name;
    }
    // Either venue will do, because one of the two meetings may already have been played. What
    // counts is that the guarded name also appears in the opponent column.
    EXPECT_TRUE(games["Team 1"].count({"'-5", "Heim"}) + games["Team 1"].count({"'-5", "Auswärts"}) > 0);
}

TEST(ExportHtml, ScorersShareRanksAndACutListSaysHowManyMoreShareTheLast) {
    const LeagueTable table = Season();  // six of every 30 players have 4 goals
    const ExportItem item = ExportItems(table, "scorers")[0];
    ASSERT_EQ(item.table.rows.size(), 20u);
    // All twenty are level on goals and share the first rank, instead of being numbered 1 to 20.
    for (const auto& row : item.table.rows) EXPECT_EQ(row[0], "1");
    // 18 teams with six such players each make 108, and the list shows 20, which leaves 88.
    EXPECT_EQ(item.table.note, "… und 88 weitere Spieler mit 4 Toren.");
    const std::string html = ExportHtml(table, {item});
    EXPECT_NE(html.find("… und 88 weitere Spieler mit 4 Toren."), std::string::npos);
}

TEST(ExportHtml, NamesLeftFiguresRightZonesWithALegendAndAPhoneLayout) {
    LeagueTable table = Season();
    // A comma separates entries, and the three items land on one page. Table and charts can then
    // be checked in the same text.
    const std::string html = ExportHtml(table, ExportItems(table, "standings,goal-chart,place-curve:Team 1"));
    EXPECT_NE(html.find("<td class=\"txt\">Team 1</td>"), std::string::npos);
    EXPECT_NE(html.find("<td class=\"num\">-3</td>"), std::string::npos);  // goal difference
    EXPECT_NE(html.find("<th class=\"num opt\" scope=\"col\"><abbr title=\"Heimspiele\">Heim</abbr></th>"),
              std::string::npos);
    EXPECT_NE(html.find("tr class=\"z1\""), std::string::npos);  // the champion
    EXPECT_NE(html.find("tr class=\"z3\""), std::string::npos);  // relegated
    EXPECT_NE(html.find("<li><span class=\"l3\" aria-hidden=\"true\"></span>Ab: Absteiger</li>"),
              std::string::npos);
    EXPECT_NE(html.find("@media print"), std::string::npos);
    EXPECT_NE(html.find("@media screen and (max-width:40em)"), std::string::npos);
    EXPECT_NE(html.find("font-variant-numeric:tabular-nums"), std::string::npos);
    // Looks for a second chart after the start of the first. If there were no chart at all, npos +
    // 1 wraps to 0 and the search again finds nothing, so the check still fails as it should.
    EXPECT_EQ(html.find("<svg", html.find("<svg") + 1) != std::string::npos, true);  // two charts
    EXPECT_NE(html.find("<polyline"), std::string::npos);
}

TEST(ExportHtml, ChartCoordinatesRoundLikeTheStandardFormatter) {
    // 246.75 and 180.25 lie exactly on a half tenth: rounded to even.
    ExportItem item = ExportItems(Season(), "goal-chart")[0];
    item.chart.xMax = 2;
    item.chart.yMax = 8;
    // One curve of two points, yet three are expected below: the line starts at the origin
    // 57.0,280.0. The plot is 567 wide and 266 high, so the first point lies at 57 + 567 / 2 =
    // 340.5 and 280 - 266 / 8 = 246.75.
    item.chart.series = {{{1, 1}, {2, 3}}};
    const std::string html = ExportHtml(Season(), {item});
    // 246.75 goes up to 246.8 and 180.25 down to 180.2. Rounding halves upwards would give 180.3
    // for the second.
    EXPECT_NE(html.find("points=\"57.0,280.0 340.5,246.8 624.0,180.2\""), std::string::npos);
}

// Tag names in order: a small check that the page nests as written.
bool Balanced(const std::string& html, std::string& problem) {
    // These have no end tag. Left on the stack, they would make the next closing tag look wrong.
    static const std::set<std::string> empty{"meta", "br", "line", "rect", "path", "circle", "!DOCTYPE"};
    std::vector<std::string> open;
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        const std::size_t end = html.find('>', at);
        // The comma operator stores the message first and then returns false.
        if (end == std::string::npos) return problem = "unclosed <", false;
        std::string tag = html.substr(at + 1, end - at - 1);
        const bool closing = !tag.empty() && tag[0] == '/';
        const bool selfClosed = !tag.empty() && tag.back() == '/';
        if (closing) tag.erase(0, 1);
        // Cuts off attributes and a closing slash, so "a href=..." becomes "a" and "br/" becomes
        // "br". With none of these characters the whole tag is kept.
        tag = tag.substr(0, tag.find_first_of(" \n/"));
        if (selfClosed || empty.count(tag)) continue;
        if (!closing) {
            open.push_back(tag);
        } else if (open.empty() || open.back() != tag) {
            // A closing tag must match the one opened last. Overlapping tags fail here even if
            // each has its partner.
            return problem = "</" + tag + "> closes " + (open.empty() ? "nothing" : open.back()), false;
        } else {
            open.pop_back();
        }
        // Skips the style sheet. The position is one before "</style>", so the loop's search from
        // at + 1 lands on that tag and closes the element in the usual way.
        if (tag == "style" && !closing) at = html.find("</style>", at) - 1;
    }
    // Only the innermost open tag is named, though more may be left on the stack.
    if (!open.empty()) return problem = open.back() + " left open", false;
    return true;
}

// Season() with a fourth day planned, not played: eight pairings, so two
// teams rest, two of them with a kick-off.
LeagueTable SeasonWithComingDay() {
    LeagueTable t = Season();
    for (int j = 0; j < 8; ++j) {
        MatchEntry m;
        // j = 0 gives Team 2 at home to Team 1 and j = 7 gives Team 16 at home to Team 15, which
        // leaves 17 and 18 without a game.
        m.homeTeam = static_cast<std::int16_t>(2 * j + 2);
        m.guestTeam = static_cast<std::int16_t>(2 * j + 1);
        t.day(4).push_back(m);
    }
    t.day(4)[0].kickoff = {2026, 8, 22, 15, 30};
    // A date whose hour is -1: the day is known, the time is not.
    t.day(4)[1].kickoff = {2026, 8, 23, -1, 0};
    return t;
}

TEST(ExportSite, EveryPageNestsAndEveryLinkLeadsToAWrittenPage) {
    const LeagueTable table = SeasonWithComingDay();
    const auto site = ExportSite(table, ExportItems(table, "all"));
    std::map<std::string, std::string> pages(site.begin(), site.end());
    // The map keeps one page per name, so a name written twice would make it smaller than the
    // list.
    ASSERT_EQ(pages.size(), site.size());  // no page written twice
    for (const char* expected : {"index.html", "spieltag-1.html", "spieltag-3.html", "spieltag-4.html",
                                 "team-1.html", "team-18.html", "team-2.ics", "spielplan.ics", "scorers.html",
                                 "cross-table.html", "place-curve.html", "goal-chart.html"})
        EXPECT_TRUE(pages.count(expected)) << expected;
    for (const auto& [name, html] : pages) {
        SCOPED_TRACE(name);
        if (name.ends_with(".ics")) continue;  // calendars, no pages
        std::string problem;
        EXPECT_TRUE(Balanced(html, problem)) << problem;
        // Each of these would load something or lead away from the site. The pages must work from
        // a folder without a network.
        for (const char* outside : {"<script", "src=", "<link", "url(", "href=\"http"})
            EXPECT_EQ(html.find(outside), std::string::npos) << outside;
        for (std::size_t at = html.find("href=\""); at != std::string::npos;
             at = html.find("href=\"", at + 1)) {
            // href=" has six characters, so the target begins at at + 6 and runs to the next
            // quote.
            const std::string target = html.substr(at + 6, html.find('"', at + 6) - at - 6);
            // A target with # must be an id on the same page. Other targets must be the name of a
            // file in the site.
            if (target.front() == '#')
                EXPECT_NE(html.find("id=\"" + target.substr(1) + "\""), std::string::npos) << target;
            else
                EXPECT_TRUE(pages.count(target)) << target;
        }
    }
    // Looking up a page with [] adds an empty one if the name is unknown, so a page that was not
    // written fails the search rather than throwing.
    EXPECT_NE(pages["index.html"].find("<h2>3. Spieltag</h2>"), std::string::npos);  // the latest day
    EXPECT_NE(pages["index.html"].find("<h2>Nächster Spieltag: 4. Spieltag</h2>"), std::string::npos);
    EXPECT_NE(pages["index.html"].find("<h2>Tabelle</h2>"), std::string::npos);
}

// The coming day: pairings, kick-offs, the resting teams; a team's page: its
// games with dates and places, its scorers, its calendar. Tips only when asked.
TEST(ExportSite, ComingDaysTeamPagesAndNoTipsUnlessAsked) {
    const LeagueTable table = SeasonWithComingDay();
    // Only the standings are asked for, yet the day pages, team pages and calendars checked below
    // belong to the site regardless.
    const auto site = ExportSite(table, ExportItems(table, "standings"));
    std::map<std::string, std::string> pages(site.begin(), site.end());
    const std::string& coming = pages["spieltag-4.html"];
    EXPECT_NE(coming.find("Sa 22.8.2026 15:30"), std::string::npos);
    EXPECT_NE(coming.find("Spielfrei: Team 17, Team 18"), std::string::npos);
    // A day that has not been played gets no result column.
    EXPECT_EQ(coming.find("Ergebnis"), std::string::npos);
    for (const auto& [name, page] : pages) EXPECT_EQ(page.find(">Tipp<"), std::string::npos) << name;
    const auto tipped = ExportSite(table, ExportItems(table, "standings"), true);
    std::map<std::string, std::string> tippedPages(tipped.begin(), tipped.end());
    EXPECT_NE(tippedPages["spieltag-1.html"].find(">Tipp<"), std::string::npos);
    // Even when tips are asked for, the coming day shows no such column.
    EXPECT_EQ(tippedPages["spieltag-4.html"].find(">Tipp<"), std::string::npos);

    // Stays valid although lookups with [] below may insert into the map, because a std::map does
    // not move its elements.
    const std::string& team2 = pages["team-2.html"];
    EXPECT_NE(team2.find("<a href=\"team-2.ics\">Team 2</a>"), std::string::npos);
    EXPECT_NE(team2.find("<a href=\"spielplan.ics\">ganze Saison</a>"), std::string::npos);
    // Team 5 plays on day 4 in a pairing without a kick-off. count is used here because it does
    // not insert the name it looks for.
    EXPECT_EQ(pages.count("team-5.ics"), 0u) << "no kick-off, no calendar";
    EXPECT_EQ(pages["team-5.html"].find("team-5.ics"), std::string::npos);

    const std::vector<std::vector<int>> places = PlacesByDay(table, 3);
    const std::vector<ExportItem> items = TeamPageItems(table, 2, places);
    ASSERT_EQ(items.size(), 2u);
    const auto& rows = items[0].table.rows;
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        const int day = std::stoi(row[0]);
        // The last column is the team's place after that day. The outer index is the day less one
        // and the inner one the team id, here 2. Day 4 has no results yet, so its cell stays
        // empty.
        EXPECT_EQ(row[5], day <= 3 ? std::to_string(places[static_cast<std::size_t>(day - 1)][2]) : "")
            << day;
    }
    EXPECT_EQ(rows.back(), (std::vector<std::string>{"4", "Sa 22.8.2026 15:30", "Team 2", "Team 1", "", ""}));
    // With a kick-off column the home team would stand at index 2, as in the row checked above.
    EXPECT_EQ(TeamPageItems(table, 5, places)[0].table.columns[1].title, "Heimmannschaft")
        << "no kick-off column for a team without kick-offs";
    EXPECT_EQ(items[1].title, "Torschützen");
    EXPECT_EQ(items[1].table.rows.front()[2], "Spieler 4");  // four goals, the most
}

// The day pages are made one after the other in the same storage: each must
// read as its day's entries do alone, also when a later day has fewer rows.
TEST(ExportSite, EachDayPageShowsWhatItsDayEntriesShowAlone) {
    LeagueTable table = Season();
    // Day 2 now gives shorter tables than day 1 and day 3 an empty scorers list. Rows left over
    // from an earlier day would therefore show up on a later page.
    table.day(2).resize(4);                               // fewer pairings and scorers than day 1
    for (MatchEntry& m : table.day(3)) m.scorer.fill(0);  // no scorers at all
    table.day(3)[0].homeGoals = table.day(3)[0].guestGoals = -1;
    const auto site = ExportSite(table, ExportItems(table, "all"), true);
    std::map<std::string, std::string> pages(site.begin(), site.end());
    for (int d = 1; d <= 3; ++d) {
        const std::string& page = pages["spieltag-" + std::to_string(d) + ".html"];
        const std::string day = std::to_string(d);
        // Position of the section found last. It must keep growing, which fixes the order on the
        // page: results, scorers, then standings.
        std::size_t last = 0;
        for (const ExportItem& item :
             ExportItems(table, "matchday:" + day + ",scorers-day:" + day + ",standings-after:" + day)) {
            SCOPED_TRACE(item.key);
            const std::string alone = ExportHtml(table, {item});
            // Only the section itself is compared, without the page frame around it, since heading
            // and navigation differ between the two pages.
            const std::size_t from = alone.find("<section"), to = alone.find("</section>");
            const std::size_t at = page.find(alone.substr(from, to - from));
            // Must stop the test: npos is the largest value there is and would pass the order
            // check that follows.
            ASSERT_NE(at, std::string::npos);
            EXPECT_GT(at, last);
            last = at;
        }
    }
}

TEST(ExportScorers, ADayListsEveryScorerWhereTheDialogStopsAtTwenty) {
    const LeagueTable table = MakeSeason(40, 1, 20, 30);
    // A limit of 1000 is far above what one day can bring here, so this is the full count.
    const std::size_t all = MatchDayRankingRows(table, 1, 1000).size();
    // With twenty scorers or fewer, a cut list and a full one would look the same.
    ASSERT_GT(all, 20u);
    const ExportItem item = ExportItems(table, "scorers-day:1")[0];
    EXPECT_EQ(item.table.rows.size(), all);
    EXPECT_EQ(ParseCsv(ExportCsv(table, item)).size(), all + 1);
    const std::string& last = item.table.rows.back()[2];
    // The last name is the one a shortened list would lose first.
    EXPECT_NE(ExportHtml(table, {item}).find(">" + last + "<"), std::string::npos) << last;
    EXPECT_EQ(MatchDayRankingRows(table, 1).size(), 20u);  // the dialog's list
}

// Zones by colour that differs in lightness, and by a text mark in every mode.
TEST(ExportHtml, ZonesCarryTextMarksAndRelegationIsRedInEveryMode) {
    // 0 makes the leader champion and 1 makes him promoted. The second zone appears only with 0,
    // while relegation keeps the same class and mark in both.
    for (const int title : {0, 1}) {
        SCOPED_TRACE(title);
        LeagueTable table = Season();
        table.header.leaderTitle = static_cast<std::uint8_t>(title);
        table.header.promoted = 2;
        const ExportItem item = ExportItems(table, "standings")[0];
        const std::string html = ExportHtml(table, {item});
        EXPECT_EQ(item.legendZones.back().colour, ZoneColour::Bottom);
        EXPECT_NE(html.find("<tr class=\"z3\"><td class=\"zone\"><abbr title=\"Absteiger\">Ab</abbr></td>"),
                  std::string::npos);
        EXPECT_NE(html.find("<span class=\"l3\" aria-hidden=\"true\"></span>Ab: Absteiger"),
                  std::string::npos);
        const std::string top =
            title == 0 ? "<abbr title=\"Meister\">M</abbr>" : "<abbr title=\"Aufsteiger\">Auf</abbr>";
        EXPECT_NE(html.find("<tr class=\"z1\"><td class=\"zone\">" + top), std::string::npos);
        EXPECT_EQ(html.find("tr class=\"z2\"") != std::string::npos,
                  title == 0);  // UEFA only with a champion
    }
    for (std::size_t a = 0; a < kZonePaint.size(); ++a)
        for (std::size_t b = a + 1; b < kZonePaint.size(); ++b) {
            const double la = RelativeLuminance(kZonePaint[a].bar), lb = RelativeLuminance(kZonePaint[b].bar);
            // The usual contrast ratio, lighter over darker with 0.05 added to each luminance.
            // Dividing the larger by the smaller makes the order of the pair irrelevant. At 1.5 or
            // more, two zones still differ when printed in grey.
            EXPECT_GE((std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05), 1.5) << a << " " << b;
        }
    EXPECT_EQ(HexColour(0x1b5e20), "#1b5e20");
}

TEST(ExportItems, PublicPagesShowNoProgramInternals) {
    LeagueTable table = Season();
    table.day(2)[0].spectators = 37500;
    table.day(1)[0].spectators = 10001;
    table.day(1)[1].spectators = 10000;
    const ExportItem home = ExportItems(table, "home-table")[0];
    const ExportItem away = ExportItems(table, "away-table")[0];
    std::vector<std::string> homeTitles, awayTitles;
    for (const ExportColumn& c : home.table.columns)
        homeTitles.push_back(c.shortTitle.empty() ? c.title : c.shortTitle);
    for (const ExportColumn& c : away.table.columns)
        awayTitles.push_back(c.shortTitle.empty() ? c.title : c.shortTitle);
    EXPECT_EQ(std::count(homeTitles.begin(), homeTitles.end(), "Ausw."), 0);
    EXPECT_EQ(std::count(homeTitles.begin(), homeTitles.end(), "Tend."), 0);
    EXPECT_EQ(std::count(awayTitles.begin(), awayTitles.end(), "Heim"), 0);
    EXPECT_EQ(std::count(awayTitles.begin(), awayTitles.end(), "Tend."), 0);
    EXPECT_EQ(home.table.rows[0].size(), home.table.columns.size());

    const ExportItem general = ExportItems(table, "general")[0];
    std::map<std::string, std::string> figures(general.figures.begin(), general.figures.end());
    // Building the map drops repeated labels, so equal sizes mean that no label came up twice.
    EXPECT_EQ(figures.size(), general.figures.size());  // one row each
    for (const auto& [label, value] : general.figures) {
        EXPECT_EQ(label.find("Heimmannschaft"), std::string::npos) << label;
        EXPECT_EQ(label.find("Gastmannschaft"), std::string::npos) << label;
        EXPECT_EQ(label.find("(Tore)"), std::string::npos) << label;
    }
    EXPECT_EQ(figures["Höchste Zuschauerzahl"], TeamNameById(table.teams, table.day(2)[0].homeTeam) + " – " +
                                                    TeamNameById(table.teams, table.day(2)[0].guestTeam) +
                                                    " 37.500");
    long long sum = 0, games = 0;
    for (int d = 1; d <= 3; ++d)
        for (const MatchEntry& m : table.day(d)) sum += m.spectators, ++games;
    // Adding half the number of games before the integer division rounds to the nearest whole
    // number. With 27 games, 13 is added to the sum.
    EXPECT_EQ(figures["Zuschauer pro Spiel"], std::to_string((sum + games / 2) / games));  // whole
    EXPECT_NE(figures["Torreichstes Spiel"].find(" – "), std::string::npos);

    // A running season has a leader, not yet a champion.
    const ExportItem q = ExportItems(table, "qualification")[0];
    ASSERT_FALSE(q.figures.empty());
    EXPECT_EQ(q.figures[0].first, "Tabellenführer");

    const std::string page = ExportHtml(table, {general});
    EXPECT_EQ(page.find("Erstelldatum"), std::string::npos);
    EXPECT_NE(page.find("Stand: 16.12.2026"), std::string::npos);
    // The total appears grouped on the page, so it is looked for in the form GermanNumber gives
    // it.
    EXPECT_NE(page.find(GermanNumber(std::to_string(sum))), std::string::npos);
    EXPECT_EQ(GermanNumber("6123"), "6123");  // grouped from 10.000 only
}

TEST(ExportSite, DayPagesNameTheirDayAndASeasonWithoutResultsNoDay) {
    const LeagueTable table = Season();
    const auto site = ExportSite(table, ExportItems(table, "standings"));
    std::map<std::string, std::string> pages(site.begin(), site.end());
    EXPECT_NE(pages["spieltag-1.html"].find("<p class=\"dates\">Stand: 16.12.2026<br>\n1. Spieltag</p>"),
              std::string::npos);
    // The start page names the latest day played.
    EXPECT_NE(pages["index.html"].find("<br>\n3. Spieltag</p>"), std::string::npos);
    LeagueTable fresh = Season();
    fresh.header.currentDay = 0;
    // Before the first result the current day is 0, and the line naming the day must be left out
    // rather than read "0. Spieltag".
    EXPECT_EQ(ExportHtml(fresh, ExportItems(fresh, "standings")).find("0. Spieltag"), std::string::npos);
}

TEST(ExportHtml, StandingsAlignTheirColonsAndNameTheirRules) {
    LeagueTable table = Season();
    table.header.pointRule = PointRule::ThreePoints;
    table.header.tieBreak = TieBreak::GoalDifference;
    const ExportItem item = ExportItems(table, "standings")[0];
    // The note follows from the point rule and the tie break set above. The classic tie break
    // checked at the end of this test stops after the goals and has no direct comparison.
    EXPECT_EQ(item.table.note,
              "3 Punkte pro Sieg; bei Punktgleichheit: Tordifferenz, Tore, direkter Vergleich");
    const std::string html = ExportHtml(table, {item});
    // Goals up to 54:23: every left side two figures wide, every right side two.
    EXPECT_NE(html.find("<span class=\"a w2\">3</span>:<span class=\"b w2\">6</span>"), std::string::npos);
    EXPECT_NE(html.find("<span class=\"a w2\">54</span>:<span class=\"b w2\">23</span>"), std::string::npos);
    // The note can be searched for as it stands because it contains no character that HtmlEscape
    // would change.
    EXPECT_NE(html.find(item.table.note), std::string::npos);
    table.header.pointRule = PointRule::TwoPoints;
    table.header.tieBreak = TieBreak::Classic;
    EXPECT_EQ(RankingRulesLine(table.header), "2 Punkte pro Sieg; bei Punktgleichheit: Tordifferenz, Tore");
}

TEST(ExportCharts, SpectatorsEndAtTheLastDayWithSpectatorsAndManyCurvesGoGrey) {
    LeagueTable table = Season();
    table.day(1)[0].spectators = 1000000;
    table.day(2)[0].spectators = 20000;
    // -1 stands for no figure, which is not the same as a game with 0 spectators. A curve running
    // on to day 3 would fall to the bottom of the chart.
    for (MatchEntry& m : table.day(3)) m.spectators = -1;
    const ExportItem spectators = ExportItems(table, "spectator-chart")[0];
    ASSERT_EQ(spectators.chart.series[0].size(), 2u);  // day 3 has none: the curve ends at day 2
    EXPECT_EQ(spectators.chart.xMax, 34);              // the axis spans the season
    const std::string html = ExportHtml(table, {spectators});
    EXPECT_NE(html.find(">1.000.000</text>"), std::string::npos);
    EXPECT_NE(html.find("<summary>Werte anzeigen</summary>"),
              std::string::npos);  // the figures for screen readers

    const LeagueTable big = MakeSeason(40, 3, 20, 2);
    const ExportItem curve = ExportItems(big, "place-curve")[0];
    std::vector<std::string> coloured;
    // Series and names run in parallel, so one index serves both.
    for (std::size_t s = 0; s < curve.chart.series.size(); ++s)
        if (curve.chart.isChosen(s)) coloured.push_back(curve.chart.seriesNames[s]);
    // The top three, the champion, the UEFA places' edges 2 and 5, relegation from 38, the last.
    EXPECT_EQ(coloured,
              (std::vector<std::string>{"Team 1", "Team 2", "Team 3", "Team 5", "Team 38", "Team 40"}));
    const std::string page = ExportHtml(big, {curve});
    EXPECT_NE(page.find("stroke=\"#b0b0b0\" stroke-width=\"1\""), std::string::npos);
    // Team 4 is drawn in grey and left out of the legend, which lists only the coloured curves.
    // Forty entries would bury the few that matter.
    EXPECT_EQ(page.find("</span>Team 4</li>"), std::string::npos);  // not in the legend
    EXPECT_NE(page.find("</span>Team 40</li>"), std::string::npos);
    // Named teams are the chosen ones: all in colour.
    EXPECT_TRUE(ExportItems(big, "place-curve:Team 4:Team 9")[0].chart.chosen.empty());
}

TEST(ExportSite, ASkipLinkTheCurrentPageMarkedAndManyDaysFolded) {
    const LeagueTable table = MakeSeason(18, 20, 2, 2);
    const auto site = ExportSite(table, ExportItems(table, "standings,scorers"));
    std::map<std::string, std::string> pages(site.begin(), site.end());
    const std::string& scorers = pages["scorers.html"];
    const std::size_t skip = scorers.find("<a class=\"skip\" href=\"#inhalt\">Zum Inhalt springen</a>");
    ASSERT_NE(skip, std::string::npos);
    // The skip link must come before the navigation, or keyboard users would have to pass all the
    // links it is meant to spare them.
    EXPECT_LT(skip, scorers.find("<nav"));
    EXPECT_NE(scorers.find("<main id=\"inhalt\">"), std::string::npos);
    EXPECT_NE(scorers.find("<a href=\"scorers.html\" aria-current=\"page\">"), std::string::npos);
    // The search starts at the navigation, and the next line looks for a second mark after this
    // one. Two marked links would leave it open which page is shown.
    const std::size_t marked = scorers.find("aria-current", scorers.find("<nav"));
    EXPECT_EQ(scorers.find("aria-current", marked + 1), std::string::npos);  // once
    EXPECT_NE(pages["spieltag-7.html"].find("<a href=\"spieltag-7.html\" aria-current=\"page\">"),
              std::string::npos);
    EXPECT_NE(scorers.find("<details><summary>Spieltage</summary>"), std::string::npos);  // 20 days folded
    const LeagueTable few = Season();
    const auto small = ExportSite(few, ExportItems(few, "standings"));
    // Three days are few enough to stay unfolded. The first entry of the site stands for the rest
    // here.
    EXPECT_EQ(small[0].second.find("<details><summary>Spieltage"), std::string::npos);
}

}  // namespace
}  // namespace rzk::test
