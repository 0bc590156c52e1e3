// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A team that leaves the league during the season: either all its results
// are annulled, or its played results stay and its games from the day of the
// withdrawal on go to the opponents with the season's award goals.

#include <string>

#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/Notice.h"

namespace rzk {

inline constexpr const char* kWithdrawChange = "Rückzug";  // the undo menu names the change
inline constexpr const char* kWithdrawDayText =
    "Bitte geben Sie den Spieltag des Rückzugs als Zahl von 1 bis 78 ein!";
inline constexpr const char* kLastTeamText = "Es muss mindestens eine Mannschaft im Wettbewerb bleiben!";

struct WithdrawInput {
    std::string team;  // the chosen name
    std::string day;   // as typed: the first day the team no longer plays
    WithdrawalRule rule = WithdrawalRule::Annul;
};

// Refused ("Hinweis") without a known team, for a day that is not 1..78, or
// when no other team would stay. A team withdrawn already takes the new day
// and rule. The standings count the team's pairings anew; it is listed below
// all others.
Outcome WithdrawTeam(Document& doc, const WithdrawInput& input, const Date& today);

// The withdrawal of a team, or nullptr.
const Withdrawal* WithdrawalOf(const LeagueTable& table, int teamId);

}  // namespace rzk
