// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Entering the spectators of every pairing of one planned match day. The
// standings are not touched; the figures feed the statistics and the chart.

#include <string>
#include <vector>

#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/Notice.h"

namespace rzk {

inline constexpr const char* kSpectatorsChange = "Zuschauer";  // the undo menu names the change
inline constexpr const char* kCheckSpectatorsText = "Bitte überprüfen Sie die Zuschauerzahlen!";
inline constexpr int kSpectatorChars = 6;  // what the edit field takes
inline constexpr long kLargestSpectators = 999999;

struct EnterAttendanceInput {
    int day = 0;                          // a planned day, 1..78
    std::vector<std::string> spectators;  // one text per pairing, in list order; "" or "-1" = not entered
};

// Refusals, caption "Hinweis", exclamation: a day without pairings ("Dieser
// Spieltag ist nicht geplant!"); a number of entries other than the day's
// pairing count, or a text that is neither empty, -1, a number 0..999999
// nor the pairing's stored number unchanged ("Bitte überprüfen Sie die
// Zuschauerzahlen!"). On success the numbers are written (-1 = not entered)
// and the change is confirmed with the spectator follow-ups.
Outcome EnterAttendance(Document& doc, const EnterAttendanceInput& input, const Date& today);

}  // namespace rzk
