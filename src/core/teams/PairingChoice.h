// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which pairings of a match day the selection offers, per purpose of the
// event dialog it leads to.

#include "core/data/Document.h"
#include "core/data/PairingRef.h"

namespace rzk {

enum class PairingPurpose { LineUp, Cautions, Substitutions, ScorerEntry, MatchScorers, MatchReport };

// Line-up and substitutions: always. Cautions: once both line-ups are stored.
// Scorer entry: a complete result (0:0 included). Scorers of a match: at
// least one side of a result. Match report: always.
bool PairingChoosable(PairingPurpose purpose, const MatchEntry& entry);

// 102; 162 for the scorers of a match, 145 for the match report.
int PairingHelpTopic(PairingPurpose purpose);

// After a confirmed goal entry the pairing counts as having its scorers.
void MarkScorersEntered(Document& doc, const PairingRef& pairing);

}  // namespace rzk
