#pragma once
// The all-time table over several seasons: teams matched by name across the
// seasons, their games, results and goals summed, points under one chosen
// rule, and the number of seasons each played.

#include <map>
#include <string>
#include <vector>

#include "core/data/Records.h"

namespace rzk {

struct AllTimeRow {
    int place = 0;
    std::string name;
    int seasons = 0;
    int games = 0;
    int wins = 0;
    int draws = 0;
    int losses = 0;
    int goalsScored = 0;
    int goalsConceded = 0;
    int points = 0;

    friend bool operator==(const AllTimeRow&, const AllTimeRow&) = default;
};

struct AllTimeRule {
    int pointsPerWin = 2;  // a draw gives 1, a loss 0
    // A team renamed between seasons: its old name counts as the new one.
    std::map<std::string, std::string> same;
};

// Follows Old=New renames to the latest name; a loop stops where it closes.
std::string CurrentName(const std::string& name, const std::map<std::string, std::string>& same);

// Rows by points, then goal difference, then goals scored (equal rows share a
// place: 1, 1, 3), then by name.
std::vector<AllTimeRow> AllTimeTable(const std::vector<const LeagueTable*>& seasons, const AllTimeRule& rule);

}  // namespace rzk
