// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/Document.h"

namespace rzk {

// Carries out the document's steps that concern the season as a whole.
void Document::confirmChange(const Date& today, std::span<const int> followUps, std::string_view what) {
    if (season) season->header.changed = DateStamp(today);
    modified = true;
    menu.enable(followUps);
    // Told last, so the listener finds date, flag and menu state already updated.
    if (ChangeListener* l = listener.get()) l->changeConfirmed(what);
}

bool Document::hasPlannedDay() const {
    if (!season) return false;
    for (const MatchDayList& day : season->days)
        if (!day.empty()) return true;
    return false;
}

// The modified flag, table path and menu state stay as they are.
void Document::DiscardSeason() { season.reset(); }

}  // namespace rzk
