// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole season's plan in one step. Every team meets every other once a
// round, home and away swapped from one round to the next; the days are
// written one by one through the planning operation, so its checks hold.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/Notice.h"

namespace rzk {

inline constexpr const char* kScheduleChange = "Spielplan";  // the undo menu names the change
inline constexpr const char* kTooFewTeamsText =
    "Für einen Spielplan sind mindestens zwei Mannschaften nötig!";
inline constexpr const char* kDuplicateNamesText =
    "Für einen Spielplan müssen alle Mannschaftsnamen verschieden sein!";
inline constexpr const char* kCheckOrderText = "Bitte überprüfen Sie die Reihenfolge der Mannschaften!";
inline constexpr const char* kAllDaysPlannedText = "Alle Spieltage sind bereits geplant!";
inline constexpr const char* kNothingLeftText = "Alle Begegnungen sind bereits geplant!";
inline constexpr const char* kPlanFreeDaysText =
    "Es sind bereits Spieltage geplant. Sollen nur die noch freien Spieltage geplant werden? "
    "Geplante Spieltage bleiben unverändert.";

// Our own generator, so that a seed gives the same order on every build and
// compiler (the standard library's distributions are not specified exactly).
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();                      // splitmix64
    std::uint64_t below(std::uint64_t bound);  // uniform in 0..bound-1, bound > 0

private:
    std::uint64_t state_;
};

// Fisher-Yates with SeededRandom.
std::vector<std::string> ShuffledOrder(std::vector<std::string> names, std::uint64_t seed);

// The pairings of every day as (home, guest) positions 0..teams-1 in the
// order of the teams. Circle method: an odd count gets a resting team each
// day (rounds * teams days), an even count rounds * (teams - 1) days. With
// `mirror` the second round repeats the first round's days in order with
// home and guest swapped, else it starts one day later; a third and fourth
// round repeat the first and second. No team has more than two home or two away games in a row, except
// the mirrored plan of four teams, where that cannot be avoided.
using Fixture = std::vector<std::vector<std::pair<int, int>>>;
Fixture RoundRobin(int teams, bool mirror, int rounds = kDefaultRounds);

struct GenerateScheduleInput {
    std::vector<std::string> order;     // every team name once; empty: the team list's order
    std::optional<std::uint64_t> seed;  // shuffle that order with this seed
    bool mirror = true;
};

// The order the plan is built in: the given (or the team list's) order,
// shuffled when a seed is given.
std::vector<std::string> ScheduleOrder(const LeagueTable& table, const GenerateScheduleInput& input);

// The question asked when some days of the season are planned already.
Notice PlanFreeDaysQuestion();

// Refusals in order (caption "Hinweis"): no season, fewer than two teams, two
// teams with one name, an order that is not every team name exactly once,
// every day of the season planned. When some days are planned the question
// is asked; "Nein" gives Declined(). Then each free day gets its generated
// pairings through PlanMatchDay, leaving out pairings that exist on a day
// already; planned days stay exactly as they are. Nothing is written unless
// every day is accepted; nothing to plan at all is a refusal too.
Outcome GenerateSchedule(Document& doc, const GenerateScheduleInput& input, const Ask& ask,
                         const Date& today);

}  // namespace rzk

namespace rzk {

// The dialog's start value field when shuffling is chosen: an unsigned number.
inline constexpr const char* kCheckSeedText =
    "Bitte geben Sie als Startwert eine ganze Zahl von 0 bis 2147483647 ein!";

}  // namespace rzk
