// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A season's fixture list as an outside source gives it, before it becomes a
// table: rounds of matches between named teams, with kick-off and result
// where known. Every import source reads into this; one step makes a table.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/DateStamp.h"

namespace rzk {

// Why a source cannot be imported; the text is German and names the place.
struct ImportError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Local time of the league's own time zone.
struct KickOff {
    Date date;
    int minutes = -1;  // after midnight; -1: the day is known, the time not
    friend bool operator==(const KickOff&, const KickOff&) = default;
};

struct FixtureMatch {
    std::string home;
    std::string guest;
    std::optional<KickOff> kickOff;
    int homeGoals = -1;  // both -1: not played yet
    int guestGoals = -1;
    std::string where;  // how a message names the match, e.g. "Zeile 3"
};

struct FixtureRound {
    std::string name;
    int number = 0;  // the match day; 0: by order of first appearance
    std::vector<FixtureMatch> matches;
};

struct FixtureList {
    std::string name;  // the season's name as the source gives it, may be empty
    std::vector<FixtureRound> rounds;
    std::vector<std::string> leftOut;  // rounds not taken (knock-out, play-off), by name
};

// The round named `name`, appended when it is new (sources list matches, not rounds).
FixtureRound& RoundNamed(FixtureList& list, const std::string& name);

// "2024-08-23", "23.8.2024" or "23/08/2024"; nullopt for anything else.
std::optional<Date> ReadFixtureDate(const std::string& text);
// "20:30" or "9:05" (anything after the minutes, like a zone, is ignored);
// nullopt for anything else.
std::optional<int> ReadFixtureTime(const std::string& text);

}  // namespace rzk
