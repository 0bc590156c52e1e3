// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/Lookups.h"

#include <algorithm>

namespace rzk {

namespace {

// The last element of `list` for which `match` holds, or nullptr.
template <class List, class Match>
auto* LastMatch(List& list, Match match) {
    // Searching from the back makes the last record win: with matches at positions 1 and 4, the
    // one at 4 is found.
    auto it = std::find_if(list.rbegin(), list.rend(), match);
    // The pointer leads into the caller's list, so it is good only while that element stays in
    // place. A const list gives a pointer to const.
    return it == list.rend() ? nullptr : &*it;
}

// The place in this array is the position code: 0 is "Torwart", 10 "Mittelfeldzentrum", 17
// "rechter Sturm". Reordering the entries would change what existing codes mean.
const std::string_view kPositions[] = {"Torwart",
                                       "Libero",
                                       "Vorstopper",
                                       "linke Abwehr",
                                       "halblinke Abwehr",
                                       "Abwehrzentrum",
                                       "halbrechte Abwehr",
                                       "rechte Abwehr",
                                       "linkes Mittelfeld",
                                       "halblinkes Mittelfeld",
                                       "Mittelfeldzentrum",
                                       "halbrechtes Mittelfeld",
                                       "rechtes Mittelfeld",
                                       "linker Sturm",
                                       "halblinker Sturm",
                                       "Sturmzentrum",
                                       "halbrechter Sturm",
                                       "rechter Sturm"};

}  // namespace

std::int16_t TeamIdByName(const TeamList& teams, std::string_view name) {
    const auto* t = LastMatch(teams, [&](const TeamEntry& e) { return e.name == name; });
    return t ? t->id : std::int16_t{0};
}

// Returns a copy of the name. An empty string can also come from a team whose name is empty, so it
// does not prove that the id is missing.
std::string TeamNameById(const TeamList& teams, int id) {
    const TeamEntry* t = TeamById(teams, id);
    return t ? t->name : std::string();
}

TeamEntry* TeamByName(TeamList& teams, std::string_view name) {
    return LastMatch(teams, [&](const TeamEntry& e) { return e.name == name; });
}

TeamEntry* TeamById(TeamList& teams, int id) {
    return LastMatch(teams, [&](const TeamEntry& e) { return e.id == id; });
}

const TeamEntry* TeamById(const TeamList& teams, int id) {
    return LastMatch(teams, [&](const TeamEntry& e) { return e.id == id; });
}

// Names are looked up within this one squad only; 0 stands for no match.
std::int16_t PlayerIdByName(const SquadList& squad, std::string_view name) {
    const auto* p = PlayerByName(squad, name);
    return p ? p->playerId : std::int16_t{0};
}

std::string PlayerNameById(const SquadList& squad, int id) {
    const PlayerEntry* p = PlayerById(squad, id);
    return p ? p->name : std::string();
}

const PlayerEntry* PlayerById(const SquadList& squad, int id) {
    return LastMatch(squad, [&](const PlayerEntry& e) { return e.playerId == id; });
}

const PlayerEntry* PlayerByName(const SquadList& squad, std::string_view name) {
    return LastMatch(squad, [&](const PlayerEntry& e) { return e.name == name; });
}

PlayerEntry* PlayerByName(SquadList& squad, std::string_view name) {
    return LastMatch(squad, [&](const PlayerEntry& e) { return e.name == name; });
}

const SquadList& SquadOfTeamName(const TeamList& teams, std::string_view name,
                                 const std::array<SquadList, kMaxTeams>& squads) {
    // Static, so that the returned reference stays valid after the call.
    static const SquadList kNoSquad;
    const int id = TeamIdByName(teams, name);
    // Catches the 0 of an unknown name as well as an id outside the array, before it becomes an
    // index.
    if (id < 1 || id > kMaxTeams) return kNoSquad;
    // Ids count from 1 and the array from 0: team 40 has its squad at index 39.
    return squads[static_cast<std::size_t>(id - 1)];
}

const SquadList& SquadOfTeam(const LeagueTable& table, int teamId) {
    static const SquadList kNoSquad;
    // The table is const here, so this picks the const overload of SquadById, which does the range
    // check.
    const SquadList* squad = SquadById(table, teamId);
    return squad ? *squad : kNoSquad;
}

const SquadList* SquadById(const LeagueTable& table, int teamId) {
    return teamId >= 1 && teamId <= kMaxTeams ? &table.squad(teamId) : nullptr;
}

// The variant for callers that change players, such as taking season goals back from scorers.
SquadList* SquadById(LeagueTable& table, int teamId) {
    return teamId >= 1 && teamId <= kMaxTeams ? &table.squad(teamId) : nullptr;
}

std::string_view PositionName(int code) {
    // With 18 names, code 17 is the last valid one; 18 and -1 both give an empty view.
    if (code < 0 || code >= static_cast<int>(std::size(kPositions))) return {};
    return kPositions[code];
}

int PositionCode(std::string_view name) {
    for (int code = 0; code < static_cast<int>(std::size(kPositions)); ++code)
        if (kPositions[code] == name) return code;
    // Not 0, because 0 is the code of "Torwart".
    return -1;
}

}  // namespace rzk
