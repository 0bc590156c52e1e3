// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What is exported or printed: the standings and the read-only views, chosen
// by name and shaped for publishing (figures, a table with typed columns, a
// chart), and the writers for HTML pages, a static site and CSV. The figures
// come from the same functions as `show` and `view`; the PDF pages are drawn
// in src/paint.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/Records.h"
#include "core/views/Palette.h"
#include "core/views/View.h"

namespace rzk {

struct ExportColumn {
    enum class Kind {
        Text,    // left-aligned; in CSV kept text even when it reads as a number
        Number,  // right-aligned, tabular figures; "3.52" written "3,52"
        Ratio,   // "54:37": one cell on a page, two number columns in CSV
    };
    std::string title;       // heads the column (CSV, PDF, HTML on wide screens)
    std::string shortTitle;  // HTML head where the full title is long; empty: the title
    Kind kind = Kind::Text;
    std::vector<std::string> parts;  // Ratio: the two CSV columns' titles
    bool onPhone = true;             // shown on a phone-wide screen
};

struct ExportTable {
    std::vector<ExportColumn> columns;
    std::vector<std::vector<std::string>> rows;  // figures plain: "12", "-3", "3.52", "54:37"; "" empty
    std::vector<int> zones;                      // per row: 1 + index into the item's legend, 0 none
    std::string note;                            // under the table, e.g. how many more share the last place
    std::vector<std::string> footnotes;          // lines under the note: the point corrections counted
};

// How a zone of the legend is told: its colour and a short text mark that
// needs no colour ("M", "U", "Auf", "Ab").
struct ExportZone {
    ZoneColour colour = ZoneColour::Top;
    std::string mark;
};

// A line chart: one curve per series over x, drawn with its axes.
struct ExportChart {
    std::string xTitle;  // "Minute", "Spieltag"
    std::string yTitle;  // "Tore", "Zuschauer", "Platz"
    double xMax = 1;
    double yMax = 1;
    bool yDown = false;  // places: 1 at the top
    std::vector<std::string> seriesNames;
    std::vector<std::vector<std::pair<double, double>>> series;
    std::vector<std::pair<int, int>> bands;  // yDown charts: shaded place ranges, 1 + legend index below
    std::vector<int> bandZones;
    // Per series: drawn in colour and named in the legend, the others thin
    // and grey; empty: every series.
    std::vector<bool> chosen;
    bool isChosen(std::size_t series) const {
        return chosen.empty() || (series < chosen.size() && chosen[series]);
    }
};

// One thing to export: the standings or a view, shaped for publishing.
struct ExportItem {
    std::string key;         // "standings", "matchday-5": names the CSV file and the site page
    std::string title;       // German heading, e.g. "5. Spieltag"
    bool standings = false;  // the current standings: the PDF may draw them as the window does
    std::vector<std::pair<std::string, std::string>> figures;  // label, value as shown
    bool hasTable = false;
    ExportTable table;
    bool hasChart = false;
    ExportChart chart;
    std::vector<std::string> legend;      // the zones' names ("Absteiger")
    std::vector<ExportZone> legendZones;  // per legend entry
    // CSV rows where the page's table and figures do not fit under one
    // header row (the remaining games: one row per team and game).
    std::optional<ExportTable> csvTable;
};

// The figures along a chart's axis where marks go: about five up the
// vertical axis, about nine along the horizontal one, on round steps; a
// place axis begins at 1.
std::vector<double> ChartTicks(const ExportChart& chart, bool horizontal);
// Whether an item's table is shown beside its chart on a page: the places
// of a few teams are worth reading; a distribution's figures, and the places
// of many teams (a column each), go to CSV.
inline bool TableShown(const ExportItem& item) {
    return item.hasTable && (!item.hasChart || (item.chart.yDown && item.chart.series.size() <= 6));
}

// A --what entry that is unknown or lacks its arguments: the German text of
// the usage error.
struct ExportUsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One entry to export, as plain values: its name ("standings", "matchday")
// and its arguments (the day for "matchday").
struct ExportRequest {
    std::string kind;
    std::vector<std::string> args;
};

// The items of the requests, in the given order ("all" stands for every
// view). Throws ExportUsageError, or ViewRefused for a day that is not
// planned or a team that does not exist.
std::vector<ExportItem> ExportItemsOf(const LeagueTable& table, const std::vector<ExportRequest>& requests);
// The requests of a comma-separated --what ("standings,matchday:5"), the
// arguments after ':'. Throws ExportUsageError.
std::vector<ExportRequest> ParseExportList(const std::string& what);
// Both of the above.
std::vector<ExportItem> ExportItems(const LeagueTable& table, const std::string& what);
// The items of each of `days` (planned days, ascending) in turn, as a
// site's day page shows them: the results, the day's scorers and the
// standings after it, from one replay of the season. `page` gets the same
// items refilled for each day, so their storage serves every day.
void ForEachDayPage(const LeagueTable& table, const std::vector<int>& days,
                    const std::function<void(int, const std::vector<ExportItem>&)>& page);
// Takes the tip column out of every item: the members' tips are published
// only when asked for.
void WithoutTips(std::vector<ExportItem>& items);
// A day planned but not played, as a site announces it: its pairings,
// kick-offs and the teams that rest; no tips.
ExportItem ComingDayItem(const LeagueTable& table, int day);
// A team's own page: its games with kick-off, result and its place after
// each played day (`places` as PlacesByDay gives them), then its scorers.
std::vector<ExportItem> TeamPageItems(const LeagueTable& table, int team,
                                      const std::vector<std::vector<int>>& places);
// Without --what: the standings, the current match day when it is planned,
// and the season's top scorers.
std::vector<ExportItem> DefaultExportItems(const LeagueTable& table);
// The --what entries for the usage text: "standings, matchday:TAG, ...".
std::string ExportKindList();

// What is written: escaped for HTML text and attributes; one CSV field,
// quoted when it holds ';' or '"'. A cell that does not read as a number in
// full and could start a formula, and a text (`asText`) that reads as a
// number, a date or a time, get a leading apostrophe so a spreadsheet keeps
// it text. Control characters become blanks in both.
std::string HtmlEscape(std::string_view text);
std::string CsvField(std::string_view text, bool asText = false);
// Whether a spreadsheet takes the whole text as a number ("-5", "+1", "1e3", "3,5").
bool ReadsAsNumber(std::string_view text);
// Whether it takes it as a date, a time or a truth value ("12.10.", "Mär 3", "3:1", "WAHR").
bool ReadsAsDateOrTime(std::string_view text);
// The text with every control character a blank: none reaches an export.
std::string WithoutControls(std::string_view text);
// A figure in German notation: "3,52", "42.414", "-3"; other texts unchanged.
std::string GermanNumber(std::string_view text);
// The same appended to `out`, for writers that build long texts.
void AppendGermanNumber(std::string& out, std::string_view text);

// One UTF-8 HTML5 page with every item; inline style, no scripts.
std::string ExportHtml(const LeagueTable& table, const std::vector<ExportItem>& items);
// One JSON document for scripts: every item's figures, table (named
// columns, figures as numbers) and chart.
std::string ExportJson(const LeagueTable& table, const std::vector<ExportItem>& items);
// One CSV file (header row, ';', CRLF line ends) for one item.
std::string ExportCsv(const LeagueTable& table, const ExportItem& item);
// One XLSX workbook with a sheet per item: figures as numbers, names as
// text, column widths set, the title row frozen. False with a German reason
// when it cannot be made.
bool ExportXlsx(const std::vector<ExportItem>& items, std::string& bytes, std::string& error);
// The CSV files' paths for `out`: `out` itself for one item, otherwise
// "<stem>-<key><ext>" beside it.
std::vector<std::string> CsvPaths(const std::string& out, const std::vector<ExportItem>& items);

// A static site: file name and bytes of index.html (standings and the latest
// day), one page per played match day and one per item, linked by a
// navigation bar. Self-contained: no scripts, no outside links.
// The tips of the day pages only with `tips`.
std::vector<std::pair<std::string, std::string>> ExportSite(const LeagueTable& table,
                                                            const std::vector<ExportItem>& items,
                                                            bool tips = false);

}  // namespace rzk
