// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way tests build a season: teams by name with ids 1..n in entry
// order, then the header, planned pairings and squads a test needs. The
// older helpers (MakeSeason, SeasonWith, SeasonOf, PutPairings, PutSquad)
// build on it.

#include <string>
#include <utility>
#include <vector>

#include "core/data/Document.h"
#include "core/data/Records.h"

namespace rzk::test {

// Pairings (home id, guest id) on a day, planned without results.
inline void AddPairings(LeagueTable& table, int day, const std::vector<std::pair<int, int>>& pairings) {
    for (const auto& [home, guest] : pairings) {
        MatchEntry entry;
        entry.homeTeam = static_cast<std::int16_t>(home);
        entry.guestTeam = static_cast<std::int16_t>(guest);
        table.day(day).push_back(entry);
    }
}

// Players "<prefix><n>" (n = 1..players, the shirt n as well) in a team's squad.
inline void AddSquad(LeagueTable& table, int teamId, const std::string& prefix, int players) {
    for (int n = 1; n <= players; ++n) {
        PlayerEntry p;
        p.teamId = static_cast<std::int16_t>(teamId);
        p.playerId = static_cast<std::int16_t>(n);
        p.name = prefix + std::to_string(n);
        p.shirt = static_cast<std::int16_t>(n);
        table.squad(teamId).push_back(p);
    }
}

class SeasonBuilder {
public:
    explicit SeasonBuilder(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            TeamEntry& team = table_.teams.emplace_back();
            team.id = static_cast<std::int16_t>(table_.teams.size());
            team.name = name;
        }
    }
    // Teams "<prefix>1".."<prefix>n".
    static SeasonBuilder Numbered(int teams, const std::string& prefix) {
        std::vector<std::string> names;
        for (int i = 1; i <= teams; ++i) names.push_back(prefix + std::to_string(i));
        return SeasonBuilder(names);
    }

    SeasonBuilder& name(std::string tableName) {
        table_.header.tableName = std::move(tableName);
        return *this;
    }
    SeasonBuilder& dates(std::string created, std::string changed) {
        table_.header.created = std::move(created);
        table_.header.changed = std::move(changed);
        return *this;
    }
    SeasonBuilder& pairings(int day, const std::vector<std::pair<int, int>>& list) {
        AddPairings(table_, day, list);
        return *this;
    }
    SeasonBuilder& squad(int teamId, const std::string& prefix, int players) {
        AddSquad(table_, teamId, prefix, players);
        return *this;
    }
    // Sets what a test needs on every team's row.
    template <class Edit>
    SeasonBuilder& eachTeam(Edit edit) {
        for (TeamEntry& team : table_.teams) edit(team);
        return *this;
    }

    LeagueTable table() const { return table_; }
    // As a loaded document: unmodified.
    Document document() const {
        Document doc;
        doc.season = table_;
        doc.modified = false;
        return doc;
    }

private:
    LeagueTable table_;
};

}  // namespace rzk::test
