#include "core/scorers/ScorerLists.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/data/Lookups.h"
#include "core/scorers/ScoringSide.h"

namespace rzk {

namespace {

void Insert(Ranking& ranking, ScorerListEntry entry) {
    if (entry.goals < 1) return;
    const auto before = std::find_if(ranking.begin(), ranking.end(), [&](const ScorerListEntry& e) {
        return e.goals <= entry.goals;
    });
    ranking.insert(before, std::move(entry));
    if (ranking.size() > static_cast<std::size_t>(kRankingRows)) ranking.pop_back();
}

// A team id from a record may be anything a file held.
const SquadList* SquadOf(const LeagueTable& table, int teamId) {
    if (teamId < 1 || teamId > kMaxTeams) return nullptr;
    return &table.squad(teamId);
}

std::string NumberOrEmpty(int value) { return value == -1 ? std::string() : std::to_string(value); }

}  // namespace

Ranking SeasonRanking(const LeagueTable& table) {
    Ranking ranking;
    for (int t = 1; t <= kMaxTeams; ++t) {
        const std::string team = TeamNameById(table.teams, t);
        for (const PlayerEntry& player : table.squad(t))
            Insert(ranking, {player.name, player.seasonGoals, team});
    }
    return ranking;
}

Ranking MatchDayRanking(const LeagueTable& table, int day) {
    Ranking ranking;
    if (day < 1 || day > kMaxDays) return ranking;
    const MatchDayList& list = table.day(day);
    // A goal counts for the player of the team that scored it, not for a name.
    const auto counted = [](const MatchEntry& m, int k) {
        const auto i = static_cast<std::size_t>(k - 1);
        return HoldsGoal(m, k) && m.scorer[i] != 0 && m.ownGoal[i] == 0;
    };
    std::set<std::pair<int, int>> ranked;
    for (const MatchEntry& entry : list) {
        for (int k = 1; k <= kMaxGoals; ++k) {
            if (!counted(entry, k)) continue;
            const int team = ScorerTeam(entry, k);
            const int player = entry.scorer[static_cast<std::size_t>(k - 1)];
            if (!ranked.insert({team, player}).second) continue;
            const SquadList* squad = SquadOf(table, team);
            const std::string name = squad ? PlayerNameById(*squad, player) : std::string();
            if (name.empty()) continue;  // no longer in the squad: nobody to name
            int goals = 0;
            for (const MatchEntry& other : list)
                for (int j = 1; j <= kMaxGoals; ++j)
                    if (counted(other, j) && ScorerTeam(other, j) == team &&
                        other.scorer[static_cast<std::size_t>(j - 1)] == player)
                        ++goals;
            Insert(ranking, {name, goals, TeamNameById(table.teams, team)});
        }
    }
    return ranking;
}

std::optional<MatchScorerList> MatchScorers(const LeagueTable& table, const PairingRef& pairing) {
    const MatchEntry* entry = PairingOf(table, pairing);
    if (!entry) return std::nullopt;
    MatchScorerList list;
    list.day = std::to_string(pairing.day);
    list.home = TeamNameById(table.teams, entry->homeTeam);
    list.guest = TeamNameById(table.teams, entry->guestTeam);
    // As the pairing selection hands the result over: a missing value reads 0.
    list.homeGoals = std::to_string(std::max<int>(0, entry->homeGoals));
    list.guestGoals = std::to_string(std::max<int>(0, entry->guestGoals));
    for (int k = 1; k <= kMaxGoals; ++k) {
        if (!HoldsGoal(*entry, k)) continue;
        const auto i = static_cast<std::size_t>(k - 1);
        MatchGoalRow& row = list.rows[i];
        row.homeScore = std::to_string(entry->runningHome[i]);
        row.guestScore = std::to_string(entry->runningGuest[i]);
        row.minute = NumberOrEmpty(entry->minute[i]);
        if (entry->scorer[i] == 0) continue;
        const int team = ScorerTeam(*entry, k);
        const SquadList* squad = SquadOf(table, team);
        const std::string name = squad ? PlayerNameById(*squad, entry->scorer[i]) : std::string();
        (ScorerIsHome(*entry, k) ? row.homeScorer : row.guestScorer) = name;
    }
    return list;
}

}  // namespace rzk
