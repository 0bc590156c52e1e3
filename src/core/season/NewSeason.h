// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// From one season to the next: the teams in their final order minus those
// leaving, plus those joining; each staying team keeps its squad with season
// goals 0; settings, colours, font and rules carried over; everything else
// empty. The old season's file is not touched.

#include <optional>
#include <string>
#include <vector>

#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/Notice.h"

namespace rzk {

inline constexpr const char* kNewSeasonChange = "Neue Saison";  // the undo menu names the change

struct NewSeasonInput {
    std::string name;                  // table name of the new season
    std::vector<std::string> leaving;  // names of teams of the open season
    std::vector<std::string> joining;  // new team names, in this order after the staying ones
};

// The old name with its season counted on: "Liga 2026/27" -> "Liga 2027/28",
// "2026/2027" -> "2027/2028", "Liga 2026" -> "Liga 2027". A name without a
// year stays as it is.
std::string NextSeasonName(const std::string& name);

// The names that the settings mark as leaving: the promoted at the top when
// the leader is promoted, the relegated at the bottom.
std::vector<std::string> LeavingByZones(const LeagueTable& table);

// Asked before a new season replaces one not played to its end (caption
// "Achtung"): "Die Saison ist noch nicht abgeschlossen (17 von 34
// Spieltagen). Trotzdem eine neue Saison beginnen?". A day counts as played
// when it has pairings and all of them have results. Nothing to ask when
// every day of the season is played.
std::optional<Notice> UnfinishedSeasonQuestion(const LeagueTable& table);

// Checks, each with caption "Fehler": a season open, the table name, every
// leaving name a team of the season, every joining name storable and not
// already among the teams, an even count of at most 40 teams.
Outcome CheckNewSeason(const Document& doc, const NewSeasonInput& input);

// The new season made from `old`; the input must have passed the checks.
LeagueTable NextSeason(const LeagueTable& old, const NewSeasonInput& input, const Date& today);

// Checks, then the new season replaces the open one: untitled, modified, the
// menu of a new table (line-ups too when squads came along).
Outcome NewSeason(Document& doc, const NewSeasonInput& input, const Date& today);
// The second half of NewSeason, for a caller that closed the old season in between.
void OpenNextSeason(Document& doc, LeagueTable next, const Date& today);

}  // namespace rzk
