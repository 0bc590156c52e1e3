#include "core/data/Document.h"

namespace rzk {

void Document::confirmChange(const Date& today, std::span<const int> followUps) {
    if (season) season->header.changed = DateStamp(today);
    modified = true;
    menu.enable(followUps);
}

void Document::DiscardSeason() { season.reset(); }

}  // namespace rzk
