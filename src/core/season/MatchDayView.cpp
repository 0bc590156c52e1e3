// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/MatchDayView.h"

#include <algorithm>
#include <tuple>

#include "core/data/CountedResult.h"
#include "core/data/Lookups.h"
#include "core/season/AwardResult.h"

namespace rzk {

std::vector<int> PlannedDays(const LeagueTable& table) {
    std::vector<int> days;
    for (int d = 1; d <= kMaxDays; ++d)
        if (!table.day(d).empty()) days.push_back(d);
    return days;
}

int OpeningDay(const LeagueTable& table) {
    const auto complete = [&table](int d) {
        const MatchDayList& list = table.day(d);
        return std::all_of(list.begin(), list.end(), [](const MatchEntry& m) { return m.hasResult(); });
    };
    int lastComplete = 0;
    for (int d = kMaxDays; d >= 1 && lastComplete == 0; --d)
        if (!table.day(d).empty() && complete(d)) lastComplete = d;
    for (int d = lastComplete + 1; d <= kMaxDays; ++d)
        if (!table.day(d).empty() && !complete(d)) return d;
    for (int d = lastComplete - 1; d >= 1; --d)
        if (!table.day(d).empty() && !complete(d)) return d;
    return lastComplete;
}

std::string ShownNumber(int value) { return value == -1 ? kNotEntered : std::to_string(value); }

std::vector<MatchDayRow> MatchDayRows(const LeagueTable& table, int day) {
    std::vector<MatchDayRow> rows;
    if (day < 1 || day > kMaxDays) return rows;
    for (const MatchEntry& entry : table.day(day))
        rows.push_back({TeamNameById(table.teams, entry.homeTeam), TeamNameById(table.teams, entry.guestTeam),
                        ShownNumber(entry.homeGoals), ShownNumber(entry.guestGoals),
                        ShownNumber(entry.homeTip), ShownNumber(entry.guestTip), KickoffText(entry.kickoff),
                        CountedResultNote(table, day, entry)});
    return rows;
}

bool DayHasCountedNote(const LeagueTable& table, int day) {
    if (day < 1 || day > kMaxDays || !AdjustsResults(table.competition)) return false;
    const MatchDayList& list = table.day(day);
    return std::any_of(list.begin(), list.end(), [&](const MatchEntry& m) {
        return CountingOf(table.competition, day, m) != Counting::Played;
    });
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

bool DayHasKickoff(const LeagueTable& table, int day) {
    if (day < 1 || day > kMaxDays) return false;
    const MatchDayList& list = table.day(day);
    return std::any_of(list.begin(), list.end(), [](const MatchEntry& m) { return m.kickoff.set(); });
}

std::string DayDates(const LeagueTable& table, int day) {
    if (!DayHasKickoff(table, day)) return "";
    const auto date = [](const Kickoff& k) { return std::tuple(k.year, k.month, k.day); };
    Kickoff first, last;
    for (const MatchEntry& m : table.day(day)) {
        if (!m.kickoff.set()) continue;
        if (!first.set() || date(m.kickoff) < date(first)) first = m.kickoff;
        if (!last.set() || date(m.kickoff) > date(last)) last = m.kickoff;
    }
    const std::string to =
        std::to_string(last.day) + "." + std::to_string(last.month) + "." + std::to_string(last.year);
    if (date(first) == date(last)) return to;
    std::string from = std::to_string(first.day) + ".";
    if (first.month != last.month || first.year != last.year) from += std::to_string(first.month) + ".";
    if (first.year != last.year) from += std::to_string(first.year);
    return from + "–" + to;
}

}  // namespace rzk
