// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Overwriting the points and goals of one team by hand, after a warning.

#include <string>

#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/Notice.h"

namespace rzk {

inline constexpr const char* kManipulateChange = "Manipulation";  // the undo menu names the change
inline constexpr const char* kManipulationWarningText =
    "Die Veränderung kann zu einem inkonsistenten Datenbestand führen. "
    "Soll die Manipulation wirklich durchgeführt werden?";

struct ManipulateInput {
    std::string team;        // the chosen name; "" = no team chosen
    std::string plusPoints;  // the four edits as typed
    std::string minusPoints;
    std::string goalsScored;
    std::string goalsConceded;
};

// The warning asked through `ask` (caption "Achtung", question icon).
Notice ManipulationWarning();

// Checks in this order: a team chosen ("Bitte wählen Sie zuerst eine
// Mannschaft aus!", "Hinweis", exclamation) and known to the table; each text
// an unsigned number that fits its field (points 0..255, goals 0..32767),
// else "Bitte überprüfen Sie die Angaben!" ("Fehler", no icon). Then the
// warning is asked; "Nein" gives Declined(). "Ja" writes the four values into
// the last team with that name, sorts and numbers the standings (trends stay)
// and confirms with the manipulated follow-up.
Outcome ManipulateTable(Document& doc, const ManipulateInput& input, const Ask& ask, const Date& today);

}  // namespace rzk
