#pragma once
// The standings window as plain text: the four header lines, then one row per
// team in list order under the window's column titles.

#include <string>

#include "core/data/Records.h"

namespace rzk::cli {

// UTF-8, lines ending in '\n'. A season without teams gives the header lines only.
std::string StandingsText(const LeagueTable& table);

// The trend as a symbol: "↑" moved up, "•" unchanged, "↓" moved down.
std::string TrendSymbol(int trend);

}  // namespace rzk::cli
