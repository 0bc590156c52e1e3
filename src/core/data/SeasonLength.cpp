// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/SeasonLength.h"

#include <algorithm>

namespace rzk {

// Returns the message to show, or nullopt when the season fits. The rounds are checked first, so
// the message about too many days appears only for a permitted number of rounds.
std::optional<std::string> RoundsFault(int teams, int rounds) {
    if (rounds < kMinRounds || rounds > kMaxRounds)
        return std::string("Die Anzahl der Runden muss zwischen 1 und 4 liegen!");
    if (SeasonDays(teams, rounds) > kMaxDays)
        return "Mit " + std::to_string(teams) + " Mannschaften und " + std::to_string(rounds) +
               " Runden hätte die Saison mehr als 78 Spieltage!";
    return std::nullopt;
}

int SeasonDays(const LeagueTable& table) {
    // The cap keeps the result usable as a day number even for a table whose teams and rounds
    // RoundsFault would refuse.
    return std::min(SeasonDays(static_cast<int>(table.teams.size()), table.competition.rounds), kMaxDays);
}

std::int64_t SeasonGames(const LeagueTable& table) {
    // A team whose results are annulled plays no game that counts.
    const auto annulled =
        std::count_if(table.competition.withdrawals.begin(), table.competition.withdrawals.end(),
                      [](const Withdrawal& w) { return w.rule == WithdrawalRule::Annul; });
    const auto n = static_cast<std::int64_t>(table.teams.size()) - annulled;
    // 18 teams with one annulled and 2 rounds give 17 * 16 / 2 * 2 = 272 games. The division is
    // exact, as one of n and n - 1 is even.
    return n < 2 ? 0 : n * (n - 1) / 2 * table.competition.rounds;
}

}  // namespace rzk
