// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/PairingRef.h"

#include "core/data/Lookups.h"
#include "core/data/Texts.h"

namespace rzk {

namespace {

// Resolves a day and list place to a pointer into the table's day lists, and finds that place from
// team names. One template serves the const and the mutable lookup, with Entry taking over the
// table's constness. FindPairing returns a place, not a pointer, so PairingOf can look it up again
// after a day's list has changed.
template <class Table>
auto* Find(Table& table, const PairingRef& ref) {
    using Entry = std::remove_reference_t<decltype(table.days[0][0])>;
    // The range is tested before the casts, because a negative value would turn into a huge
    // unsigned index. The typed nullptr gives every return the same deduced type.
    if (ref.day < 1 || ref.day > kMaxDays || ref.index < 0) return static_cast<Entry*>(nullptr);
    auto& list = table.days[static_cast<std::size_t>(ref.day - 1)];
    if (static_cast<std::size_t>(ref.index) >= list.size()) return static_cast<Entry*>(nullptr);
    return &list[static_cast<std::size_t>(ref.index)];
}

}  // namespace

MatchEntry* PairingOf(LeagueTable& table, const PairingRef& ref) { return Find(table, ref); }
const MatchEntry* PairingOf(const LeagueTable& table, const PairingRef& ref) { return Find(table, ref); }

std::optional<PairingRef> FindPairing(const LeagueTable& table, int day, const std::string& home,
                                      const std::string& guest, std::optional<int> place,
                                      std::string* problem) {
    const auto fail = [problem](std::string text) {
        if (problem) *problem = std::move(text);
        return std::optional<PairingRef>();
    };
    const std::string pairingName = "„" + home + " - " + guest + "“";
    // A day out of range stops the test before the array is indexed, and a day without pairings
    // gets the same message.
    if (day < 1 || day > kMaxDays || table.days[static_cast<std::size_t>(day - 1)].empty())
        return fail(UnplannedDayText(day));
    const MatchDayList& list = table.days[static_cast<std::size_t>(day - 1)];
    const auto fits = [&](const MatchEntry& m) {
        return TeamNameById(table.teams, m.homeTeam) == home &&
               TeamNameById(table.teams, m.guestTeam) == guest;
    };
    if (place) {
        // The place counts from 1, so place 3 reads list[2]. The bounds come first to keep that
        // access valid, and the names must still fit the pairing found there.
        if (*place < 1 || static_cast<std::size_t>(*place) > list.size() ||
            !fits(list[static_cast<std::size_t>(*place - 1)]))
            return fail("Die " + std::to_string(*place) + ". Spielpaarung des " + std::to_string(day) +
                        ". Spieltags ist nicht " + pairingName + ".");
        return PairingRef{day, *place - 1};
    }
    std::optional<PairingRef> found;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!fits(list[i])) continue;
        // The loop runs on after the first hit only to notice a second one, which makes the names
        // ambiguous.
        if (found)
            return fail("Die Spielpaarung " + pairingName + " gibt es am " + std::to_string(day) +
                        ". Spieltag mehrmals; bitte mit „pairing“ die Stelle angeben.");
        found = PairingRef{day, static_cast<int>(i)};
    }
    if (!found)
        return fail("Die Spielpaarung " + pairingName + " gibt es am " + std::to_string(day) +
                    ". Spieltag nicht.");
    return found;
}

}  // namespace rzk
