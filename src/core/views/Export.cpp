// Choosing what to export and writing it as HTML or CSV.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <variant>

#include "core/views/Export.h"
#include "core/views/StandingsText.h"

namespace rzk {

namespace {

// An entry of --what and the view it stands for.
struct Kind {
    std::string what;
    std::string view;  // empty: the standings
    bool needsDay;
    std::string title;  // "%" stands for the day
    std::vector<std::string> hidden;
    std::vector<std::string> headings;  // a title for every column, the view's leave some blank
};

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds{
        {"standings", "", false, "Tabelle", {}, {}},
        {"matchday", "matchday", true, "%. Spieltag", {"10"},
         {"Nr.", "Heimmannschaft", "Gastmannschaft", "Tore Heim", "Tore Gast", "Tip Heim", "Tip Gast"}},
        {"scorers", "scorers-season", false, "Torschützen der Saison", {}, {}},
        {"scorers-day", "scorers-day", true, "Torschützen des %. Spieltags", {}, {}},
        {"general", "general", false, "Allgemeine Statistik", {}, {}},
        {"qualification", "qualification", false, "Qualifikation", {}, {}},
    };
    return kinds;
}

const Kind* FindKind(const std::string& what) {
    for (const Kind& k : Kinds())
        if (k.what == what) return &k;
    return nullptr;
}

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::string Quoted(const std::string& text) { return "„" + text + "“"; }

std::string KindList() {
    std::string list;
    for (const Kind& k : Kinds()) {
        if (!list.empty()) list += ", ";
        list += k.what + (k.needsDay ? ":TAG" : "");
    }
    return list;
}

ExportItem MakeItem(const LeagueTable& table, const Kind& kind, std::string dayText) {
    ExportItem item;
    item.hiddenControls = kind.hidden;
    ViewArgs args;
    if (kind.needsDay) {
        // Checked here so that a wrong day reads as the view call's message;
        // "05" and "5" name the same day and the same file.
        dayText = std::to_string(PlannedDayArg(table, dayText));
        args.args.push_back(dayText);
    }
    item.key = kind.what + (kind.needsDay ? "-" + dayText : "");
    item.title = kind.title;
    if (const auto at = item.title.find('%'); at != std::string::npos) item.title.replace(at, 1, dayText);
    if (kind.view.empty()) {
        item.standings = true;
        return item;
    }
    const ViewSpec& spec = Views().at(kind.view);
    if (args.args.size() < spec.minArgs || args.args.size() > spec.maxArgs)
        throw ExportUsageError("Die Ausgabe " + Quoted(kind.what) + " erwartet " +
                               (spec.args.empty() ? std::string("keinen Spieltag") : spec.args) + ".");
    item.view = spec.make(table, args);
    return item;
}

// A cell that would start a formula in a spreadsheet gets a leading
// apostrophe; the dashes of "not entered" and negative numbers stay.
bool LooksLikeFormula(std::string_view text) {
    if (text.empty()) return false;
    const char c = text.front();
    if (c == '=' || c == '+' || c == '@' || c == '\t' || c == '\r') return true;
    if (c != '-') return false;
    return text.find_first_not_of("-0123456789") != std::string_view::npos;
}

std::string NumberText(double v) {
    if (std::floor(v) == v && std::abs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    std::ostringstream out;
    out << v;
    return out.str();
}

std::string CsvLine(const std::vector<std::string>& cells) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i) line += ';';
        line += CsvField(cells[i]);
    }
    return line + "\r\n";
}

// The standings columns as a phone can show them; the full title on hover.
constexpr const char* kShortTitles[] = {"Pl.",  "Mannschaft", "Sp.",   "Heim",   "Ausw.", "S",
                                        "U",    "N",          "Tore",  "Punkte", "Tend."};

std::string TrendHtml(int trend) {
    const char* cls = trend == 0 ? "up" : trend == 2 ? "down" : "same";
    const char* words = trend == 0 ? "verbessert" : trend == 2 ? "verschlechtert" : "unverändert";
    return std::string("<span class=\"") + cls + "\" title=\"" + words + "\">" + TrendSymbol(trend) +
           "</span>";
}

void StandingsHtml(const LeagueTable& table, std::string& html) {
    const StandingsTable cells = StandingsCells(table);
    if (cells.rows.empty()) {
        html += "<p>Noch keine Mannschaften.</p>\n";
        return;
    }
    html += "<div class=\"scroll\"><table class=\"standings\">\n<thead><tr>";
    for (std::size_t i = 0; i < cells.titles.size(); ++i)
        html += "<th><abbr title=\"" + HtmlEscape(cells.titles[i]) + "\">" + kShortTitles[i] +
                "</abbr></th>";
    html += "</tr></thead>\n<tbody>\n";
    for (std::size_t r = 0; r < cells.rows.size(); ++r) {
        html += "<tr>";
        for (std::size_t i = 0; i < cells.rows[r].size(); ++i) {
            const char* cls = i == 1 ? " class=\"name\"" : "";
            html += std::string("<td") + cls + ">" +
                    (i == 10 ? TrendHtml(table.teams[r].trend) : HtmlEscape(cells.rows[r][i])) +
                    "</td>";
        }
        html += "</tr>\n";
    }
    html += "</tbody></table></div>\n";
}

