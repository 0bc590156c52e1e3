// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stats/RemainingFixtures.h"

#include <algorithm>
#include <cctype>

#include "core/data/CountedResult.h"
#include "core/data/Ranking.h"
#include "core/data/Lookups.h"

namespace rzk {

namespace {

// The odd meeting of an odd number of rounds, whose venue the plan decides.
constexpr const char* kOpenVenue = " (H/A)";

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    // Compares byte by byte, folding each with tolower in the current C locale; a name that is the
    // beginning of another sorts first. The cast is needed because tolower is undefined for
    // negative char values other than EOF.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

// Erases one occurrence only, as the same text stands in the list once for each meeting at that
// venue. The result tells RemovePlayed whether to try the open venue instead.
bool RemoveFirst(std::vector<std::string>& games, const std::string& game) {
    const auto it = std::find(games.begin(), games.end(), game);
    if (it == games.end()) return false;
    games.erase(it);
    return true;
}

// A played game takes its own venue first, then a meeting of open venue.
void RemovePlayed(std::vector<std::string>& games, const std::string& opponent, const char* venue) {
    // With 3 rounds an opponent is listed as (H), (A) and (H/A). A first home game removes (H), a
    // second one finds none left and removes (H/A). If neither is there, the list stays as it is.
    if (!RemoveFirst(games, opponent + venue)) RemoveFirst(games, opponent + kOpenVenue);
}

}  // namespace

std::vector<std::string> SortedTeamNames(const TeamList& teams) {
    std::vector<std::string> names;
    for (const TeamEntry& team : teams) names.push_back(team.name);
    std::stable_sort(names.begin(), names.end(), LessIgnoringCase);
    return names;
}

// Builds the full programme against every other team first, then strikes out the played games.
// Entries are matched by their whole text, so the name and venue suffix must be spelled the same
// in both steps.
TeamFixtures RemainingFixturesOf(const LeagueTable& table, const std::string& name) {
    TeamFixtures half;
    const int id = TeamIdByName(table.teams, name);
    if (id == 0) return half;
    for (const TeamEntry& team : table.teams) {
        // A withdrawn team plays no more games.
        if (team.place == kWithdrawnPlace) continue;
        if (team.id == id) {
            half.plusPoints = std::to_string(team.plusPoints);
            half.minusPoints = std::to_string(team.minusPoints);
            half.goalsScored = std::to_string(team.goalsScored);
            half.goalsConceded = std::to_string(team.goalsConceded);
            continue;
        }
        const int rounds = table.competition.rounds;
        // Integer division leaves out the odd round, which is added below with an open venue: 3
        // rounds give one (H), one (A) and one (H/A).
        for (int k = 0; k < rounds / 2; ++k) {
            half.games.push_back(team.name + " (H)");
            half.games.push_back(team.name + " (A)");
        }
        if (rounds % 2 != 0) half.games.push_back(team.name + kOpenVenue);
    }
    MatchDayList scratch;
    for (int d = 1; d <= kMaxDays; ++d)
        for (const MatchEntry& e : CountedDay(table, d, scratch)) {
            // Pairings planned but without a result are still to be played and stay in the list.
            if (!e.hasResult()) continue;
            if (e.homeTeam == id)
                RemovePlayed(half.games, TeamNameById(table.teams, e.guestTeam), " (H)");
            else if (e.guestTeam == id)
                RemovePlayed(half.games, TeamNameById(table.teams, e.homeTeam), " (A)");
        }
    return half;
}

}  // namespace rzk
