// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A result awarded by the league ("am grünen Tisch"): it counts for a pairing
// in place of the one played, which stays recorded with the match's events.

#include <string>

#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/Notice.h"
#include "core/data/PairingRef.h"

namespace rzk {

inline constexpr const char* kAwardChange = "Spielwertung";  // the undo menu names the change
inline constexpr const char* kCheckAwardGoalsText =
    "Bitte geben Sie beide Tore der Wertung als Zahl von 0 bis 99 ein, oder lassen Sie beide Felder leer, "
    "um die Wertung aufzuheben!";
inline constexpr const char* kAwardReasonText =
    "Bitte geben Sie den Grund der Wertung an (höchstens 60 Zeichen, ohne Zeilenumbruch)!";
inline constexpr const char* kNoAwardText =
    "Für diese Begegnung gibt es keine Wertung, die aufgehoben werden könnte.";

struct AwardInput {
    PairingRef pairing;
    std::string homeGoals;  // as typed; both empty: take the award back
    std::string guestGoals;
    std::string reason;
};

// The pairing's award as the dialog starts it; empty texts without one.
AwardInput StoredAward(const LeagueTable& table, const PairingRef& pairing);

// Refused ("Fehler") for a pairing that is not there; ("Hinweis") for goals
// that are not two numbers 0..99 or both empty, a missing or overlong reason,
// or taking back an award that is not there. Otherwise the award is set,
// replaced or removed and the standings count the pairing anew.
Outcome AwardResult(Document& doc, const AwardInput& input, const Date& today);

// How a pairing's result reads where the league counts another one:
// "3:0 gew. (gespielt 1:1)", "3:0 gew." when nothing was played,
// "1:1 annulliert"; "" when it counts as played.
std::string CountedResultNote(const LeagueTable& table, int day, const MatchEntry& m);

}  // namespace rzk
