// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Seasons with squads and recorded goals for the scorer lists and charts,
// filled directly in the records as the goal entry would leave them.

#include <string>
#include <utility>
#include <vector>

#include "core/data/Records.h"
#include "core/season/OpsFixture.h"

namespace rzk::test {

// Players (name, season goals) appended to team `team`'s squad; ids go on
// from the squad's size.
inline void AddPlayers(LeagueTable& table, int team,
                       const std::vector<std::pair<std::string, int>>& players) {
    SquadList& squad = table.squad(team);
    for (const auto& [name, goals] : players) {
        PlayerEntry p;
        p.teamId = static_cast<std::int16_t>(team);
        p.playerId = static_cast<std::int16_t>(squad.size() + 1);
        p.name = name;
        p.seasonGoals = static_cast<std::int16_t>(goals);
        squad.push_back(p);
    }
}

enum Side { Home, Guest };

// One goal in the order it fell: the side that scored it, the scorer's id
// (0 = none; with `own` a player of the other side), the minute (-1 = none).
struct Goal {
    Side side;
    int scorer = 0;
    bool own = false;
    int minute = -1;
};

// A pairing on `day` whose result is the count of its goals; returns it.
inline MatchEntry& PutMatch(LeagueTable& table, int day, int home, int guest,
                            const std::vector<Goal>& goals) {
    MatchEntry m;
    m.homeTeam = static_cast<std::int16_t>(home);
    m.guestTeam = static_cast<std::int16_t>(guest);
    int h = 0;
    int g = 0;
    for (std::size_t k = 0; k < goals.size(); ++k) {
        (goals[k].side == Home ? h : g) += 1;
        m.runningHome[k] = static_cast<std::int16_t>(h);
        m.runningGuest[k] = static_cast<std::int16_t>(g);
        m.scorer[k] = static_cast<std::int16_t>(goals[k].scorer);
        m.ownGoal[k] = goals[k].own ? 1 : 0;
        m.minute[k] = static_cast<std::int16_t>(goals[k].minute);
    }
    m.homeGoals = static_cast<std::int16_t>(h);
    m.guestGoals = static_cast<std::int16_t>(g);
    m.scorersEntered = goals.empty() ? 0 : 1;
    table.day(day).push_back(m);
    return table.day(day).back();
}

}  // namespace rzk::test
