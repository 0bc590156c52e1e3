// SPDX-License-Identifier: GPL-3.0-or-later
// The views of the season analysis dialogs: the table after a day, the home
// and away tables, the cross table and the place curve.

#include "core/views/View.h"
#include "core/data/PointCorrections.h"
#include "core/data/Ranking.h"
#include "core/season/MatchDayView.h"
#include "core/season/SeasonAnalysis.h"

namespace rzk {

namespace {

// The columns of a standings grid (control 30, or 31 for the away table).
void AddStandingsRows(View& view, const TeamList& teams, PointRule rule) {
    view.hasRows = true;
    view.rowControls = {"11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21"};
    view.rowHeadings = {"",  "Mannschaft", "Spiele", "Heim",   "Auswärts", "S",
                        "U", "N",          "Tore",   "Punkte", "Tendenz"};
    view.rows = StandingsRows(teams, rule);
}

}  // namespace

View StandingsAfterViewOf(const LeagueTable& table, const ViewArgs& args) {
    const int day = PlannedDayArg(table, args.args.at(0));
    View view;
    std::vector<std::string> days;
    for (int d : PlannedDays(table)) days.push_back(std::to_string(d));
    view.add("10", "Spieltag", days);
    AddStandingsRows(view, StandingsAfter(table, day), table.header.pointRule);
    // Only a season with corrections has the line, so other output stays as it was.
    if (const auto notes = CorrectionNotes(table, day); !notes.empty())
        view.add("32", "Punktkorrekturen", notes);
    return view;
}

View HomeTableViewOf(const LeagueTable& table, const ViewArgs&) {
    View view;
    AddStandingsRows(view, VenueTable(table, Venue::Home), table.header.pointRule);
    return view;
}

View AwayTableViewOf(const LeagueTable& table, const ViewArgs&) {
    View view;
    AddStandingsRows(view, VenueTable(table, Venue::Away), table.header.pointRule);
    return view;
}

View CrossTableViewOf(const LeagueTable& table, const ViewArgs&) {
    const CrossTable cross = MakeCrossTable(table);
    View view;
    view.add("9", "Gastmannschaften", cross.teams);
    view.hasRows = true;
    view.rowControls = {"11"};
    view.rowHeadings = {"Heimmannschaft"};
    for (std::size_t c = 0; c < cross.teams.size(); ++c) {
        view.rowControls.push_back(std::to_string(12 + c));
        view.rowHeadings.push_back(std::to_string(c + 1) + ".");
    }
    for (std::size_t r = 0; r < cross.teams.size(); ++r) {
        std::vector<std::string> row{cross.teams[r]};
        for (const std::string& cell : cross.cells[r]) row.push_back(cell);
        view.rows.push_back(std::move(row));
    }
    return view;
}

View PlaceCurveViewOf(const LeagueTable& table, const ViewArgs& args) {
    std::vector<int> ids;
    for (const std::string& name : args.args) ids.push_back(TeamIdArg(table, name));
    View view;
    view.add("9", "Mannschaften", args.args);
    view.hasRows = true;
    view.rowControls = {"11"};
    view.rowHeadings = {"Spieltag"};
    for (std::size_t k = 0; k < args.args.size(); ++k) {
        view.rowControls.push_back(std::to_string(12 + k));
        view.rowHeadings.push_back(args.args[k]);
    }
    const auto places = PlacesByDay(table, LastPlayedDay(table));
    for (std::size_t d = 0; d < places.size(); ++d) {
        std::vector<std::string> row{std::to_string(d + 1) + "."};
        for (int id : ids) {
            // A damaged file's team id outside 1..40 has no place to show.
            // Nor does a withdrawn team.
            const int place = id >= 1 && id <= kMaxTeams ? places[d][static_cast<std::size_t>(id)] : 0;
            row.push_back(place == kWithdrawnPlace ? "" : std::to_string(place));
        }
        view.rows.push_back(std::move(row));
    }
    return view;
}

}  // namespace rzk
