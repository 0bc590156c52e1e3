// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recording the goals of one pairing in the order they fell: running score,
// scorer and minute of each of at most 20 goals, and keeping every player's
// season goals equal to the normal goals credited to him in all stored slots.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/GoalSlots.h"
#include "core/data/Notice.h"
#include "core/data/ScoringSide.h"
#include "core/data/PairingRef.h"

namespace rzk {

inline constexpr const char* kGoalsChange = "Torschützen";  // the undo menu names the change
inline constexpr const char* kCheckGoalOrderText = "Bitte überprüfen Sie die Torfolge!";
inline constexpr const char* kCheckMinutesText = "Bitte überprüfen Sie die Minutenangaben!";
inline constexpr const char* kCheckScorersText = "Bitte überprüfen Sie die Torschützen!";

// The field of a goal row a refusal points at (its column).
inline constexpr int kScoreField = 0, kMinuteField = 1, kScorerField = 2;
enum class ScorerSource { Lineup, Squad };  // the header stores 1 and 0

// One goal as the dialog holds it: texts as typed (of a score only the first
// two characters count; a minute is read whole, "90+4"), scorers by player id of the home or guest squad (0 =
// none). A scorer of the side that did not score the goal is an own goal.
struct GoalRow {
    std::string homeScore;
    std::string guestScore;
    std::int16_t homeScorer = 0;
    std::int16_t guestScorer = 0;
    std::string minute;

    friend bool operator==(const GoalRow&, const GoalRow&) = default;
};

using GoalRows = std::array<GoalRow, kMaxGoals>;

struct EnterGoalsInput {
    PairingRef pairing;
    ScorerSource source = ScorerSource::Squad;
    GoalRows rows;
};

// The stored goals of the pairing as rows: empty for -1; a scorer stands in
// the column of his team (the other side for an own goal), and an id that is
// no longer in that squad is left out.
GoalRows GoalRowsOf(const LeagueTable& table, const MatchEntry& match);

ScorerSource StoredScorerSource(const TableHeader& header);

// The players offered for one side, in this order: with the line-up source
// the eleven of the pairing's line-up in slot order and then the players
// brought on in its substitutions; with the squad source the whole squad in
// list order. Empty slots and ids missing from the squad are skipped.
std::vector<std::int16_t> ScorerChoices(const LeagueTable& table, const MatchEntry& match,
                                        ScorerSource source, Side side);

// The players one row offers: the source's choices, plus the scorer stored in
// that goal slot when the source lacks him, so that confirming without
// touching the row keeps his goal.
std::vector<std::int16_t> RowScorerChoices(const LeagueTable& table, const MatchEntry& match,
                                           ScorerSource source, Side side, int k);

// Refusals, caption "Hinweis", in this order: half-given scores, a minute
// without scores, or a text that is no whole number ("Bitte überprüfen Sie
// die Angaben!"); running scores out of order, beyond the result or with gaps
// ("Bitte überprüfen Sie die Torfolge!"); a minute outside 1..120 (+0..15) or earlier
// than the one before ("Bitte überprüfen Sie die Minutenangaben!"); scorers
// in both columns, a scorer in a row without scores, or one the row does not
// offer ("Bitte überprüfen Sie die Torschützen!"). On success the old slots'
// goals are taken from their scorers (never below 0), the new ones credited,
// the slots written, the scorer source and the scorers-entered flag set, and
// the change confirmed with the scorer follow-ups. A refusal points at the
// row and field at fault.
Outcome EnterGoals(Document& doc, const EnterGoalsInput& input, const Date& today);

// Whether the scorer entry may open this pairing: it has a complete result,
// or goals stored that a changed or removed result left behind.
bool ScorerEntryChoosable(const MatchEntry& match);

}  // namespace rzk
