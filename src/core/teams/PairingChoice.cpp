// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/teams/PairingChoice.h"

#include "core/scorers/GoalScorer.h"
#include "core/teams/Cautions.h"

namespace rzk {

// Decides for each purpose whether a pairing can be chosen and which help topic belongs to it, and
// marks a pairing once its scorers are entered.
bool PairingChoosable(PairingPurpose purpose, const MatchEntry& entry) {
    switch (purpose) {
    case PairingPurpose::LineUp:
    case PairingPurpose::Substitutions:
    case PairingPurpose::MatchReport: return true;
    case PairingPurpose::Cautions: return CautionsPossible(entry);
    // Also without a complete result while goals are stored, so they can be corrected.
    case PairingPurpose::ScorerEntry: return ScorerEntryChoosable(entry);
    // A side without goals entered holds -1, so 0 counts as a result and one known side is enough.
    case PairingPurpose::MatchScorers: return entry.homeGoals != -1 || entry.guestGoals != -1;
    }
    return false;
}

int PairingHelpTopic(PairingPurpose purpose) {
    if (purpose == PairingPurpose::MatchReport) return cmd::MatchReportHelp;
    return purpose == PairingPurpose::MatchScorers ? cmd::ScorerListsHelp : cmd::PairingHelp;
}

void MarkScorersEntered(Document& doc, const PairingRef& pairing) {
    if (!doc.isOpen()) return;
    MatchEntry* entry = PairingOf(*doc.season, pairing);
    // A pairing already marked returns early, so confirming its goals again does not set the
    // modified flag here.
    if (!entry || entry->scorersEntered == 1) return;
    entry->scorersEntered = 1;
    doc.modified = true;
}

}  // namespace rzk
