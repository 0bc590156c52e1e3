#pragma once
// What is exported or printed: the standings and the read-only views, chosen
// by name, and the writers for HTML and CSV. The figures come from the same
// functions as `show` and `view`; the PDF pages are drawn in src/paint.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/views/View.h"
#include "core/data/Records.h"

namespace rzk {

// One thing to export: the standings or a view with its figures.
struct ExportItem {
    std::string key;    // "standings", "matchday-5": names the CSV file
    std::string title;  // German heading, e.g. "5. Spieltag"
    bool standings = false;
    View view;                                // not for the standings
    std::vector<std::string> hiddenControls;  // fields that only steer the dialog (day lists)
};

// A --what entry that is unknown, lacks its day or names a view this build
// does not have: the German text of the usage error.
struct ExportUsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One entry to export, as plain values: its name ("standings", "matchday")
// and its arguments (the day for "matchday").
struct ExportRequest {
    std::string kind;
    std::vector<std::string> args;
};

// The items of the requests, in the given order. Throws ExportUsageError, or
// ViewRefused for a day that is not planned.
std::vector<ExportItem> ExportItemsOf(const LeagueTable& table, const std::vector<ExportRequest>& requests);
// The requests of a comma-separated --what ("standings,matchday:5"). Throws
// ExportUsageError.
std::vector<ExportRequest> ParseExportList(const std::string& what);
// Both of the above.
std::vector<ExportItem> ExportItems(const LeagueTable& table, const std::string& what);
// Without --what: the standings, the current match day when it is planned,
// and the season's top scorers when that view exists.
std::vector<ExportItem> DefaultExportItems(const LeagueTable& table);
// Whether an entry of --what ("scorers", "matchday") can be exported by this
// build: its view is registered.
bool ExportAvailable(const std::string& kind);

// A field as the export writes it: a text as shown, a choice as "ja" or
// "nein", a list's entries joined by ", ".
std::string FieldText(const ViewValue& value);
// Whether the export shows a field (day lists only steer the dialog).
bool FieldShown(const ExportItem& item, const ViewField& field);

// What is written: escaped for HTML text and attributes; one CSV field,
// quoted when it holds ';', '"', a line break or leading/trailing blanks.
std::string HtmlEscape(std::string_view text);
std::string CsvField(std::string_view text);

// One UTF-8 HTML5 page with every item; inline style, no scripts.
std::string ExportHtml(const LeagueTable& table, const std::vector<ExportItem>& items);
// One CSV file (header row, ';', CRLF line ends) for one item.
std::string ExportCsv(const LeagueTable& table, const ExportItem& item);
// The header row of an item's rows: a view's headings, empty ones named.
std::vector<std::string> ExportHeadings(const ExportItem& item);
// The CSV files' paths for `out`: `out` itself for one item, otherwise
// "<stem>-<key><ext>" beside it.
std::vector<std::string> CsvPaths(const std::string& out, const std::vector<ExportItem>& items);

}  // namespace rzk
