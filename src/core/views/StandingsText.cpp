// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/views/StandingsText.h"

#include "core/data/PointCorrections.h"
#include "core/data/Ranking.h"
#include "core/data/Rules.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace rzk {

namespace {

// Makes the standings as bare cells, then as text in columns of fixed width. StandingsCells gives
// rows of strings; StandingsText regroups them by column, swaps ratio cells for ones aligned at
// the colon, measures each column and pads to it. Columns are known by position (1 name, 8 goals,
// 9 points, 10 trend), so the titles, the cells and these indexes must change together.
enum class Align { Left, Right, Centre };

// Cells stand in team order, one per team, since the rows are later read across all columns by one
// index.
struct Column {
    std::string title;
    Align align;
    std::vector<std::string> cells;
};

// Characters, not bytes: titles and names hold umlauts, the trend an arrow.
std::size_t Width(const std::string& text) {
    // Counts the bytes that do not continue a UTF-8 character: "ü" has two bytes and "↑" three,
    // yet each counts as one.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Pad(const std::string& text, std::size_t width, Align align) {
    const std::size_t w = Width(text);
    // Text that is too wide is returned whole, never cut.
    if (w >= width) return text;
    const std::size_t gap = width - w;
    switch (align) {
    case Align::Left: return text + std::string(gap, ' ');
    case Align::Right: return std::string(gap, ' ') + text;
    // An odd gap puts the spare space on the right: a gap of 3 becomes 1 before and 2 after.
    case Align::Centre: return std::string(gap / 2, ' ') + text + std::string(gap - gap / 2, ' ');
    }
    return text;
}

// "s:c" with the colons of all rows one above the other, as the window centres them.
std::vector<std::string> Ratios(const std::vector<std::pair<int, int>>& values) {
    // The sides are measured apart: 9:12 and 10:5 become " 9:12" and "10:5 ", both five wide.
    // Bytes serve as width here, as the figures are plain ASCII.
    std::size_t left = 0, right = 0;
    for (const auto& [a, b] : values) {
        left = std::max(left, std::to_string(a).size());
        right = std::max(right, std::to_string(b).size());
    }
    std::vector<std::string> cells;
    for (const auto& [a, b] : values)
        cells.push_back(Pad(std::to_string(a), left, Align::Right) + ":" +
                        Pad(std::to_string(b), right, Align::Left));
    return cells;
}

// A text from the file as one line: a control character (only a crafted file
// holds one) would start a line of its own or move the cursor, so it shows as "?".
std::string OneLine(const std::string& text) {
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // U+0080 to U+009F are control characters too, in UTF-8 the byte C2 and one from 80 to 9F.
        // Both bytes become a single "?", hence the extra step; C2 A0 and above stay as they are.
        const bool c1 = c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if (c < 0x20 || c == 0x7F || c1) {
            line += '?';
            if (c1) ++i;
        } else {
            line += text[i];
        }
    }
    return line;
}

std::string TrimRight(std::string line) {
    // For a line of spaces only, the search gives npos, and npos + 1 wraps to 0, so the whole line
    // is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

}  // namespace

std::string TrendSymbol(int trend) {
    switch (trend) {
    case 0: return "↑";
    case 1: return "•";
    case 2: return "↓";
    default: return "?";
    }
}

const std::vector<std::string>& StandingsTitles() {
    static const std::vector<std::string> titles{
        "Platz",         "Mannschaft",  "Absolvierte Spiele", "Heimspiele",      "Auswärtsspiele", "Siege",
        "Unentschieden", "Niederlagen", "Torverhältnis",      "Punktverhältnis", "Tendenz"};
    return titles;
}

