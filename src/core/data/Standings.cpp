// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/Standings.h"

#include <algorithm>
#include <array>
#include <vector>

namespace rzk {

namespace {

// Adds one pairing's outcome to one side; `own` and `other` are the goals of
// that side and of its opponent. Counters wrap like the 8- and 16-bit fields
// of the file they are stored in.
void AddOutcome(TeamEntry& team, int own, int other, bool home, int win) {
    team.games = static_cast<std::int16_t>(team.games + 1);
    if (home) {
        team.homeGames = static_cast<std::int16_t>(team.homeGames + 1);
    } else {
        team.awayGames = static_cast<std::int16_t>(team.awayGames + 1);
    }
    team.goalsScored = static_cast<std::int16_t>(team.goalsScored + own);
    team.goalsConceded = static_cast<std::int16_t>(team.goalsConceded + other);
    if (own > other) {
        team.plusPoints = static_cast<std::uint8_t>(team.plusPoints + win);
        team.wins = static_cast<std::int16_t>(team.wins + 1);
    } else if (own < other) {
        team.minusPoints = static_cast<std::uint8_t>(team.minusPoints + win);
        team.losses = static_cast<std::int16_t>(team.losses + 1);
    } else {
        team.plusPoints = static_cast<std::uint8_t>(team.plusPoints + 1);
        team.minusPoints = static_cast<std::uint8_t>(team.minusPoints + 1);
        team.draws = static_cast<std::int16_t>(team.draws + 1);
    }
}

// Takes `by` from a counter but never below zero: a pairing retracted that
// was never applied (a damaged file, a team paired with itself) must not
// leave negative games or points, nor wrap a byte round to 255.
template <class T>
void Take(T& counter, int by) {
    const int value = counter;
    counter = static_cast<T>(value >= by ? value - by : std::min(value, 0));
}

void TakeOutcome(TeamEntry& team, int own, int other, bool home, int win) {
    Take(team.games, 1);
    Take(home ? team.homeGames : team.awayGames, 1);
    Take(team.goalsScored, own);
    Take(team.goalsConceded, other);
    if (own > other) {
        Take(team.plusPoints, win);
        Take(team.wins, 1);
    } else if (own < other) {
        Take(team.minusPoints, win);
        Take(team.losses, 1);
    } else {
        Take(team.plusPoints, 1);
        Take(team.minusPoints, 1);
        Take(team.draws, 1);
    }
}

// The last team carrying the id: with duplicate ids only that one is retracted.
TeamEntry* LastWithId(TeamList& teams, int id) {
    for (auto it = teams.rbegin(); it != teams.rend(); ++it) {
        if (it->id == id) return &*it;
    }
    return nullptr;
}

}  // namespace

void ApplyResults(TeamList& teams, const MatchDayList& day, PointRule rule, Sides sides) {
    const int win = WinPoints(rule);
    // Every team with a matching id counts the pairing, duplicates included;
    // a team that is both sides counts at home.
    const bool knownIds = std::all_of(teams.begin(), teams.end(),
                                      [](const TeamEntry& t) { return t.id >= 1 && t.id <= kMaxTeams; });
    if (!knownIds) {
        if (sides != Sides::Both) {
            MatchDayList oneSide = day;
            for (MatchEntry& m : oneSide) (sides == Sides::Home ? m.guestTeam : m.homeTeam) = 0;
            return ApplyResults(teams, oneSide, rule);
        }
        for (const MatchEntry& m : day) {
            if (!m.hasResult()) continue;
            for (TeamEntry& team : teams) {
                if (team.id == m.homeTeam) {
                    AddOutcome(team, m.homeGoals, m.guestGoals, true, win);
                } else if (team.id == m.guestTeam) {
                    AddOutcome(team, m.guestGoals, m.homeGoals, false, win);
                }
            }
        }
        return;
    }
    // The teams of each id chained in list order: a replay of the season
    // applies every day, and searching all teams per pairing adds up.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::array<std::size_t, kMaxTeams + 1> first;
    first.fill(kNone);
    std::vector<std::size_t> next(teams.size(), kNone);
    for (std::size_t i = teams.size(); i-- > 0;) {
        const auto id = static_cast<std::size_t>(teams[i].id);
        next[i] = first[id];
        first[id] = i;
    }
    const auto chain = [&](int id) {
        return id >= 1 && id <= kMaxTeams ? first[static_cast<std::size_t>(id)] : kNone;
    };
    for (const MatchEntry& m : day) {
        if (!m.hasResult()) continue;
        if (sides != Sides::Guest)
            for (std::size_t i = chain(m.homeTeam); i != kNone; i = next[i])
                AddOutcome(teams[i], m.homeGoals, m.guestGoals, true, win);
        if (sides == Sides::Home || (sides == Sides::Both && m.guestTeam == m.homeTeam)) continue;
        for (std::size_t i = chain(m.guestTeam); i != kNone; i = next[i])
            AddOutcome(teams[i], m.guestGoals, m.homeGoals, false, win);
    }
}

bool CountersHold(const TeamList& teams, const MatchDayList& day, PointRule rule) {
    const long long win = WinPoints(rule);
    for (const TeamEntry& team : teams) {
        long long games = team.games, home = team.homeGames, away = team.awayGames;
        long long scored = team.goalsScored, conceded = team.goalsConceded;
        long long plus = team.plusPoints, minus = team.minusPoints;
        long long wins = team.wins, draws = team.draws, losses = team.losses;
        for (const MatchEntry& m : day) {
            if (!m.hasResult() || (team.id != m.homeTeam && team.id != m.guestTeam)) continue;
            const bool atHome = team.id == m.homeTeam;  // a team that is both sides counts at home
            const long long own = atHome ? m.homeGoals : m.guestGoals;
            const long long other = atHome ? m.guestGoals : m.homeGoals;
            ++games;
            ++(atHome ? home : away);
            scored += own;
            conceded += other;
            if (own > other) {
                plus += win;
                ++wins;
            } else if (own < other) {
                minus += win;
                ++losses;
            } else {
                ++plus;
                ++minus;
                ++draws;
            }
        }
        constexpr long long kShort = 32767, kByte = 255;
        for (long long v : {games, home, away, scored, conceded, wins, draws, losses})
            if (v > kShort) return false;
        if (plus > kByte || minus > kByte) return false;
    }
    return true;
}

void RetractResults(TeamList& teams, const MatchDayList& day, PointRule rule) {
    const int win = WinPoints(rule);
    for (const MatchEntry& m : day) {
        if (!m.hasResult()) continue;
        TeamEntry* home = LastWithId(teams, m.homeTeam);
        TeamEntry* guest = LastWithId(teams, m.guestTeam);
        if (home == nullptr || guest == nullptr) continue;
        TakeOutcome(*home, m.homeGoals, m.guestGoals, true, win);
        TakeOutcome(*guest, m.guestGoals, m.homeGoals, false, win);
    }
}

PlaceMemo NotePlaces(const TeamList& teams) {
    PlaceMemo memo{};
    for (const TeamEntry& team : teams) {
        if (team.id >= 1 && team.id <= kMaxTeams) memo.places[static_cast<std::size_t>(team.id)] = team.place;
        memo.anyGames = memo.anyGames || team.games > 0;
    }
    return memo;
}

void SetTrends(TeamList& teams, const PlaceMemo& before) {
    for (TeamEntry& team : teams) {
        if (team.id < 1 || team.id > kMaxTeams) continue;
        const std::uint8_t old = before.places[static_cast<std::size_t>(team.id)];
        if (!before.anyGames || team.place == 0 || old == 0)  // a withdrawn team has no place to compare
            team.trend = 1;
        else
            team.trend = team.place < old ? 0 : (team.place == old ? 1 : 2);
    }
}

}  // namespace rzk
