// SPDX-License-Identifier: GPL-3.0-or-later
// Naming a pairing by day and team names, with an optional place.

#include <gtest/gtest.h>

#include "core/season/OpsFixture.h"
#include "core/data/PairingRef.h"

namespace rzk {
namespace {

// Checks that a pairing is found by day and team names, and that its reference leads back to the
// entry in the table. The typed place counts from 1, while the index in PairingRef counts from 0:
// place 3 gives {2, 2}. A refused search returns nothing and leaves its reason in the problem
// text.
TEST(FindPairing, ByNamesOrPlace) {
    Document doc = test::SeasonWith({"A", "B", "C", "D"});
    // The pairing 1-2 is planned twice, so "A" against "B" is ambiguous without a place, while "C"
    // against "D" is not.
    test::PutPairings(doc, 2, {{1, 2}, {3, 4}, {1, 2}});
    const LeagueTable& t = *doc.season;
    std::string problem;
    EXPECT_EQ(FindPairing(t, 2, "C", "D", std::nullopt, &problem), (PairingRef{2, 1}));
    EXPECT_EQ(FindPairing(t, 2, "A", "B", 3, &problem), (PairingRef{2, 2}));
    EXPECT_EQ(PairingOf(t, PairingRef{2, 2}), &t.day(2)[2]);
    // The day holds three pairings, so index 3 is the first one past the end.
    EXPECT_EQ(PairingOf(t, PairingRef{2, 3}), nullptr);
    EXPECT_EQ(PairingOf(t, PairingRef{0, 0}), nullptr);

    struct Case {
        int day;
        const char* home;
        const char* guest;
        std::optional<int> place;
        const char* message;
    };
    const Case refused[] = {
        {1, "A", "B", std::nullopt, "Der 1. Spieltag ist nicht geplant."},
        {79, "A", "B", std::nullopt, "Der 79. Spieltag ist nicht geplant."},
        {2, "A", "B", std::nullopt, "mehrmals"},
        {2, "B", "A", std::nullopt, "Die Spielpaarung „B - A“ gibt es am 2. Spieltag nicht."},
        {2, "A", "B", 2, "Die 2. Spielpaarung des 2. Spieltags ist nicht „A - B“."},
        {2, "A", "B", 4, "Die 4. Spielpaarung"},
    };
    for (const Case& c : refused) {
        // Cleared for each case, so a message left by the previous one cannot satisfy the search
        // below.
        problem.clear();
        EXPECT_FALSE(FindPairing(t, c.day, c.home, c.guest, c.place, &problem));
        EXPECT_NE(problem.find(c.message), std::string::npos) << problem;
    }
}

}  // namespace
}  // namespace rzk
