// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The season's pairings as a calendar: every pairing with a kick-off, of the
// whole season or of one team.

#include <string>

#include "core/data/Records.h"

namespace rzk {

struct FixtureCalendar {
    std::string text;  // the iCalendar file
    int events = 0;
    int withoutKickoff = 0;  // pairings left out: a calendar needs a date
};

// `team` 0: every pairing; otherwise the pairings of that team id, and the
// calendar is named after it.
FixtureCalendar SeasonCalendar(const LeagueTable& table, int team = 0);

}  // namespace rzk
