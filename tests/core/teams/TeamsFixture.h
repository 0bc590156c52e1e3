// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A season with squads for the team operations: "Eintracht" (id 1) and
// "Borussia" (id 2) with players "E1".."E16" and "B1".."B16" wearing 1..16,
// and a second "Eintracht" (id 3) whose squad holds only "Fremder". Day 1:
// Eintracht - Borussia, twice: a plan the season check finds fault with.

#include <string>

#include "core/season/OpsFixture.h"
#include "core/teams/LineUp.h"

namespace rzk::test {

inline Document TeamsSeason() {
    Document doc = SeasonWith({"Eintracht", "Borussia", "Eintracht"});
    PutSquad(doc, 1, "E", 16);
    PutSquad(doc, 2, "B", 16);
    PlayerEntry stranger;
    stranger.teamId = 3;
    stranger.playerId = 1;
    stranger.name = "Fremder";
    doc.season->squad(3).push_back(stranger);
    PutPairings(doc, 1, {{1, 2}, {1, 2}});
    return doc;
}

// The same with day 1 as the season check wants it: Eintracht - Borussia once.
inline Document CheckedTeamsSeason() {
    Document doc = TeamsSeason();
    doc.season->day(1).pop_back();
    return doc;
}

// Slots named prefix+first .. with numbers as in the squad.
template <std::size_t N>
std::array<PlayerSlot, N> Slots(const std::string& prefix, int first) {
    std::array<PlayerSlot, N> made;
    for (std::size_t i = 0; i < N; ++i) {
        const int n = first + static_cast<int>(i);
        made[i] = {prefix + std::to_string(n), std::to_string(n)};
    }
    return made;
}

inline LineUpInput Elevens(const PairingRef& ref = {1, 0}) {
    return {ref, Slots<kLineupSlots>("E", 1), Slots<kLineupSlots>("B", 1)};
}

// The first `count` bench slots filled from prefix+first on, the rest empty.
inline std::array<PlayerSlot, kBenchSlots> BenchSlots(const std::string& prefix, int first,
                                                      int count = kOldBenchSize) {
    std::array<PlayerSlot, kBenchSlots> made;
    const auto filled = Slots<kBenchSlots>(prefix, first);
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) made[i] = filled[i];
    return made;
}

inline SubstitutesInput Benches(const PairingRef& ref = {1, 0}) {
    return {ref, BenchSlots("E", 12), BenchSlots("B", 12)};
}

}  // namespace rzk::test
