// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A season for the match-event operations and dialogs: teams "A", "B", "A",
// "C" (ids 1..4; two teams named "A"), squads of ids 1..3 with players
// "<team letter><player id>" (team 3: "Z1".."Z8") and shirts equal to the id.
// Day 1: A-B (ids 1-2) and A-C (3-4). Pairing 1 has line-ups in slots 1..5
// (players 1..5, shirts 1..5) and substitutes 6 and 7 (shirts 6 and none).

#include <string>

#include "core/data/Document.h"
#include "core/season/OpsFixture.h"

namespace rzk::test {

inline void PutLineups(MatchSide& side) {
    for (int slot = 0; slot < 5; ++slot) {
        side.lineup[slot] = static_cast<std::int16_t>(slot + 1);
        side.shirts[slot] = static_cast<std::int16_t>(slot + 1);
    }
    side.bench[0] = 6;
    side.benchShirts[0] = 6;
    side.bench[1] = 7;
}

inline Document EventSeason() {
    Document doc = SeasonWith({"A", "B", "A", "C"});
    PutSquad(doc, 1, "A", 8);
    PutSquad(doc, 2, "B", 8);
    PutSquad(doc, 3, "Z", 8);
    PutPairings(doc, 1, {{1, 2}, {3, 4}});
    PutLineups(doc.season->day(1)[0].homeSide);
    PutLineups(doc.season->day(1)[0].guestSide);
    return doc;
}

inline MatchEntry& FirstPairing(Document& doc) { return doc.season->day(1)[0]; }

}  // namespace rzk::test
