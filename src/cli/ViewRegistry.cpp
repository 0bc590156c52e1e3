#include "cli/View.h"

namespace rzk::cli {

const std::map<std::string, ViewSpec>& Views() {
    static const std::map<std::string, ViewSpec> views{
        {"matchday", {"TAG", "ein geplanter Spieltag mit Ergebnissen und Tips", 1, 1, {}, MatchDayViewOf}},
        {"general", {"", "allgemeine Statistik und Informationen zur Liga", 0, 0, {}, GeneralViewOf}},
        {"remaining",
         {"MANNSCHAFT_A MANNSCHAFT_B", "restliche Begegnungen zweier Mannschaften", 2, 2, {}, RemainingViewOf}},
        {"qualification", {"", "Qualifikationen und Absteiger", 0, 0, {}, QualificationViewOf}},
    };
    return views;
}

}  // namespace rzk::cli
