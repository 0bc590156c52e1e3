// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The football.json files of the openfootball project: "name" and a list of
// "matches", each with "round", "date", optional "time", "team1", "team2" and
// optional "score" { "ft": [home, guest] }.

#include <nlohmann/json.hpp>
#include <string>

#include "core/imports/Fixtures.h"

namespace rzk {

// A round whose name marks a knock-out or play-off stage ("Final",
// "Semi-finals", "Playoffs, ...", "Relegation"): a league table has no place for it.
bool IsKnockOutRound(const std::string& name);

// The matches by round in order of first appearance; knock-out rounds are
// left out and named in `leftOut`. A match without "score"/"ft" is planned
// without a result. Throws ImportError naming the match ("matches[4].team2").
FixtureList FootballJsonFixtures(const nlohmann::json& json);

}  // namespace rzk
