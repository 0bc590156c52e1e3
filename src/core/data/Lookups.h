// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lookups between names and ids. Names compare exactly, letter case included;
// when several records match, the last one in list order wins.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/data/Records.h"

namespace rzk {

std::int16_t TeamIdByName(const TeamList& teams, std::string_view name);  // 0 if none
std::string TeamNameById(const TeamList& teams, int id);                  // "" if none
TeamEntry* TeamByName(TeamList& teams, std::string_view name);            // nullptr if none
TeamEntry* TeamById(TeamList& teams, int id);                             // nullptr if none
const TeamEntry* TeamById(const TeamList& teams, int id);
std::int16_t PlayerIdByName(const SquadList& squad, std::string_view name);
std::string PlayerNameById(const SquadList& squad, int id);
const PlayerEntry* PlayerById(const SquadList& squad, int id);  // nullptr if none
const PlayerEntry* PlayerByName(const SquadList& squad, std::string_view name);
PlayerEntry* PlayerByName(SquadList& squad, std::string_view name);
// The squad of the last team with that name; an empty squad if no team has it.
const SquadList& SquadOfTeamName(const TeamList& teams, std::string_view name,
                                 const std::array<SquadList, kMaxTeams>& squads);
// The squad of a team id, taken safely from whatever a record holds: an
// empty squad (or nullptr) for an id outside 1..40.
const SquadList& SquadOfTeam(const LeagueTable& table, int teamId);
const SquadList* SquadById(const LeagueTable& table, int teamId);
SquadList* SquadById(LeagueTable& table, int teamId);
std::string_view PositionName(int code);  // "" outside 0..17
int PositionCode(std::string_view name);  // -1 for a name that is no position

}  // namespace rzk
