// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `rasenchronist view`: what a read-only dialog shows, keyed by its control
// numbers. A view function fills a View from the same core function that
// fills the dialog; this file turns it into text or JSON. The views by name
// are in ViewRegistry.h.

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/data/PairingRef.h"
#include "core/data/Records.h"

namespace rzk {

// A static text, a radio button or check box, or a list's entries.
using ViewValue = std::variant<std::string, bool, std::vector<std::string>>;

struct ViewField {
    std::string control;  // control number, the JSON key
    std::string label;    // what the text output puts before the value; none for a text that names itself
    ViewValue value;
};

struct View {
    std::vector<ViewField> fields;  // in the dialog's order
    // The scrolled rows: keys are the control numbers of the first visible row.
    std::vector<std::string> rowControls;
    std::vector<std::string> rowHeadings;  // text output only, one per key
    std::vector<std::vector<std::string>> rows;
    bool hasRows = false;
    // A chart curve in the chart's drawing coordinates, the origin first.
    std::vector<std::pair<double, double>> points;
    bool hasPoints = false;

    void add(std::string control, std::string label, ViewValue value) {
        fields.push_back({std::move(control), std::move(label), std::move(value)});
    }
};

// A day that is not planned, a team that does not exist: the German message,
// exit status 3.
struct ViewRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ViewArgs {
    std::vector<std::string> args;               // after NAME
    std::map<std::string, std::string> options;  // --pairing N and the like
};

nlohmann::ordered_json ViewToJson(const View& view);
std::string ViewToText(const View& view);

// Helpers for view functions: a day number 1..78 as given on the command
// line that must be planned, and a team by its name.
int PlannedDayArg(const LeagueTable& table, const std::string& text);
int TeamIdArg(const LeagueTable& table, const std::string& name);
// A pairing as TAG PAARUNG (its number in the day's list) or TAG HEIM GAST,
// the latter with the place from --pairing when the names fit several.
PairingRef PairingArg(const LeagueTable& table, const ViewArgs& args);

// The view functions, one per read-only dialog.
View MatchDayViewOf(const LeagueTable& table, const ViewArgs& args);
View GeneralViewOf(const LeagueTable& table, const ViewArgs& args);
View RemainingViewOf(const LeagueTable& table, const ViewArgs& args);
View QualificationViewOf(const LeagueTable& table, const ViewArgs& args);
View ScorersSeasonViewOf(const LeagueTable& table, const ViewArgs& args);
View ScorersDayViewOf(const LeagueTable& table, const ViewArgs& args);
View ScorersMatchViewOf(const LeagueTable& table, const ViewArgs& args);
View GoalChartViewOf(const LeagueTable& table, const ViewArgs& args);
View SpectatorChartViewOf(const LeagueTable& table, const ViewArgs& args);
View StandingsAfterViewOf(const LeagueTable& table, const ViewArgs& args);
View HomeTableViewOf(const LeagueTable& table, const ViewArgs& args);
View AwayTableViewOf(const LeagueTable& table, const ViewArgs& args);
View CrossTableViewOf(const LeagueTable& table, const ViewArgs& args);
View PlaceCurveViewOf(const LeagueTable& table, const ViewArgs& args);

}  // namespace rzk