void ViewHtml(const ExportItem& item, std::string& html) {
    const View& v = item.view;
    std::string fields;
    for (const ViewField& f : v.fields) {
        if (!FieldShown(item, f)) continue;
        fields += "<tr><th>" + HtmlEscape(f.label.empty() ? f.control : f.label) + "</th><td>" +
                  HtmlEscape(FieldText(f.value)) + "</td></tr>\n";
    }
    if (!fields.empty()) html += "<table class=\"fields\">\n" + fields + "</table>\n";
    if (v.hasRows) {
        if (v.rows.empty()) {
            html += "<p>Keine Einträge.</p>\n";
        } else {
            html += "<div class=\"scroll\"><table>\n<thead><tr>";
            for (const std::string& h : ExportHeadings(item)) html += "<th>" + HtmlEscape(h) + "</th>";
            html += "</tr></thead>\n<tbody>\n";
            for (const auto& row : v.rows) {
                html += "<tr>";
                for (std::size_t c = 0; c < v.rowControls.size(); ++c)
                    html += "<td>" + HtmlEscape(c < row.size() ? row[c] : std::string()) + "</td>";
                html += "</tr>\n";
            }
            html += "</tbody></table></div>\n";
        }
    }
    if (v.hasPoints) {
        html += "<div class=\"scroll\"><table>\n<thead><tr><th>x</th><th>y</th></tr></thead>\n<tbody>\n";
        for (const auto& [x, y] : v.points)
            html += "<tr><td>" + NumberText(x) + "</td><td>" +
                    NumberText(y) + "</td></tr>\n";
        html += "</tbody></table></div>\n";
    }
}

constexpr const char* kStyle =
    "body{font-family:system-ui,-apple-system,\"Segoe UI\",Roboto,sans-serif;margin:0 auto;"
    "padding:0.5em;max-width:60em;line-height:1.35;color:#111;background:#fff}"
    "h1{font-size:1.4em;margin:0.3em 0}h2{font-size:1.15em;margin:1.2em 0 0.4em;"
    "border-bottom:2px solid #2a7d2a}"
    ".dates{margin:0;color:#444}"
    ".scroll{overflow-x:auto;-webkit-overflow-scrolling:touch}"
    "table{border-collapse:collapse;font-variant-numeric:tabular-nums}"
    "th,td{padding:0.25em 0.45em;text-align:right;white-space:nowrap}"
    "thead th{background:#2a7d2a;color:#fff;font-weight:600}"
    "tbody tr:nth-child(even){background:#eef6ee}"
    "td.name,table.fields th{text-align:left}"
    "table.fields td{text-align:left;white-space:normal}"
    "abbr{text-decoration:none}"
    ".up{color:#1a7f1a}.down{color:#c62828}.same{color:#666}"
    "@media (max-width:30em){body{font-size:0.9em;padding:0.3em}th,td{padding:0.2em 0.3em}}";

}  // namespace

std::string FieldText(const ViewValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* on = std::get_if<bool>(&value)) return *on ? "ja" : "nein";
    std::string joined;
    for (const std::string& entry : std::get<std::vector<std::string>>(value)) {
        if (!joined.empty()) joined += ", ";
        joined += entry;
    }
    return joined;
}

bool FieldShown(const ExportItem& item, const ViewField& field) {
    return std::find(item.hiddenControls.begin(), item.hiddenControls.end(), field.control) ==
           item.hiddenControls.end();
}

bool ExportAvailable(const std::string& kind) {
    const Kind* k = FindKind(kind);
    return k && (k->view.empty() || Views().count(k->view) > 0);
}

std::vector<ExportRequest> ParseExportList(const std::string& what) {
    std::vector<ExportRequest> requests;
    std::size_t start = 0;
    while (start <= what.size()) {
        const std::size_t comma = std::min(what.find(',', start), what.size());
        const std::string entry = Trim(what.substr(start, comma - start));
        start = comma + 1;
        if (entry.empty()) continue;
        const std::size_t colon = entry.find(':');
        const std::string name = entry.substr(0, colon);
        const Kind* kind = FindKind(name);
        if (!kind)
            throw ExportUsageError("Unbekannte Ausgabe " + Quoted(entry) + " für --what (möglich: " +
                                   KindList() + ").");
        const std::string day = colon == std::string::npos ? std::string() : entry.substr(colon + 1);
        if (kind->needsDay && day.empty())
            throw ExportUsageError("Zu " + Quoted(name) + " fehlt der Spieltag, z. B. " + name + ":5.");
        if (!kind->needsDay && colon != std::string::npos)
            throw ExportUsageError(Quoted(name) + " hat keinen Spieltag.");
        requests.push_back({name, kind->needsDay ? std::vector<std::string>{day} : std::vector<std::string>{}});
    }
    if (requests.empty()) throw ExportUsageError("--what nennt keine Ausgabe.");
    return requests;
}

