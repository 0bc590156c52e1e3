// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standings window as plain text: the four header lines, then one row per
// team in list order under the window's column titles.

#include <string>
#include <vector>

#include "core/data/Records.h"

namespace rzk {

// The standings' column titles, place and name first: the window turns those
// from the games on above its columns; the exports head every column with them.
const std::vector<std::string>& StandingsTitles();

// The four header lines the window and the text show above the standings:
// table name, creation date, last change, current day.
std::vector<std::string> StandingsHeaderLines(const TableHeader& header);

// One line under published standings naming how they are ranked: "3 Punkte
// pro Sieg; bei Punktgleichheit: Tordifferenz, Tore, direkter Vergleich".
std::string RankingRulesLine(const TableHeader& header);

// UTF-8, lines ending in '\n'. A season without teams gives the header lines
// only; the point corrections counted follow the rows.
std::string StandingsText(const LeagueTable& table);

// The figures of the text above, unpadded, for the exports: titles, then one
// row per team in list order. The place and name columns are titled here
// ("Platz", "Mannschaft"); the ratios read "scored:conceded", the points
// "plus:minus", or the plus points alone under three points for a win.
struct StandingsTable {
    std::vector<std::string> titles;
    std::vector<std::vector<std::string>> rows;
};
StandingsTable StandingsCells(const LeagueTable& table);

// The trend as a symbol: "↑" moved up, "•" unchanged, "↓" moved down.
std::string TrendSymbol(int trend);

}  // namespace rzk
