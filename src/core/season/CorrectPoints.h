// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Adding and removing the league's point corrections: points added or taken
// from a day on, with the league's reason.

#include <string>
#include <vector>

#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/Notice.h"

namespace rzk {

inline constexpr const char* kCorrectionChange = "Punktkorrektur";  // the undo menu names the change
inline constexpr const char* kChooseCorrectionText = "Bitte wählen Sie zuerst eine Punktkorrektur aus!";

struct CorrectPointsInput {
    std::string team;  // the chosen name; "" = no team chosen
    int points = 0;    // -99..99, not 0
    std::string reason;
    int fromDay = 0;  // 0 = before the first game
};

// Checks a team chosen and known ("Hinweis"), then points, reason and day
// ("Fehler"): points -99..99 and not 0, a reason of at most 60 characters the
// file can store, a day from 0 to the season's last. Appends the correction
// after the others (a team may have several) and ranks the standings anew.
Outcome CorrectPoints(Document& doc, const CorrectPointsInput& input, const Date& today);

// Removes the team's `index`-th correction (1-based, in the order entered).
Outcome RemoveCorrection(Document& doc, const std::string& team, int index, const Date& today);

// The season's corrections in the order entered, as the dialog lists them
// ("TuS: 3 Punkte abgezogen ab dem 5. Spieltag (Lizenzverstoß)"), each with
// the team and index that remove it.
struct CorrectionEntry {
    std::string text;
    std::string team;
    int index = 0;
};
std::vector<CorrectionEntry> CorrectionEntries(const LeagueTable& table);

}  // namespace rzk
