// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cards of one pairing: per team 13 slots, the line-up's eleven and the
// two players brought on. A slot's code is 1 x yellow + 2 x red; it belongs
// to the slot, whoever stands in it.

#include <array>
#include <cstdint>
#include <string>

#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/Notice.h"
#include "core/data/PairingRef.h"

namespace rzk {

inline constexpr const char* kCautionsChange = "Verwarnungen";  // the undo menu names the change
inline constexpr const char* kNoLineupsText =
    "Für diese Spielpaarung sind noch nicht beide Aufstellungen gespeichert!";

struct CautionMarks {
    bool yellow = false;
    bool red = false;

    friend bool operator==(const CautionMarks&, const CautionMarks&) = default;
};

using SideCautions = std::array<CautionMarks, kCautionSlots>;

// The marks of a stored code; a code other than 0..3 shows both clear.
CautionMarks MarksOf(std::uint8_t code);
std::uint8_t CodeOf(const CautionMarks& marks);

// Cards can be given once the first line-up slot of both teams holds a player.
bool CautionsPossible(const MatchEntry& entry);

// What the dialog shows for one team: each slot's player name ("" for no
// player or one no longer in the squad) and the marks of its stored code.
struct CautionsShown {
    std::array<std::string, kCautionSlots> names;
    SideCautions marks;
};
CautionsShown ShownCautions(const LeagueTable& table, const MatchEntry& entry, bool home);

struct CautionsInput {
    PairingRef pairing;
    SideCautions home;
    SideCautions guest;
};

inline constexpr const char* kCardWithoutPlayerNote =
    "Karten auf Plätzen ohne Spieler wurden nicht gespeichert.";

// Stores every slot's code; a slot without a player (a line-up slot or a
// substitution not filled) keeps no card, which the notes say when one was
// ticked there. Refused only for a pairing that is not there or whose
// line-ups are not both stored.
Outcome EnterCautions(Document& doc, const CautionsInput& input, const Date& today);

}  // namespace rzk
