// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/views/View.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/data/Lookups.h"
#include "core/data/Texts.h"
#include "core/data/NumberText.h"

namespace rzk {

namespace {

// Characters, not bytes, so that names with umlauts line up.
std::size_t Width(const std::string& utf8) {
    // UTF-8 marks the second and later bytes of a character with the top bits 10, so counting the
    // other bytes counts characters: "Köln" has 5 bytes and gives 4.
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Fills up on the right with spaces to the given number of characters. A text that is already as
// wide or wider comes back whole, not cut.
std::string Padded(const std::string& text, std::size_t width) {
    std::string out = text;
    // The std::min keeps the unsigned subtraction from wrapping round to a huge count when the
    // text is wider than the column.
    out.append(width - std::min(width, Width(text)), ' ');
    return out;
}

// A whole number goes out as an integer, so that 3.0 is written as 3, while 2.5 stays a double.
// The bound of 1e15 keeps the cast well inside the range of long long. NaN fails the first
// comparison and is passed on as a double.
nlohmann::ordered_json Coordinate(double v) {
    if (std::floor(v) == v && std::abs(v) < 1e15) return static_cast<long long>(v);
    return v;
}

// Goes through the JSON form, so that a point reads the same in the text output and in the JSON.
std::string CoordinateText(double v) { return Coordinate(v).dump(); }

// No option gives nullopt, which is not an error: PairingArg passes it on to FindPairing as "no
// place given". Text that is no integer is refused here; the number's range is not checked at this
// point.
std::optional<int> PlaceOption(const ViewArgs& args) {
    const auto it = args.options.find("--pairing");
    if (it == args.options.end()) return std::nullopt;
    const std::string& text = it->second;
    const auto place = ReadInteger(text);
    if (!place) throw ViewRefused("„" + text + "“ ist keine Nummer einer Spielpaarung.");
    return static_cast<int>(*place);
}

}  // namespace

// The ordered JSON type keeps the keys in the order they are inserted, so the fields come out in
// the view's order. A control number that occurs twice keeps its first position but takes the
// later value.
nlohmann::ordered_json ViewToJson(const View& view) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // The visit stores the value in its own type: a string, true or false, or an array of strings.
    for (const ViewField& f : view.fields) std::visit([&](const auto& v) { out[f.control] = v; }, f.value);
    // The flag decides, not the number of rows: a view with an empty list still writes "rows": [],
    // and one without a list has no such key.
    if (view.hasRows) {
        auto rows = nlohmann::ordered_json::array();
        for (const auto& row : view.rows) {
            nlohmann::ordered_json r = nlohmann::ordered_json::object();
            // The keys set the shape of each row. A row with fewer cells gets "" for the rest, and
            // cells beyond the last key are left out.
            for (std::size_t c = 0; c < view.rowControls.size(); ++c)
                r[view.rowControls[c]] = c < row.size() ? row[c] : std::string();
            rows.push_back(std::move(r));
        }
        out["rows"] = std::move(rows);
    }
    if (view.hasPoints) {
        auto points = nlohmann::ordered_json::array();
        // Each point becomes an array of two numbers, such as [0,12.5], not an object.
        for (const auto& [x, y] : view.points) points.push_back({Coordinate(x), Coordinate(y)});
        out["points"] = std::move(points);
    }
    return out;
}

std::string ViewToText(const View& view) {
    std::ostringstream out;
    for (const ViewField& f : view.fields) {
        // A list or a check box without a label is named by its control number, so the value after
        // the colon can still be traced to its control.
        const std::string& label = f.label.empty() ? f.control : f.label;
        if (const auto* text = std::get_if<std::string>(&f.value)) {
            // A line that names itself ("spielfrei: E") is printed as it is.
            if (f.label.empty())
                out << *text << "\n";
            else
                out << label << ": " << *text << "\n";
        } else if (const auto* on = std::get_if<bool>(&f.value)) {
            out << label << ": " << (*on ? "ja" : "nein") << "\n";
        } else {
            out << label << ":\n";
            for (const std::string& entry : std::get<std::vector<std::string>>(f.value))
                out << "  " << entry << "\n";
        }
    }
    if (view.hasRows) {
        // The headings are used when there is one for each key; otherwise the control numbers head
        // the columns, so that no heading stands over the wrong cells.
        const std::vector<std::string>& heads =
            view.rowHeadings.size() == view.rowControls.size() ? view.rowHeadings : view.rowControls;
        std::vector<std::size_t> widths(heads.size());
        for (std::size_t c = 0; c < heads.size(); ++c) widths[c] = Width(heads[c]);
        // All rows are measured before the first line is printed, because the heading line needs
        // the final widths too. Cells beyond the last heading are neither measured nor printed.
        for (const auto& row : view.rows)
            for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c)
                widths[c] = std::max(widths[c], Width(row[c]));
        // Prints one line for the headings or for a row. Columns are two spaces apart, missing
        // cells are filled with blanks, and the spaces left at the end of the line are taken off.
        const auto line = [&](const std::vector<std::string>& cells) {
            std::string text;
            for (std::size_t c = 0; c < widths.size(); ++c) {
                if (c) text += "  ";
                text += Padded(c < cells.size() ? cells[c] : std::string(), widths[c]);
            }
            while (!text.empty() && text.back() == ' ') text.pop_back();
            out << text << "\n";
        };
        line(heads);
        for (const auto& row : view.rows) line(row);
    }
    if (view.hasPoints) {
        out << "Punkte (x y):\n";
        for (const auto& [x, y] : view.points)
            out << "  " << CoordinateText(x) << " " << CoordinateText(y) << "\n";
    }
    return out.str();
}

