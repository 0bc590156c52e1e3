#include "core/season/MatchDayView.h"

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

}  // namespace rzk
