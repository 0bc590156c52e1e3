// SPDX-License-Identifier: GPL-3.0-or-later
// JSON for scripts: every item in one document, shaped as the CSV files and
// workbooks are (named columns, a ratio as two figures), but with figures as
// numbers, so that no script has to guess what a cell holds.

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "core/views/Export.h"

namespace rzk {

namespace {

using Json = nlohmann::ordered_json;

// A figure as the exports hold it ("12", "-3", "+7", "3.52") is a number, an
// empty cell null, anything else its text.
Json Cell(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return nullptr;
    std::string_view digits = text;
    if (digits.front() == '+') digits.remove_prefix(1);
    const char* end = digits.data() + digits.size();
    std::int64_t whole = 0;
    if (const auto r = std::from_chars(digits.data(), end, whole); r.ec == std::errc() && r.ptr == end)
        return whole;
    double value = 0;
    if (const auto r = std::from_chars(digits.data(), end, value); r.ec == std::errc() && r.ptr == end)
        return value;
    return std::string(text);
}

Json TableJson(const ExportTable& table, const std::vector<std::string>& legend) {
    Json columns = Json::array();
    for (const ExportColumn& c : table.columns) {
        if (c.kind == ExportColumn::Kind::Ratio)
            for (const std::string& part : c.parts) columns.push_back({{"title", part}, {"number", true}});
        else
            columns.push_back({{"title", c.title}, {"number", c.kind == ExportColumn::Kind::Number}});
    }
    Json rows = Json::array();
    for (const auto& row : table.rows) {
        Json cells = Json::array();
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            const std::string_view cell = i < row.size() ? std::string_view(row[i]) : std::string_view();
            switch (table.columns[i].kind) {
            case ExportColumn::Kind::Text: cells.push_back(WithoutControls(cell)); break;
            case ExportColumn::Kind::Number: cells.push_back(Cell(cell)); break;
            case ExportColumn::Kind::Ratio: {
                const std::size_t colon = cell.find(':');
                cells.push_back(Cell(cell.substr(0, colon)));
                cells.push_back(colon == std::string_view::npos ? Json(nullptr)
                                                                : Cell(cell.substr(colon + 1)));
                break;
            }
            }
        }
        rows.push_back(std::move(cells));
    }
    Json out{{"columns", std::move(columns)}, {"rows", std::move(rows)}};
    if (!table.zones.empty()) {
        Json zones = Json::array();
        for (int z : table.zones) {
            const auto index = static_cast<std::size_t>(z - 1);
            zones.push_back(z > 0 && index < legend.size() ? Json(legend[index]) : Json(nullptr));
        }
        out["zones"] = std::move(zones);
    }
    if (!table.note.empty()) out["note"] = WithoutControls(table.note);
    if (!table.footnotes.empty()) {
        Json lines = Json::array();
        for (const std::string& line : table.footnotes) lines.push_back(WithoutControls(line));
        out["footnotes"] = std::move(lines);
    }
    return out;
}

Json ChartJson(const ExportChart& chart) {
    Json series = Json::array();
    for (std::size_t s = 0; s < chart.series.size(); ++s) {
        Json points = Json::array();
        for (const auto& [x, y] : chart.series[s]) points.push_back({x, y});
        series.push_back({{"name", s < chart.seriesNames.size() ? WithoutControls(chart.seriesNames[s]) : ""},
                          {"points", std::move(points)}});
    }
    return {{"x_title", chart.xTitle}, {"y_title", chart.yTitle}, {"series", std::move(series)}};
}

}  // namespace

std::string ExportJson(const LeagueTable& season, const std::vector<ExportItem>& items) {
    // A name is never a figure, though "1860" reads as one.
    std::set<std::string_view> names;
    for (const TeamEntry& t : season.teams) names.insert(t.name);
    for (const auto& squad : season.squads)
        for (const PlayerEntry& p : squad) names.insert(p.name);
    Json list = Json::array();
    for (const ExportItem& item : items) {
        Json out{{"key", item.key}, {"title", WithoutControls(item.title)}};
        if (!item.figures.empty()) {
            Json figures = Json::array();
            for (const auto& [label, value] : item.figures)
                figures.push_back(
                    {{"label", WithoutControls(label)},
                     {"value", names.count(value) ? Json(WithoutControls(value)) : Cell(value)}});
            out["figures"] = std::move(figures);
        }
        const ExportTable* table = item.csvTable ? &*item.csvTable : item.hasTable ? &item.table : nullptr;
        if (table) out["table"] = TableJson(*table, item.legend);
        if (item.hasChart) out["chart"] = ChartJson(item.chart);
        list.push_back(std::move(out));
    }
    // Invalid UTF-8 cannot come from a season (names are Windows-1252 turned
    // into UTF-8), but a replacement character is better than a thrown dump.
    return Json{{"items", std::move(list)}}.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace rzk
