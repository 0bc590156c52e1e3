// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The remaining games of one team: every other team rounds / 2 times at home
// " (H)" and as often away " (A)", once more " (H/A)" for an odd number of
// rounds, less the games that have a result.

#include <string>
#include <vector>

#include "core/data/Records.h"

namespace rzk {

// The team names of the list, sorted as the drop-down lists show them
// (letter case ignored; equal names keep their order).
std::vector<std::string> SortedTeamNames(const TeamList& teams);

struct TeamFixtures {
    std::string plusPoints;  // decimal, from the team's record
    std::string minusPoints;
    std::string goalsScored;
    std::string goalsConceded;
    std::vector<std::string> games;  // "Name (H)", "Name (A)", by standings order
};

// The half of the dialog for the team TeamIdByName finds for `name`; all
// empty for a name no team carries.
TeamFixtures RemainingFixturesOf(const LeagueTable& table, const std::string& name);

}  // namespace rzk
