#include "core/teams/PairingChoice.h"

namespace rzk {

bool PairingChoosable(PairingPurpose purpose, const MatchEntry& entry) {
    switch (purpose) {
    case PairingPurpose::LineUp:
    case PairingPurpose::Substitutions: return true;
    case PairingPurpose::Cautions: return entry.homeSide.lineup[0] != 0 && entry.guestSide.lineup[0] != 0;
    case PairingPurpose::ScorerEntry: return entry.homeGoals != -1 && entry.guestGoals != -1;
    case PairingPurpose::MatchScorers: return entry.homeGoals != -1 || entry.guestGoals != -1;
    }
    return false;
}

int PairingHelpTopic(PairingPurpose purpose) { return purpose == PairingPurpose::MatchScorers ? 162 : 102; }

void MarkScorersEntered(Document& doc, const PairingRef& pairing) {
    if (!doc.isOpen()) return;
    MatchEntry* entry = PairingOf(*doc.season, pairing);
    if (!entry || entry->scorersEntered == 1) return;
    entry->scorersEntered = 1;
    doc.modified = true;
}

}  // namespace rzk
