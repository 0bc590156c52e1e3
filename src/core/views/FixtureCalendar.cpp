// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/views/FixtureCalendar.h"

#include "core/data/DateStamp.h"
#include "core/data/Lookups.h"
#include "core/views/Calendar.h"

namespace rzk {

// Walks the match days in ascending order, turns each pairing that has a kick-off into a calendar
// event and hands the collected events to CalendarText in one go. Pairings of the wanted team
// without a kick-off are only counted, so the caller can say how many are absent.
FixtureCalendar SeasonCalendar(const LeagueTable& table, int team) {
    FixtureCalendar out;
    std::vector<CalendarEvent> events;
    for (int d = 1; d <= kMaxDays; ++d) {
        for (const MatchEntry& m : table.day(d)) {
            if (team != 0 && m.homeTeam != team && m.guestTeam != team) continue;
            if (!m.kickoff.set()) {
                ++out.withoutKickoff;
                continue;
            }
            const std::string home = TeamNameById(table.teams, m.homeTeam);
            const std::string guest = TeamNameById(table.teams, m.guestTeam);
            CalendarEvent e;
            // Neither the kick-off nor the score goes into the uid, so a moved match or an entered
            // result leaves it unchanged.
            e.uid = PairingUid(table.header.tableName, d, home, guest);
            e.summary = home + " – " + guest;
            e.description = std::to_string(d) + ". Spieltag";
            if (m.hasResult())
                e.description +=
                    "\nErgebnis " + std::to_string(m.homeGoals) + ":" + std::to_string(m.guestGoals);
            e.date = {m.kickoff.day, m.kickoff.month, m.kickoff.year};
            // Minutes since midnight: 15:30 gives 930. Without a time the field keeps its default.
            if (m.kickoff.timed()) e.minutes = m.kickoff.hour * 60 + m.kickoff.minute;
            events.push_back(std::move(e));
        }
    }
    out.events = static_cast<int>(events.size());
    std::string name = table.header.tableName;
    if (team != 0) name += (name.empty() ? "" : " – ") + TeamNameById(table.teams, team);
    // The last change dates every event, so an unchanged season gives the same file.
    const Date stamp = ParseDate(table.header.changed).value_or(Date{});
    out.text = CalendarText(name, events, stamp);
    return out;
}

}  // namespace rzk