std::vector<ExportItem> ExportItemsOf(const LeagueTable& table, const std::vector<ExportRequest>& requests) {
    std::vector<ExportItem> items;
    for (const ExportRequest& r : requests) {
        const Kind* kind = FindKind(r.kind);
        if (!kind || r.args.size() != (kind->needsDay ? 1u : 0u))
            throw ExportUsageError("Unbekannte Ausgabe " + Quoted(r.kind) + " (möglich: " + KindList() + ").");
        items.push_back(MakeItem(table, *kind, kind->needsDay ? r.args.front() : std::string()));
    }
    return items;
}

std::vector<ExportItem> ExportItems(const LeagueTable& table, const std::string& what) {
    return ExportItemsOf(table, ParseExportList(what));
}

std::vector<ExportItem> DefaultExportItems(const LeagueTable& table) {
    std::vector<ExportItem> items{MakeItem(table, *FindKind("standings"), {})};
    const int day = table.header.currentDay;
    if (day >= 1 && day <= kMaxDays && !table.days[static_cast<std::size_t>(day - 1)].empty() &&
        ExportAvailable("matchday"))
        items.push_back(MakeItem(table, *FindKind("matchday"), std::to_string(day)));
    if (ExportAvailable("scorers")) items.push_back(MakeItem(table, *FindKind("scorers"), {}));
    return items;
}

std::string HtmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c; break;
        }
    }
    return out;
}

std::string CsvField(std::string_view text) {
    std::string value(text);
    if (LooksLikeFormula(value)) value.insert(0, 1, '\'');
    const bool quote = value.find_first_of(";\"\r\n") != std::string::npos ||
                       (!value.empty() && (value.front() == ' ' || value.back() == ' '));
    if (!quote) return value;
    std::string out = "\"";
    for (const char c : value) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::vector<std::string> ExportHeadings(const ExportItem& item) {
    const View& v = item.view;
    std::vector<std::string> heads = v.rowHeadings;
    heads.resize(v.rowControls.size());
    const Kind* kind = nullptr;
    for (const Kind& k : Kinds())
        if (item.key == k.what || item.key.rfind(k.what + "-", 0) == 0) kind = &k;
    if (kind && kind->headings.size() == heads.size()) return kind->headings;
    for (std::size_t c = 0; c < heads.size(); ++c)
        if (heads[c].empty()) heads[c] = c == 0 ? "Nr." : "Spalte " + std::to_string(c + 1);
    return heads;
}

std::string ExportHtml(const LeagueTable& table, const std::vector<ExportItem>& items) {
    const TableHeader& h = table.header;
    const std::string name = h.tableName.empty() ? "Rasenchronist" : h.tableName;
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<meta name=\"generator\" content=\"Rasenchronist\">\n<title>" +
        HtmlEscape(name) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n<header>\n<h1>" +
        HtmlEscape(name) + "</h1>\n<p class=\"dates\">Erstelldatum: " + HtmlEscape(h.created) +
        "<br>\nLetzte Änderung: " + HtmlEscape(h.changed) + "<br>\n" +
        std::to_string(h.currentDay) + ". Spieltag</p>\n</header>\n<main>\n";
    for (const ExportItem& item : items) {
        html += "<section>\n<h2>" + HtmlEscape(item.title) + "</h2>\n";
        if (item.standings)
            StandingsHtml(table, html);
        else
            ViewHtml(item, html);
        html += "</section>\n";
    }
    html += "</main>\n</body>\n</html>\n";
    return html;
}

std::string ExportCsv(const LeagueTable& table, const ExportItem& item) {
    // The byte order mark lets spreadsheets read the file as UTF-8.
    std::string csv = "\xEF\xBB\xBF";
    if (item.standings) {
        const StandingsTable cells = StandingsCells(table);
        csv += CsvLine(cells.titles);
        for (const auto& row : cells.rows) csv += CsvLine(row);
        return csv;
    }
    const View& v = item.view;
    if (v.hasRows) {
        csv += CsvLine(ExportHeadings(item));
        for (auto row : v.rows) {
            row.resize(v.rowControls.size());
            csv += CsvLine(row);
        }
    } else if (v.hasPoints) {
        csv += CsvLine({"x", "y"});
        for (const auto& [x, y] : v.points) csv += CsvLine({NumberText(x), NumberText(y)});
    } else {
        csv += CsvLine({"Angabe", "Wert"});
        for (const ViewField& f : v.fields)
            if (FieldShown(item, f)) csv += CsvLine({f.label.empty() ? f.control : f.label, FieldText(f.value)});
    }
    return csv;
}

std::vector<std::string> CsvPaths(const std::string& out, const std::vector<ExportItem>& items) {
    if (items.size() == 1) return {out};
    const std::filesystem::path path(out);
    const std::string ext = path.has_extension() ? path.extension().string() : ".csv";
    std::vector<std::string> paths;
    for (const ExportItem& item : items) {
        std::filesystem::path p = path;
        p.replace_filename(path.stem().string() + "-" + item.key + ext);
        paths.push_back(p.string());
    }
    return paths;
}

}  // namespace rzk
