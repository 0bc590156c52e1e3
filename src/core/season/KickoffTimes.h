// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kick-off of single pairings: one pairing by the command line, the
// pairings of a whole day by the dialog "Anstoßzeiten".

#include <string>
#include <vector>

#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/Notice.h"
#include "core/data/PairingRef.h"

namespace rzk {

inline constexpr const char* kKickoffChange = "Anstoßzeiten";  // the undo menu names the change
inline constexpr const char* kCheckKickoffText =
    "Bitte geben Sie den Anstoß als Datum mit Uhrzeit ein, etwa 22.8.2026 15:30, oder lassen Sie das Feld "
    "leer!";

struct PairingKickoff {
    PairingRef pairing;
    std::string kickoff;  // as typed: "22.8.2026 15:30", "22.8.26", "" = none
};

// Refused ("Fehler") for a pairing that is not there, ("Hinweis") for a text
// that is no date or time; otherwise stored.
Outcome SetKickoff(Document& doc, const PairingKickoff& input, const Date& today);

struct KickoffTimesInput {
    int day = 0;
    std::vector<std::string> kickoffs;  // per pairing of the day in planning order
};

// The day's kick-offs as the dialog starts them, in the typed form.
std::vector<std::string> StoredKickoffs(const LeagueTable& table, int day);

// Every text checked first; the first that is no kick-off is refused and
// points at its row (FieldAt row), nothing written. One undo step.
Outcome SetKickoffTimes(Document& doc, const KickoffTimesInput& input, const Date& today);

}  // namespace rzk
