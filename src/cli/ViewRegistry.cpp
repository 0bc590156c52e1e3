#include "cli/View.h"

namespace rzk::cli {

const std::map<std::string, ViewSpec>& Views() {
    static const std::map<std::string, ViewSpec> views{
        {"matchday", {"TAG", "ein geplanter Spieltag mit Ergebnissen und Tips", 1, 1, {}, MatchDayViewOf}},
    };
    return views;
}

}  // namespace rzk::cli
