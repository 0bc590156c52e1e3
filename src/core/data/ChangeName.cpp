// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/ChangeName.h"

#include "core/data/Lookups.h"

namespace rzk {

std::string DayChangeName(std::string_view what, int day) {
    return std::string(what) + " " + std::to_string(day) + ". Spieltag";
}

std::string TeamChangeName(std::string_view what, std::string_view team) {
    return std::string(what) + " " + std::string(team);
}

std::string PairingChangeName(std::string_view what, const LeagueTable& table, int day, int index) {
    // The day is checked before table.day() is called, and the index, counted from 0, before it is
    // cast to unsigned. On a day with 9 pairings index 8 is the last one named by its teams; index
    // 9 gives "Aufstellung 3. Spieltag" instead.
    if (day >= 1 && day <= kMaxDays && index >= 0 &&
        static_cast<std::size_t>(index) < table.day(day).size()) {
        const MatchEntry& m = table.day(day)[static_cast<std::size_t>(index)];
        return std::string(what) + " " + TeamNameById(table.teams, m.homeTeam) + " - " +
               TeamNameById(table.teams, m.guestTeam);
    }
    return DayChangeName(what, day);
}

}  // namespace rzk
