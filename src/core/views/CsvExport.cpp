// SPDX-License-Identifier: GPL-3.0-or-later
// CSV for spreadsheets: one header row, every figure its own number column,
// decimals with a comma, and nothing a spreadsheet would run as a formula.

#include <filesystem>
#include <set>
#include <string>

#include "core/views/Export.h"

namespace rzk {

namespace {

// Cuts spaces only, at both ends; a text of nothing but spaces becomes empty.
std::string Trimmed(std::string_view text) {
    const std::size_t b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    return std::string(text.substr(b, text.find_last_not_of(' ') - b + 1));
}

// A figure as a German spreadsheet reads it: "3,52"; no thousands dots.
std::string CsvNumber(std::string_view text) {
    // Text that is no number comes back trimmed but otherwise unchanged. Of a number the leading
    // plus goes and the point becomes a comma: "+7" gives "7", "3.52" gives "3,52".
    std::string t = Trimmed(text);
    if (!ReadsAsNumber(t)) return t;
    if (t.front() == '+') t.erase(0, 1);
    for (char& c : t)
        if (c == '.') c = ',';
    return t;
}

// A cell beyond the end of asText counts as not being text.
std::string CsvLine(const std::vector<std::string>& cells, const std::vector<bool>& asText) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i) line += ';';
        line += CsvField(cells[i], i < asText.size() && asText[i]);
    }
    return line + "\r\n";
}

}  // namespace

// The order matters: control characters and outer spaces go first, so that the tests see the
// character the cell will really start with. The apostrophe is put in before the quoting and so
// ends up inside the quotes.
std::string CsvField(std::string_view text, bool asText) {
    std::string value = Trimmed(WithoutControls(text));
    const bool number = ReadsAsNumber(value);
    const char c = value.empty() ? '\0' : value.front();
    // "-3" starts like a formula but reads as a number, so it stays a figure; "-A1" gets the
    // apostrophe.
    const bool formula = !number && (c == '=' || c == '+' || c == '-' || c == '@');
    // In a text column a value such as "1860" gets the apostrophe too, or a spreadsheet would turn
    // it into a number; in a number column it goes out bare.
    if (formula || (asText && (number || ReadsAsDateOrTime(value)))) value.insert(0, 1, '\'');
    if (value.find_first_of(";\"\r\n") == std::string::npos) return value;
    std::string out = "\"";
    for (const char ch : value) {
        // A quote inside a quoted field is doubled: a"b is written as "a""b".
        if (ch == '"') out += '"';
        out += ch;
    }
    return out + "\"";
}

namespace {

// The season's team and player names: a figure that is one is text.
std::set<std::string_view> Names(const LeagueTable& table) {
    // The set holds views into the table's own strings, so it may not outlive the table or a
    // change to its names.
    std::set<std::string_view> names;
    for (const TeamEntry& t : table.teams) names.insert(t.name);
    for (const auto& squad : table.squads)
        for (const PlayerEntry& p : squad) names.insert(p.name);
    return names;
}

}  // namespace

std::string ExportCsv(const LeagueTable& season, const ExportItem& item) {
    // The byte order mark lets spreadsheets read the file as UTF-8.
    std::string csv = "\xEF\xBB\xBF";
    // A table made for CSV goes before the one shown to readers; an item with neither is written
    // as label and value pairs from its figures.
    const ExportTable* table = item.csvTable ? &*item.csvTable : item.hasTable ? &item.table : nullptr;
    if (table) {
        std::vector<std::string> head;
        std::vector<bool> text;
        for (const ExportColumn& c : table->columns) {
            if (c.kind == ExportColumn::Kind::Ratio) {
                // A ratio column takes one heading per part, and the rows below write exactly two
                // cells for it, so it needs two parts or the columns shift.
                head.insert(head.end(), c.parts.begin(), c.parts.end());
                text.insert(text.end(), c.parts.size(), false);
            } else {
                head.push_back(c.title);
                text.push_back(c.kind == ExportColumn::Kind::Text);
            }
        }
        csv += CsvLine(head, std::vector<bool>(head.size(), true));
        for (const auto& row : table->rows) {
            std::vector<std::string> cells;
            for (std::size_t i = 0; i < table->columns.size(); ++i) {
                // A row shorter than the column list is filled up with empty cells.
                const std::string cell = i < row.size() ? row[i] : std::string();
                switch (table->columns[i].kind) {
                case ExportColumn::Kind::Text: cells.push_back(Trimmed(cell)); break;
                case ExportColumn::Kind::Number: cells.push_back(CsvNumber(cell)); break;
                case ExportColumn::Kind::Ratio: {
                    // "3:1" gives the cells 3 and 1, ":2" an empty cell and 2. Without a colon the
                    // whole text goes into the first cell and the second stays empty.
                    const std::size_t colon = cell.find(':');
                    cells.push_back(CsvNumber(cell.substr(0, colon)));
                    cells.push_back(colon == std::string::npos ? std::string()
                                                               : CsvNumber(cell.substr(colon + 1)));
                    break;
                }
                }
            }
            csv += CsvLine(cells, text);
        }
        return csv;
    }
    csv += CsvLine({"Angabe", "Wert"}, {true, true});
    const std::set<std::string_view> names =
        item.figures.empty() ? std::set<std::string_view>() : Names(season);
    for (const auto& [label, value] : item.figures) {
        // A name is written as stored, never converted as a figure.
        const std::string shown = Trimmed(value);
        const bool text = names.count(shown) > 0 || !ReadsAsNumber(shown);
        csv += CsvLine({label, text ? shown : CsvNumber(shown)}, {true, text});
    }
    return csv;
}

std::vector<std::string> CsvPaths(const std::string& out, const std::vector<ExportItem>& items) {
    // A single item is written to the path as given. With several, "saison.csv" and the key
    // "scorers" give "saison-scorers.csv", so the keys must differ for the paths to differ; a path
    // without an extension gets ".csv".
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
