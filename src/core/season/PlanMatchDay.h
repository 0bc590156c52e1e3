// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Planning one match day: the pairings placed in the planning dialog (up to
// 20 rows) become the day's MatchEntry records. The dialog keeps both pages'
// rows in its own work list; nothing is stored before the final OK.

#include <string>
#include <string_view>
#include <vector>

#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/Notice.h"
#include "core/data/Records.h"

namespace rzk {

inline constexpr const char* kPlanChange = "Planung";  // the undo menu names the change
inline constexpr const char* kDayNotFreeText = "Bitte geben Sie einen noch nicht geplanten Spieltag ein!";
inline constexpr const char* kCheckPairingsText = "Bitte überprüfen Sie die Spielpaarungen!";
inline constexpr const char* kDayOutOfRangeText = "Spieltag außerhalb des gültigen Bereichs!";
inline constexpr const char* kCheckTipsText = "Bitte überprüfen Sie die Ergebnistipps!";

// One row of the planning dialog. Empty strings stand for an empty slot or
// an empty tip field; tips are the texts as typed.
struct PlanRow {
    std::string home;
    std::string guest;
    std::string homeTip;
    std::string guestTip;
};

struct PlanDayInput {
    std::string dayText;        // the day as typed in the day box ("" or not a number reads 0)
    std::vector<PlanRow> rows;  // rows 1..20 in order (first page, then second page); at most 20
    std::string kickoff = {};   // the day's kick-off as typed, "22.8.2026 15:30"; "" = none
};

// The days the dialog offers: the season's days (SeasonDays), those still without
// pairings, ascending. None for fewer than two teams.
std::vector<int> PlannableDays(const LeagueTable& table);

// The day number of the day box: an unsigned number, 0 when the text is none.
int ReadDayText(std::string_view text);

// The highest day (1..78) holding the ordered pairing home-guest, team names
// compared through TeamNameById; 0 if it exists nowhere. An empty name
// matches only an entry whose team id names no team.
int DayOfPairing(const LeagueTable& table, std::string_view home, std::string_view guest);

// Every day holding the ordered pairing, ascending, a day once per entry.
std::vector<int> DaysOfPairing(const LeagueTable& table, std::string_view home, std::string_view guest);

// The check made when a team is placed into a slot: refuses with
// "Diese Begegnung gibt es schon am <d>. Spieltag!" (caption "Hinweis",
// exclamation, d the latest) when the ordered pairing is planned as often as
// the season's rounds allow (once for two rounds). For a
// half-filled row pass the empty slot as "".
Outcome CheckPlacement(const LeagueTable& table, std::string_view home, std::string_view guest);

// All checks of the confirmation, in order, without storing anything:
// day free (not 0, not a number, not planned yet), at least one team placed,
// day at most 78, then row by row: both slots filled or both empty, every
// name a team of the table and no team twice on the day, the pairing on no
// other day, tips empty or unsigned numbers 0..99; more than 20 rows refuse
// with the pairing message. The dialog runs it for the first page's rows
// when "&Weiter..." is pressed.
Outcome CheckPlanDay(const Document& doc, const PlanDayInput& input);

// CheckPlanDay, then on success appends one MatchEntry per filled row in row
// order (teams by TeamIdByName, no result, tips as numbers or -1, everything
// else not entered) and confirms the change with the day-planned follow-ups.
// A refusal leaves the season untouched.
Outcome PlanMatchDay(Document& doc, const PlanDayInput& input, const Date& today);

}  // namespace rzk
