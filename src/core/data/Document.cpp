#include "core/data/Document.h"

namespace rzk {

void Document::confirmChange(const Date& today, std::span<const int> followUps) {
    if (season) season->header.changed = DateStamp(today);
    modified = true;
    menu.enable(followUps);
}

bool Document::hasPlannedDay() const {
    if (!season) return false;
    for (const MatchDayList& day : season->days)
        if (!day.empty()) return true;
    return false;
}

void Document::DiscardSeason() { season.reset(); }

}  // namespace rzk
