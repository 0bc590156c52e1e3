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
// überprüfen Sie die Ergebniseintragungen!"); caption "Hinweis", exclamation.
// On success: retract the day's old results, write the goals (both -1 when
// empty), set the day's results flag, apply the new results, sort, number
// the places, set every team's trend, raise (never lower) the current match
// day to this day, and confirm with the results-entered follow-ups.
Outcome EnterResults(Document& doc, const EnterResultsInput& input, const Date& today);

}  // namespace rzk