// Returns the day as counted from 1; the list of days is indexed from 0, so day 5 is days[4].
int PlannedDayArg(const LeagueTable& table, const std::string& text) {
    const auto day = ReadInteger(text);
    if (!day || *day < 1 || *day > kMaxDays)
        throw ViewRefused("„" + text + "“ ist kein Spieltag (1 bis " + std::to_string(kMaxDays) + ").");
    // Must come after the range check, since a day outside 1 to kMaxDays would index past the
    // list. A day without pairings counts as not planned.
    if (table.days[static_cast<std::size_t>(*day - 1)].empty())
        throw ViewRefused(UnplannedDayText(static_cast<int>(*day)));
    return static_cast<int>(*day);
}

// TeamIdByName gives 0 for an unknown name, so a caller of this function gets an id other than 0
// or the exception.
int TeamIdArg(const LeagueTable& table, const std::string& name) {
    const int id = TeamIdByName(table.teams, name);
    if (id == 0) throw ViewRefused("Die Mannschaft „" + name + "“ gibt es in dieser Tabelle nicht.");
    return id;
}

// Two arguments give the pairing's number, three give its teams. With two, the --pairing option is
// not read. The at() calls throw std::out_of_range if an argument is missing, so the count should
// have passed ArgsFit before.
PairingRef PairingArg(const LeagueTable& table, const ViewArgs& args) {
    const int day = PlannedDayArg(table, args.args.at(0));
    if (args.args.size() == 2) {
        const std::string& text = args.args[1];
        const auto& pairings = table.days[static_cast<std::size_t>(day - 1)];
        const long number = ReadInteger(text).value_or(0);  // 0 is refused below
        if (number < 1 || number > static_cast<long>(pairings.size()))
            throw ViewRefused("„" + text + "“ ist keine Spielpaarung des " + std::to_string(day) +
                              ". Spieltages (1 bis " + std::to_string(pairings.size()) + ").");
        // The number is counted from 1 on the command line and from 0 in the reference: "3"
        // becomes index 2.
        return {day, static_cast<int>(number - 1)};
    }
    std::string problem;
    const std::optional<PairingRef> ref =
        FindPairing(table, day, args.args.at(1), args.args.at(2), PlaceOption(args), &problem);
    // FindPairing leaves its reason in problem when it returns nothing, and that text becomes the
    // refusal.
    if (!ref) throw ViewRefused(problem);
    return *ref;
}

}  // namespace rzk
