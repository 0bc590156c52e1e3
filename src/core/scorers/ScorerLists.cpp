// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scorers/ScorerLists.h"

#include <algorithm>
#include <utility>

#include "core/data/Lookups.h"
#include "core/data/ScoringSide.h"

namespace rzk {

namespace {

// Rows point at the team name instead of copying it, so the fallback must outlive every call; a
// local empty string would leave them dangling.
const std::string kNoTeam;

// Most goals first and of equal counts the one met last first, cut at
// `rows`: as if each newcomer went before the first entry with no more
// goals than he. Only references are moved about.
std::vector<ScorerRow> Ranked(const std::vector<ScorerRow>& met, std::size_t rows = kRankingRows) {
    // Sorts positions, not rows. The position also breaks ties, so no two entries compare equal
    // and the unstable partial sort still gives one fixed order: goals 2, 3, 2 give positions 1,
    // 2, 0.
    std::vector<std::size_t> order(met.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Keeps the sort's middle iterator inside the vector when fewer entries were met than rows are
    // asked for.
    const auto shown = std::min(order.size(), rows);
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown), order.end(),
                      [&](std::size_t a, std::size_t b) {
                          return met[a].goals != met[b].goals ? met[a].goals > met[b].goals : a > b;
                      });
    std::vector<ScorerRow> ranking;
    ranking.reserve(shown);
    for (std::size_t k = 0; k < shown; ++k) ranking.push_back(met[order[k]]);
    return ranking;
}

// Returns a reference so that callers may keep its address. It points into the table or at
// kNoTeam, and it holds only while the table's teams stay in place.
const std::string& TeamNameOf(const LeagueTable& table, int id) {
    const TeamEntry* team = TeamById(table.teams, id);
    return team ? team->name : kNoTeam;
}

std::string NumberOrEmpty(int value) { return value == -1 ? std::string() : std::to_string(value); }

}  // namespace

// The order of collecting decides ties, since Ranked puts the later one first: of equal counts the
// higher team id leads, and within a team the later squad place. The rows only point into the
// table, so names are copied just for those that make the cut.
Ranking SeasonRanking(const LeagueTable& table) {
    std::vector<ScorerRow> met;
    for (int t = 1; t <= kMaxTeams; ++t) {
        const std::string& team = TeamNameOf(table, t);
        for (const PlayerEntry& player : table.squad(t))
            if (player.seasonGoals >= 1) met.push_back({&player.name, player.seasonGoals, &team});
    }
    Ranking ranking;
    for (const ScorerRow& row : Ranked(met)) ranking.push_back({*row.player, row.goals, *row.team});
    return ranking;
}

// Takes the default limit of MatchDayRankingRows and copies the names, so the result no longer
// depends on the table.
Ranking MatchDayRanking(const LeagueTable& table, int day) {
    Ranking ranking;
    for (const ScorerRow& row : MatchDayRankingRows(table, day))
        ranking.push_back({*row.player, row.goals, *row.team});
    return ranking;
}

// The rows point into the ranking passed in, which must outlive them and stay unchanged; a
// temporary would leave them dangling.
std::vector<ScorerRow> RowsOf(const Ranking& ranking) {
    std::vector<ScorerRow> rows;
    rows.reserve(ranking.size());
    for (const ScorerListEntry& e : ranking) rows.push_back({&e.player, e.goals, &e.team});
    return rows;
}

// Counts by ids first and looks names up afterwards. Of equal counts, the player whose first
// counted goal was met later stands first, because tallies keep the order of first meeting and
// Ranked reverses ties.
std::vector<ScorerRow> MatchDayRankingRows(const LeagueTable& table, int day, std::size_t rows) {
    if (day < 1 || day > kMaxDays) return {};
    // Goals per player of a team, in the order the players are first met; a
    // goal counts for the player of the team that scored it, not for a name.
    struct Tally {
        int team;
        int player;
        int goals;
    };
    std::vector<Tally> tallies;
    for (const MatchEntry& entry : table.day(day)) {
        for (int k = 1; k <= kMaxGoals; ++k) {
            const auto i = static_cast<std::size_t>(k - 1);
            // HoldsGoal has to pass before ScorerTeam is asked, since the side is worked out from
            // running scores that an empty slot lacks. Own goals count for nobody here.
            if (entry.scorer[i] == 0 || entry.ownGoal[i] != 0 || !HoldsGoal(entry, k)) continue;
            const int team = ScorerTeam(entry, k);
            // A day has few scorers: a search beats a map.
            const auto at = std::find_if(tallies.begin(), tallies.end(), [&](const Tally& t) {
                // Both ids must match, because the player id is looked up within one team's squad
                // and may occur in another team too.
                return t.team == team && t.player == entry.scorer[i];
            });
            if (at == tallies.end())
                tallies.push_back({team, entry.scorer[i], 1});
            else
                ++at->goals;
        }
    }
    std::vector<ScorerRow> met;
    for (const Tally& t : tallies) {
        const SquadList* squad = SquadById(table, t.team);
        const PlayerEntry* player = squad ? PlayerById(*squad, t.player) : nullptr;
        if (!player || player->name.empty()) continue;  // no longer in the squad: nobody to name
        met.push_back({&player->name, t.goals, &TeamNameOf(table, t.team)});
    }
    return Ranked(met, rows);
}

// Fills one row per goal slot, with the result and running scores as text.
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
        // The row keeps the slot's own position, so an empty slot leaves a blank row instead of
        // moving later goals up.
        MatchGoalRow& row = list.rows[i];
        row.homeScore = std::to_string(entry->runningHome[i]);
        row.guestScore = std::to_string(entry->runningGuest[i]);
        row.minute = NumberOrEmpty(entry->minute[i]);
        // A goal without a recorded scorer still shows its score and minute.
        if (entry->scorer[i] == 0) continue;
        // For an own goal this is the team that did not score, so the name comes from the scorer's
        // own squad.
        const int team = ScorerTeam(*entry, k);
        const SquadList* squad = SquadById(table, team);
        std::string name = squad ? PlayerNameById(*squad, entry->scorer[i]) : std::string();
        if (entry->ownGoal[i] != 0) name += kOwnGoalMark;
        (ScorerSide(*entry, k) == Side::Home ? row.homeScorer : row.guestScorer) = name;
    }
    return list;
}

namespace {
template <class Rows>
std::vector<int> RanksByGoals(const Rows& rows) {
    // Looks only at the row before, so the rows must already be sorted by goals. Goals 5, 3, 3, 2
    // rank 1, 2, 2, 4.
    std::vector<int> ranks(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        ranks[i] = i > 0 && rows[i].goals == rows[i - 1].goals ? ranks[i - 1] : static_cast<int>(i) + 1;
    return ranks;
}
}  // namespace

std::vector<int> SharedRanks(const Ranking& ranking) { return RanksByGoals(ranking); }
std::vector<int> SharedRanks(const std::vector<ScorerRow>& rows) { return RanksByGoals(rows); }

}  // namespace rzk