StandingsTable StandingsCells(const LeagueTable& table) {
    StandingsTable out;
    out.titles = StandingsTitles();
    // The points title depends on the point rule; it is changed in this copy, while the shared
    // titles stay as they are.
    out.titles[9] = PointsColumnTitle(table.header.pointRule);
    const auto num = [](int v) { return std::to_string(v); };
    for (const TeamEntry& t : table.teams) {
        const std::string points = PointsText(t, table.header.pointRule);
        // Eleven cells in the order of the titles.
        out.rows.push_back({PlaceText(t.place), MarkedName(t), num(t.games), num(t.homeGames),
                            num(t.awayGames), num(t.wins), num(t.draws), num(t.losses),
                            num(t.goalsScored) + ":" + num(t.goalsConceded), points, TrendSymbol(t.trend)});
    }
    return out;
}

std::vector<std::string> StandingsHeaderLines(const TableHeader& h) {
    return {h.tableName, "Erstelldatum: " + h.created, "Letzte Änderung: " + h.changed,
            std::to_string(h.currentDay) + ". Spieltag"};
}

std::string RankingRulesLine(const TableHeader& h) {
    const char* order = "Tordifferenz, Tore";
    if (h.tieBreak == TieBreak::GoalDifference) order = "Tordifferenz, Tore, direkter Vergleich";
    if (h.tieBreak == TieBreak::HeadToHead) order = "direkter Vergleich, Tordifferenz, Tore";
    return std::to_string(WinPoints(h.pointRule)) + " Punkte pro Sieg; bei Punktgleichheit: " + order;
}

std::string StandingsText(const LeagueTable& table) {
    std::string text;
    for (const std::string& line : StandingsHeaderLines(table.header)) text += OneLine(line) + "\n";
    if (table.teams.empty()) return text;

    const StandingsTable cells = StandingsCells(table);
    std::vector<Column> columns;
    for (std::size_t i = 0; i < cells.titles.size(); ++i) {
        const Align align = i == 1 ? Align::Left : i == 10 ? Align::Centre : Align::Right;
        // The window has no titles over place and name.
        columns.push_back({i < 2 ? std::string() : cells.titles[i], align, {}});
        for (const auto& row : cells.rows) columns[i].cells.push_back(i == 1 ? OneLine(row[i]) : row[i]);
    }
    std::vector<std::pair<int, int>> goals, points;
    for (const TeamEntry& t : table.teams) {
        goals.emplace_back(t.goalsScored, t.goalsConceded);
        // The correction counts towards the plus points: 20 with a correction of -2 and 10 minus
        // points reads 18:10.
        points.emplace_back(t.plusPoints + t.correction, t.minusPoints);
    }
    columns[8].cells = Ratios(goals);
    // Under any other rule the points are not a ratio, and the cells from StandingsCells stay.
    if (table.header.pointRule == PointRule::TwoPoints) columns[9].cells = Ratios(points);

    std::vector<std::size_t> widths;
    // Measured only now, because the aligned ratios can be wider than the cells they replaced.
    for (const Column& c : columns) {
        std::size_t w = Width(c.title);
        for (const std::string& cell : c.cells) w = std::max(w, Width(cell));
        widths.push_back(w);
    }
    // cellOf returns a cell already padded, so headings and rows share the gaps of two spaces and
    // the trimmed end.
    auto line = [&](auto cellOf) {
        std::string out;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i > 0) out += "  ";
            out += cellOf(i);
        }
        return TrimRight(out) + "\n";
    };

    text += "\n";
    text += line([&](std::size_t i) {
        // Headings stand to the right, over the figures, except that of the centred trend. The
        // name column aligns left, but its heading is empty.
        const Align a = columns[i].align == Align::Centre ? Align::Centre : Align::Right;
        return Pad(columns[i].title, widths[i], a);
    });
    for (std::size_t row = 0; row < table.teams.size(); ++row)
        text += line([&](std::size_t i) { return Pad(columns[i].cells[row], widths[i], columns[i].align); });
    const std::vector<std::string> notes = CorrectionNotes(table, StandingsDay(table));
    if (!notes.empty()) text += "\n";
    for (const std::string& note : notes) text += OneLine(note) + "\n";
    return text;
}

}  // namespace rzk
