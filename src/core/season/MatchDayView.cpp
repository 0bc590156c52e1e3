#include "core/season/MatchDayView.h"

#include <algorithm>

#include "core/data/Lookups.h"

namespace rzk {

std::vector<int> PlannedDays(const LeagueTable& table) {
    std::vector<int> days;
    for (int d = 1; d <= kMaxDays; ++d)
        if (!table.day(d).empty()) days.push_back(d);
    return days;
}

std::string ShownNumber(int value) { return value == -1 ? kNotEntered : std::to_string(value); }

std::vector<MatchDayRow> MatchDayRows(const LeagueTable& table, int day) {
    std::vector<MatchDayRow> rows;
    if (day < 1 || day > kMaxDays) return rows;
    for (const MatchEntry& entry : table.day(day))
        rows.push_back({TeamNameById(table.teams, entry.homeTeam), TeamNameById(table.teams, entry.guestTeam),
                        ShownNumber(entry.homeGoals), ShownNumber(entry.guestGoals),
                        ShownNumber(entry.homeTip), ShownNumber(entry.guestTip)});
    return rows;
}

std::string RestingTeams(const LeagueTable& table, int day) {
    if (table.teams.size() % 2 == 0 || day < 1 || day > kMaxDays || table.day(day).empty()) return "";
    std::string names;
    for (const TeamEntry& team : table.teams) {
        const bool plays =
            std::any_of(table.day(day).begin(), table.day(day).end(),
                        [&](const MatchEntry& e) { return e.homeTeam == team.id || e.guestTeam == team.id; });
        if (plays) continue;
        if (!names.empty()) names += ", ";
        names += team.name;
    }
    return names;
}

std::string RestText(const LeagueTable& table, int day) {
    const std::string names = RestingTeams(table, day);
    return names.empty() ? "" : "spielfrei: " + names;
}

}  // namespace rzk
