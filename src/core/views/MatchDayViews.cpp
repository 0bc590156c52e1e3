// SPDX-License-Identifier: GPL-3.0-or-later
// The views of the match-day dialogs.

#include "core/views/View.h"
#include "core/season/MatchDayView.h"

namespace rzk {

View MatchDayViewOf(const LeagueTable& table, const ViewArgs& args) {
    const int day = PlannedDayArg(table, args.args.at(0));
    View view;
    std::vector<std::string> days;
    for (int d : PlannedDays(table)) days.push_back(std::to_string(d));
    view.add("10", "Spieltag", days);
    view.hasRows = true;
    view.rowControls = {"51", "11", "12", "61", "62", "31", "32"};
    view.rowHeadings = {"", "Heimmannschaft", "Gastmannschaft", "Tore", "", "Tipp", ""};
    // The kick-off column only for a day that has one, so older seasons show as before.
    const bool kickoffs = DayHasKickoff(table, day);
    if (kickoffs) {
        view.rowControls.push_back("81");
        view.rowHeadings.push_back("Anstoß");
    }
    // Likewise the column of results the league counts in place of the played ones.
    const bool counted = DayHasCountedNote(table, day);
    if (counted) {
        view.rowControls.push_back("101");
        view.rowHeadings.push_back("Wertung");
    }
    int number = 0;
    for (const MatchDayRow& r : MatchDayRows(table, day)) {
        view.rows.push_back({std::to_string(++number) + ".", r.home, r.guest, r.homeGoals, r.guestGoals,
                             r.homeTip, r.guestTip});
        if (kickoffs) view.rows.back().push_back(r.kickoff);
        if (counted) view.rows.back().push_back(r.counted);
    }
    // Only a league of odd size has the line, so even ones show what they did.
    if (const std::string rest = RestText(table, day); !rest.empty()) view.add("91", "", rest);
    return view;
}

}  // namespace rzk
