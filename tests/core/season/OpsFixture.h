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

namespace rzk::test {

inline const Date kOpsToday{16, 12, 2026};

inline Document SeasonWith(const std::vector<std::string>& names) {
    LeagueTable table;
    table.header.created = table.header.changed = "1.8.2026";
    for (std::size_t i = 0; i < names.size(); ++i) {
        TeamEntry team;
        team.id = static_cast<std::int16_t>(i + 1);
        team.name = names[i];
        table.teams.push_back(team);
    }
    Document doc;
    doc.season = std::move(table);
    doc.modified = false;
    return doc;
}

// Teams "T1".."Tn".
inline Document SeasonOf(int teams) {
    std::vector<std::string> names;
    for (int i = 1; i <= teams; ++i) names.push_back(std::string("T").append(std::to_string(i)));
    return SeasonWith(names);
}

// Puts pairings (home id, guest id) on a day without going through planning.
inline void PutPairings(Document& doc, int day, const std::vector<std::pair<int, int>>& pairings) {
    for (auto [home, guest] : pairings) {
        MatchEntry entry;
        entry.homeTeam = static_cast<std::int16_t>(home);
        entry.guestTeam = static_cast<std::int16_t>(guest);
        doc.season->day(day).push_back(entry);
    }
}

// Puts a squad of players "<prefix><id>" (ids 1..players, shirts equal to
// the id) without going through the squad operation.
inline void PutSquad(Document& doc, int teamId, const std::string& prefix, int players) {
    for (int n = 1; n <= players; ++n) {
        PlayerEntry p;
        p.teamId = static_cast<std::int16_t>(teamId);
        p.playerId = static_cast<std::int16_t>(n);
        p.name = prefix + std::to_string(n);
        p.shirt = static_cast<std::int16_t>(n);
        doc.season->squad(teamId).push_back(p);
    }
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
