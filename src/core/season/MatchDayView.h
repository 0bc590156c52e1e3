// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the match-day display shows: the planned days and the rows of one day.

#include <string>
#include <vector>

#include "core/data/Records.h"

namespace rzk {

inline constexpr const char* kNotEntered = "-------";

// Days 1..78 that have pairings, ascending (the day lists of the display and
// of the result entry).
std::vector<int> PlannedDays(const LeagueTable& table);

// The day a day chooser starts on: the latest day with pairings but without
// all results, else the last complete day; 0 when nothing is planned. Of the
// days after the last complete one the first counts, so a season planned in
// advance opens on its next day, not on its last.
int OpeningDay(const LeagueTable& table);

// A goal or tip in decimal, "-------" for -1.
std::string ShownNumber(int value);

struct MatchDayRow {
    std::string home;  // team names by TeamNameById
    std::string guest;
    std::string homeGoals;  // decimal or "-------"
    std::string guestGoals;
    std::string homeTip;
    std::string guestTip;
    std::string kickoff = {};  // "Sa 22.8.2026 15:30"; "" = none
    std::string counted = {};  // "3:0 gew. (gespielt 1:1)" where the league counts another result
};

// One row per pairing of the day, in list order; none for an unplanned day
// or a day outside 1..78.
std::vector<MatchDayRow> MatchDayRows(const LeagueTable& table, int day);

// In a league of odd size one team rests each day: the names of the teams
// without a pairing on a planned day, joined by ", " (several while the day
// is planned only in part); "" for an even league, an unplanned day or one
// where every team plays.
std::string RestingTeams(const LeagueTable& table, int day);
// "spielfrei: X", or "" when RestingTeams is.
std::string RestText(const LeagueTable& table, int day);

// Whether the league counts another result than the one played for a pairing of the day.
bool DayHasCountedNote(const LeagueTable& table, int day);

// Whether a pairing of the day has a kick-off.
bool DayHasKickoff(const LeagueTable& table, int day);

// The dates the day's pairings kick off on, first to last: "22.8.2026",
// "22.–24.8.2026", "30.8.–1.9.2026", "30.12.2026–2.1.2027"; "" when none has one.
std::string DayDates(const LeagueTable& table, int day);

}  // namespace rzk
