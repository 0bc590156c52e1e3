// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A season built by hand for the match-day and settings operations: teams in
// entry order with ids 1..n, nothing planned.

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/Records.h"
#include "core/data/SeasonBuilder.h"

namespace rzk::test {

inline const Date kOpsToday{16, 12, 2026};

inline Document SeasonWith(const std::vector<std::string>& names) {
    return SeasonBuilder(names).dates("1.8.2026", "1.8.2026").document();
}

// Teams "T1".."Tn".
inline Document SeasonOf(int teams) {
    return SeasonBuilder::Numbered(teams, "T").dates("1.8.2026", "1.8.2026").document();
}

// Puts pairings (home id, guest id) on a day without going through planning.
inline void PutPairings(Document& doc, int day, const std::vector<std::pair<int, int>>& pairings) {
    AddPairings(*doc.season, day, pairings);
}

// Puts a squad of players "<prefix><id>" (ids 1..players, shirts equal to
// the id) without going through the squad operation.
inline void PutSquad(Document& doc, int teamId, const std::string& prefix, int players) {
    AddSquad(*doc.season, teamId, prefix, players);
}

inline const TeamEntry& Team(const Document& doc, const std::string& name) {
    for (const TeamEntry& team : doc.season->teams)
        if (team.name == name) return team;
    throw std::logic_error("no team " + name);
}

// Team names in list (standings) order.
inline std::vector<std::string> Order(const Document& doc) {
    std::vector<std::string> names;
    for (const TeamEntry& team : doc.season->teams) names.push_back(team.name);
    return names;
}

}  // namespace rzk::test
