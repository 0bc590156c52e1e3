// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stats/Qualification.h"

#include <algorithm>
#include <iterator>

#include "core/data/Ranking.h"
#include "core/stats/GeneralStatistics.h"

namespace rzk {

namespace {

const std::string kRowDashes(20, '-');

// `count` rows from list position `first` on (1-based; below 1 counts as 1);
// the other rows, and rows past the end of the list, show dashes.
std::array<std::string, 6> Rows(const TeamList& teams, int first, int count) {
    std::array<std::string, 6> rows;
    rows.fill(kRowDashes);
    int position = std::max(first, 1);
    for (int i = 0; i < 6 && i < count; ++i, ++position)
        if (position <= static_cast<int>(teams.size()))
            rows[static_cast<std::size_t>(i)] = teams[static_cast<std::size_t>(position - 1)].name;
    return rows;
}

// The teams that hold a place: a withdrawn team, listed last, is in no zone.
TeamList Placed(const TeamList& teams) {
    TeamList placed;
    std::copy_if(teams.begin(), teams.end(), std::back_inserter(placed),
                 [](const TeamEntry& t) { return t.place != kWithdrawnPlace; });
    return placed;
}

}  // namespace

QualificationShown ShowQualification(const LeagueTable& table) {
    const TableHeader& h = table.header;
    const TeamList placed = Placed(table.teams);
    QualificationShown shown;
    shown.championMode = h.leaderTitle == 0;
    if (shown.championMode) {
        shown.title = "Deutscher Meister";
        shown.leftHeading = "UEFA-Cup-Qualifikanten";
        shown.left = Rows(placed, h.uefaFirstPlace, h.uefaCount);
        if (!placed.empty()) shown.leader = placed.front().name;
    } else {
        shown.leftHeading = "Aufsteiger";
        shown.left = Rows(placed, 1, h.promoted);
    }
    const int teams = static_cast<int>(placed.size());
    shown.right = Rows(placed, teams - h.relegated + 1, h.relegated);
    shown.daysOutstanding = DaysUnplanned(table) || ResultsOutstanding(table);
    shown.seasonFinished = !shown.daysOutstanding;
    return shown;
}

}  // namespace rzk
