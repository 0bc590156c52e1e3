// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/views/View.h"

namespace rzk {

const std::map<std::string, ViewSpec>& Views() {
    static const std::map<std::string, ViewSpec> views{
        {"matchday", {"TAG", "ein geplanter Spieltag mit Ergebnissen und Tipps", 1, 1, {}, MatchDayViewOf}},
        {"general", {"", "allgemeine Statistik und Informationen zur Liga", 0, 0, {}, GeneralViewOf}},
        {"remaining",
         {"MANNSCHAFT_A MANNSCHAFT_B",
          "restliche Begegnungen zweier Mannschaften",
          2,
          2,
          {},
          RemainingViewOf}},
        {"qualification", {"", "Qualifikationen und Absteiger", 0, 0, {}, QualificationViewOf}},
        {"scorers-season", {"", "die Torschützenliste der Saison", 0, 0, {}, ScorersSeasonViewOf}},
        {"scorers-day", {"TAG", "die Torschützenliste eines Spieltages", 1, 1, {}, ScorersDayViewOf}},
        {"scorers-match",
         {"TAG HEIM GAST [--pairing N]",
          "die Torschützen eines Spieles",
          3,
          3,
          {"--pairing"},
          ScorersMatchViewOf}},
        {"goal-chart", {"", "die Torverteilung über 90 Minuten", 0, 0, {}, GoalChartViewOf}},
        {"spectator-chart", {"", "die Zuschauerverteilung über die Saison", 0, 0, {}, SpectatorChartViewOf}},
        {"standings-after", {"TAG", "die Tabelle nach einem Spieltag", 1, 1, {}, StandingsAfterViewOf}},
        {"home-table", {"", "die Tabelle nur aus Heimspielen", 0, 0, {}, HomeTableViewOf}},
        {"away-table", {"", "die Tabelle nur aus Auswärtsspielen", 0, 0, {}, AwayTableViewOf}},
        {"cross-table", {"", "jede Mannschaft gegen jede: die Ergebnisse", 0, 0, {}, CrossTableViewOf}},
        {"place-curve",
         {"MANNSCHAFT...", "der Tabellenplatz nach jedem Spieltag", 1, kMaxTeams, {}, PlaceCurveViewOf}},
    };
    return views;
}

}  // namespace rzk
