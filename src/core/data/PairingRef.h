// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One planned pairing: its match day and its place in that day's list. Every
// match-event operation and dialog works on one; the place, not the team
// names, decides which pairing it is, so two pairings of equal names stay apart.

#include <optional>
#include <string>

#include "core/data/Records.h"

namespace rzk {

struct PairingRef {
    int day = 0;    // 1..78
    int index = 0;  // 0-based place in the day's list

    friend bool operator==(const PairingRef&, const PairingRef&) = default;
};

// The pairing, or nullptr when the day or place does not exist.
MatchEntry* PairingOf(LeagueTable& table, const PairingRef& ref);
const MatchEntry* PairingOf(const LeagueTable& table, const PairingRef& ref);

// A pairing named as on the command line: day, home and guest team name, and
// optionally its place (1-based) in the day's list. Without a place the names
// must fit exactly one pairing of the day. On failure `problem` holds a German
// message and the result is empty.
std::optional<PairingRef> FindPairing(const LeagueTable& table, int day, const std::string& home,
                                      const std::string& guest, std::optional<int> place,
                                      std::string* problem);

}  // namespace rzk
