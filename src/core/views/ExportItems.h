// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The export items, one per view, for the view registry: each takes the
// arguments after the entry's name, already of the right shape.

#include <string>
#include <vector>

#include "core/views/Export.h"

namespace rzk {

using ExportArgList = std::vector<std::string>;

// Every builder here has this same signature, so one function pointer type fits them all; the list
// is passed even where an entry such as "standings" has no arguments.
ExportItem StandingsItem(const LeagueTable& table, const ExportArgList& args);
// Arguments arrive as text: "matchday:5" gives a list holding the string "5", not a number.
ExportItem MatchDayItem(const LeagueTable& table, const ExportArgList& args);
ExportItem SeasonScorersItem(const LeagueTable& table, const ExportArgList& args);
ExportItem DayScorersItem(const LeagueTable& table, const ExportArgList& args);
ExportItem MatchScorersItem(const LeagueTable& table, const ExportArgList& args);
ExportItem GeneralItem(const LeagueTable& table, const ExportArgList& args);
ExportItem QualificationItem(const LeagueTable& table, const ExportArgList& args);
ExportItem RemainingItem(const LeagueTable& table, const ExportArgList& args);
ExportItem StandingsAfterItem(const LeagueTable& table, const ExportArgList& args);
ExportItem HomeTableItem(const LeagueTable& table, const ExportArgList& args);
ExportItem AwayTableItem(const LeagueTable& table, const ExportArgList& args);
ExportItem CrossTableItem(const LeagueTable& table, const ExportArgList& args);
// In a chart with yDown set, TableShown keeps a table beside the curves for up to six series; with
// seven the page shows the chart alone.
ExportItem PlaceCurveItem(const LeagueTable& table, const ExportArgList& args);
// Without yDown, a chart hides its item's table on a page whatever the number of series.
ExportItem GoalChartItem(const LeagueTable& table, const ExportArgList& args);
ExportItem SpectatorChartItem(const LeagueTable& table, const ExportArgList& args);

}  // namespace rzk
