// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/teams/Cautions.h"

#include "core/data/ChangeName.h"
#include "core/data/Lookups.h"
#include "core/data/Texts.h"
#include "core/data/NumberText.h"
#include "core/teams/Substitutions.h"

namespace rzk {

// Translates card codes to yellow and red marks and back, and shows or stores them for one
// pairing. ShownCautions fills the marks from the stored codes, and EnterCautions writes edited
// marks back through CodeOf, which restores any code from 0 to 3 exactly. Both walk the slots in
// the same order, line-up first and then the players brought on, so a mark's index means the same
// slot in each direction.
CautionMarks MarksOf(std::uint8_t code) {
    if (code > 3) return {};
    return {(code & 1) != 0, (code & 2) != 0};
}

std::uint8_t CodeOf(const CautionMarks& marks) {
    return static_cast<std::uint8_t>((marks.yellow ? 1 : 0) + (marks.red ? 2 : 0));
}

bool CautionsPossible(const MatchEntry& entry) {
    return entry.homeSide.lineup[0] != 0 && entry.guestSide.lineup[0] != 0;
}

CautionsShown ShownCautions(const LeagueTable& table, const MatchEntry& entry, bool home) {
    const MatchSide& side = home ? entry.homeSide : entry.guestSide;
    const SquadList& squad = PairingSquad(table, entry, home);
    CautionsShown shown;
    for (std::size_t i = 0; i < kCautionSlots; ++i) {
        // Slots past the line-up continue in playersOn: with eleven line-up slots, slot 11 reads
        // playersOn[0] and slot 12 playersOn[1].
        const int player = i < kLineupSlots ? side.lineup[i] : side.playersOn[i - kLineupSlots];
        if (player != 0) shown.names[i] = PlayerNameById(squad, player);
        // Shown for an empty slot too, so that OK never drops a stored card.
        shown.marks[i] = MarksOf(side.cautions[i]);
    }
    return shown;
}

// All refusals come before the first write, so a refused entry leaves the pairing as it was.
Outcome EnterCautions(Document& doc, const CautionsInput& input, const Date& today) {
    if (!doc.isOpen()) return Outcome::Refused(kErrorCaption, kNoSeasonText);
    MatchEntry* entry = PairingOf(*doc.season, input.pairing);
    if (!entry) return Outcome::Refused(kErrorCaption, kNoSuchPairingText);
    if (!CautionsPossible(*entry)) return Outcome::Refused(kHintCaption, kNoLineupsText);
    // A card on an empty slot would land on whoever is put there later.
    bool dropped = false;
    const auto store = [&dropped](MatchSide& side, const SideCautions& marks) {
        for (std::size_t i = 0; i < kCautionSlots; ++i) {
            const std::int16_t player = i < kLineupSlots ? side.lineup[i] : side.playersOn[i - kLineupSlots];
            const std::uint8_t code = CodeOf(marks[i]);
            // The flag is shared by both store calls and only ever goes from false to true, so one
            // note covers any number of dropped cards on either side.
            dropped = dropped || (player == 0 && code != 0);
            side.cautions[i] = player == 0 ? std::uint8_t{0} : code;
        }
    };
    store(entry->homeSide, input.home);
    store(entry->guestSide, input.guest);
    Outcome done;
    if (dropped) done.notes.push_back(kCardWithoutPlayerNote);
    // Confirmed after both sides are written, and also when some cards were dropped, since the
    // remaining ones are stored.
    doc.confirmChange(
        today, {}, PairingChangeName(kCautionsChange, *doc.season, input.pairing.day, input.pairing.index));
    return done;
}

}  // namespace rzk
