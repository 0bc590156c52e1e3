// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The starting elevens and the substitutes of one pairing with the shirt
// numbers worn in it. Players are chosen by name from the squads of the pairing's two teams (by
// team id, so equal team names never mix squads) and stored by player id.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/Notice.h"
#include "core/data/PairingRef.h"

namespace rzk {

inline constexpr const char* kLineUpChange = "Aufstellung";             // the undo menu names the change
inline constexpr const char* kSubstitutesChange = "Auswechselspieler";  // the undo menu names the change
inline constexpr const char* kCheckLineUpText = "Bitte überprüfen Sie die Mannschaftsaufstellung!";
inline constexpr const char* kSubstituteInLineUpText =
    "Sie haben Auswechselspieler angegeben, die schon in der Aufstellung stehen!";
inline constexpr const char* kShirtOfLineUpText =
    "Sie haben Rückennummern verwendet, die schon Spieler in der Aufstellung tragen!";
inline constexpr const char* kLineUpFirstText = "Bitte legen Sie zuerst die Mannschaftsaufstellung fest!";

// One player slot as the dialog holds it: the chosen name ("" = none) and the
// number field's text ("" = empty).
struct PlayerSlot {
    std::string player;
    std::string shirt;

    friend bool operator==(const PlayerSlot&, const PlayerSlot&) = default;
};

struct LineUpInput {
    PairingRef pairing;
    std::array<PlayerSlot, kLineupSlots> home;
    std::array<PlayerSlot, kLineupSlots> guest;
};

// The pairing's slot as the dialog shows it: the stored player's name ("" when
// the slot is empty or the player has left the squad) and number ("" for -1).
PlayerSlot ShownSlot(const SquadList& squad, int playerId, int shirt);

// What a number field shows when a player is picked for a slot whose number
// was never stored: his squad shirt number, "" when he has none.
std::string SquadShirtText(const SquadList& squad, const std::string& player);

// The values of a team's number fields, an empty field counting as 0; nullopt
// when a field holds no shirt number 0..99 or two values are equal.
std::optional<std::vector<int>> ShirtValues(const std::vector<std::string>& texts);

// Refusals, in this order, caption "Hinweis": a slot without a player of the
// team's squad, or one name twice in a team ("Bitte überprüfen Sie die
// Mannschaftsaufstellung!"); a number field that is neither empty nor a number
// 0..99, or two equal numbers in a team, an empty field counting as 0 ("Bitte
// überprüfen Sie die Rückennummern der Spieler!"). On success both line-ups
// are written (number 0 stored as -1); every line-up slot keeps the card its
// player had in the old line-up and has none otherwise. A bench player now
// in the line-up leaves the bench, and a substitution whose player went off
// from outside the line-up or came on from outside the bench is deleted with
// the card of its slot; the outcome's notes say so. Each write is confirmed
// (date, modified flag, cautions command), also when the substitutes follow.
// A refusal points at the first field at fault.
Outcome StoreLineUp(Document& doc, const LineUpInput& input, const Date& today);

struct SubstitutesInput {
    PairingRef pairing;
    std::array<PlayerSlot, kBenchSlots> home;
    std::array<PlayerSlot, kBenchSlots> guest;
    // The match report lets a bench hold fewer than five players; an empty
    // slot is then stored empty, whatever its number field holds. A bench
    // player it gives who stands in the line-up is then left off the bench,
    // as the line-up takes him off it.
    bool emptySlotsAllowed = false;
};

// Refusals, in this order, caption "Hinweis": a line-up of either team not
// stored yet ("Bitte legen Sie zuerst die Mannschaftsaufstellung fest!"); a
// bench slot without a squad player or a name twice on a team's bench ("Bitte
// überprüfen Sie die Angaben!"), else a substitute standing in the team's
// stored line-up ("Sie haben Auswechselspieler angegeben, die schon in der
// Aufstellung stehen!"); a number that is no shirt number or repeats on the
// bench ("Bitte überprüfen Sie die Rückennummern der Spieler!"), else a number
// a line-up player of the team wears ("Sie haben Rückennummern verwendet, die
// schon Spieler in der Aufstellung tragen!"). On success both benches are
// written, a substitution bringing on a player no longer on the bench is
// deleted with its card (told in the notes), and the change is confirmed
// with the substitutions command. A refusal points at the
// first field at fault.
Outcome StoreSubstitutes(Document& doc, const SubstitutesInput& input, const Date& today);

}  // namespace rzk
