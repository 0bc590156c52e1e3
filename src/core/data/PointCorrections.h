// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Points the league adds or takes from a day on. They stay out of the team
// counters (which the counted records store and the results must explain):
// each standings takes the corrections counted by its day into its teams
// before it is ranked and shown.

#include <optional>
#include <string>
#include <vector>

#include "core/data/Records.h"

namespace rzk {

inline constexpr int kMaxCorrectionPoints = 99;
inline constexpr int kCorrectionReasonChars = 60;
inline constexpr int kMaxCorrections = 1000;

// Why the correction cannot be stored in the season, or nothing. `lastDay`
// is the latest day it may start on.
std::optional<std::string> CorrectionFault(const LeagueTable& table, const PointCorrection& c, int lastDay);

// Whether a correction counts in the standings after `day`.
inline bool CountsBy(const PointCorrection& c, int day) { return c.fromDay <= day; }

// Sets each team's `correction` to the points of its corrections counted by
// `day`, and `corrected` when it has any.
void SetCorrections(TeamList& teams, const Competition& competition, int day);

// The day the window's standings have reached: that of the latest result entry.
int StandingsDay(const LeagueTable& table);

// "3 Punkte abgezogen", "1 Punkt gutgeschrieben".
std::string CorrectionText(int points);

// The notes under a standings, one per counted correction in the order
// entered: "* TuS Mühlental: 3 Punkte abgezogen (Lizenzverstoß)".
std::vector<std::string> CorrectionNotes(const LeagueTable& table, int day);

// A team's name as the standings show it: marked when a correction counts.
std::string MarkedName(const TeamEntry& team);

// A team's points as shown: plus points and correction, "40:28" under two
// points for a win, "40" under three; may be negative.
std::string PointsText(const TeamEntry& team, PointRule rule);

}  // namespace rzk
