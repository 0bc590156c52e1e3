// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Entering, changing or removing the results of one planned match day. The
// standings follow: the day's old results leave the counters before the new
// ones enter them, the list is re-sorted and numbered, every team gets a trend.

#include <string>
#include <vector>

#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/Notice.h"

namespace rzk {

inline constexpr const char* kResultsChange = "Ergebnisse";  // the undo menu names the change
inline constexpr const char* kCheckResultsText = "Bitte überprüfen Sie die Ergebniseintragungen!";
inline constexpr const char* kGoalsBeyondResultQuestion =
    "Die erfassten Tore passen nicht mehr zum Ergebnis. Torfolge löschen?";
inline constexpr const char* kResultsOverflowText =
    "Die Ergebnisse lassen sich nicht eintragen: Ein Punktestand läge außerhalb von 0 bis 255 oder eine "
    "Tor- oder Spielzahl über 32767, mehr kann die Tabellendatei nicht speichern!";

// The two result fields of one pairing as typed; "" or "-1" means empty.
struct ResultTexts {
    std::string home;
    std::string guest;

    friend bool operator==(const ResultTexts&, const ResultTexts&) = default;
};

struct EnterResultsInput {
    int day = 0;                       // a planned day, 1..78
    std::vector<ResultTexts> results;  // one per pairing of the day, in list order
};

// Refusals, in this order: a day without pairings ("Dieser Spieltag ist nicht
// geplant!"); a number of entries other than the day's pairing count, one side
// of a result empty, or a text that is not -1 or a number 0..99 ("Bitte
// überprüfen Sie die Ergebniseintragungen!"); caption "Hinweis", exclamation;
// results that would carry a counter beyond its field (a manipulated table at
// 255 points), caption "Fehler".
// On success: retract the day's old results, write the goals (both -1 when
// empty), set the day's results flag, apply the new results, sort, number
// the places, set every team's trend, raise (never lower) the current match
// day to this day, and confirm with the results-entered follow-ups.
// Results below the goals recorded for their pairing ask
// kGoalsBeyondResultQuestion once (caption "Achtung"): "Ja" deletes those
// pairings' goal sequences, taking the goals from their scorers, and says so in
// a note; "Nein" keeps them (the season check finds them). Without `ask` the
// answer is "Ja", as for `apply`.
Outcome EnterResults(Document& doc, const EnterResultsInput& input, const Date& today, const Ask& ask = {});

}  // namespace rzk
