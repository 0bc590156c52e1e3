/*
 * Maps each view name to its argument text, its description, the least and greatest number of
 * arguments and the function that builds it. The map is built on the first call and shared
 * afterwards; it iterates by name, whatever the order written here.
 */
#include "cli/View.h"

namespace rzk::cli {

const std::map<std::string, ViewSpec>& Views() {
    static const std::map<std::string, ViewSpec> views{
        {"matchday", {"TAG", "ein geplanter Spieltag mit Ergebnissen und Tips", 1, 1, {}, MatchDayViewOf}},
        {"standings-after", {"TAG", "die Tabelle nach einem Spieltag", 1, 1, {}, StandingsAfterViewOf}},
        {"home-table", {"", "die Tabelle nur aus Heimspielen", 0, 0, {}, HomeTableViewOf}},
        {"away-table", {"", "die Tabelle nur aus Auswärtsspielen", 0, 0, {}, AwayTableViewOf}},
        {"cross-table", {"", "jede Mannschaft gegen jede: die Ergebnisse", 0, 0, {}, CrossTableViewOf}},
        {"place-curve", {"MANNSCHAFT...", "der Tabellenplatz nach jedem Spieltag", 1, kMaxTeams, {}, PlaceCurveViewOf}},
    };
    return views;
}

}  // namespace rzk::cli
