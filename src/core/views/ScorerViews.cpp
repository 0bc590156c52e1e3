// SPDX-License-Identifier: GPL-3.0-or-later
// The views of the scorer lists and of the goal and spectator charts.

#include "core/views/View.h"
#include "core/scorers/Charts.h"
#include "core/scorers/ScorerLists.h"
#include "core/season/MatchDayView.h"
#include "core/data/NumberText.h"
#include "core/data/PairingRef.h"

namespace rzk {

namespace {

// Fills views with scorer lists and chart figures: a ranking, goal list or chart is computed from
// the season first, then copied in as labelled fields, rows or curve points under control numbers
// held as text. The season and match-day lists share their row layout, and the two charts share
// their scale fields and curve.
void AddRanking(View& view, const Ranking& ranking) {
    view.hasRows = true;
    view.rowControls = {"51", "11", "12", "13"};
    view.rowHeadings = {"", "Tore", "Spieler", "Verein"};
    // Read by the same index as the ranking, so it must hold a rank for each entry; the place
    // shown is this rank, not the row's position.
    const std::vector<int> ranks = SharedRanks(ranking);
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        const ScorerListEntry& e = ranking[i];
        view.rows.push_back({std::to_string(ranks[i]) + ".", std::to_string(e.goals), e.player, e.team});
    }
}

void AddChart(View& view, const ChartFigure& figure, const char* unit) {
    view.add("11", "Tabelle", figure.tableName);
    view.add("12", "Spieltag", figure.currentDay);
    // Controls count from 13, labels from 1: k = 0 gives "13" and "Tore an Marke 1". The spectator
    // chart's day labels start at 18, so more than five marks would give two fields one number.
    for (int k = 0; k < kScaleMarks; ++k)
        view.add(std::to_string(13 + k), std::string(unit) + " an Marke " + std::to_string(k + 1),
                 figure.scaleLabels[static_cast<std::size_t>(k)]);
}

// The flag is set even for an empty curve, so a chart without points still says that it is one.
void AddCurve(View& view, const ChartFigure& figure) {
    view.hasPoints = true;
    for (const ChartPoint& p : figure.curve) view.points.emplace_back(p.x, p.y);
}

}  // namespace

View ScorersSeasonViewOf(const LeagueTable& table, const ViewArgs&) {
    View view;
    view.add("9", "Tabelle", table.header.tableName);
    AddRanking(view, SeasonRanking(table));
    return view;
}

View ScorersDayViewOf(const LeagueTable& table, const ViewArgs& args) {
    // A missing argument throws from at() before anything is put into the view.
    const int day = PlannedDayArg(table, args.args.at(0));
    View view;
    view.add("9", "Tabelle", table.header.tableName);
    std::vector<std::string> days;
    for (int d : PlannedDays(table)) days.push_back(std::to_string(d));
    view.add("10", "Spieltag", days);
    // The field above offers all planned days, while the ranking is that of the chosen day alone.
    AddRanking(view, MatchDayRanking(table, day));
    return view;
}

View ScorersMatchViewOf(const LeagueTable& table, const ViewArgs& args) {
    const std::optional<MatchScorerList> list = MatchScorers(table, PairingArg(table, args));
    View view;
    view.add("36", "Spieltag", list->day);
    view.add("37", "Heimmannschaft", list->home);
    view.add("38", "Gastmannschaft", list->guest);
    view.add("39", "Tore Heim", list->homeGoals);
    view.add("40", "Tore Gast", list->guestGoals);
    view.hasRows = true;
    view.rowControls = {"51", "11", "12", "13", "14", "15"};
    view.rowHeadings = {"", "Tor", "zum", "Spieler des Heimteams", "Spieler des Gastteams", "Min."};
    int number = 0;
    // A running number from 1, one for each goal, unlike the shared ranks of the scorer lists.
    for (const MatchGoalRow& r : list->rows)
        view.rows.push_back({std::to_string(++number) + ".", r.homeScore, r.guestScore, r.homeScorer,
                             r.guestScorer, r.minute});
    return view;
}

View GoalChartViewOf(const LeagueTable& table, const ViewArgs&) {
    const GoalChart chart = MakeGoalChart(table);
    View view;
    AddChart(view, chart.figure, "Tore");
    AddCurve(view, chart.figure);
    return view;
}

View SpectatorChartViewOf(const LeagueTable& table, const ViewArgs&) {
    const SpectatorChart chart = MakeSpectatorChart(table);
    View view;
    AddChart(view, chart.figure, "Zuschauer");
    // Continues the numbering behind the scale marks: k = 0 is control "18", "Spieltag an Marke
    // 1".
    for (int k = 0; k < kDayLabels; ++k)
        view.add(std::to_string(18 + k), "Spieltag an Marke " + std::to_string(k + 1),
                 chart.dayLabels[static_cast<std::size_t>(k)]);
    AddCurve(view, chart.figure);
    return view;
}

}  // namespace rzk
