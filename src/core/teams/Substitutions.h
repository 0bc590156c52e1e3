// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The substitutions per team of one pairing (as many as the season's
// settings allow, 2..5): a player of the stored
// line-up goes off, one of the stored substitutes comes on. The choices and
// the shirt numbers shown come from the line-up and the bench; only the
// player ids are written.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/Notice.h"
#include "core/data/PairingRef.h"

namespace rzk {

inline constexpr const char* kSubstitutionsChange = "Auswechslungen";  // the undo menu names the change
inline constexpr const char* kCheckSubstitutionText = "Bitte überprüfen Sie die Auswechslung!";
inline constexpr const char* kTwiceSubstitutedText =
    "Sie können einen Spieler nicht zweimal aus- oder einwechseln!";

// The squad of the pairing's home or guest team, taken by the team's id so
// that two teams of equal names stay apart; empty for an id outside 1..40.
const SquadList& PairingSquad(const LeagueTable& table, const MatchEntry& entry, bool home);

// A player a substitution list offers: from a line-up slot or a bench slot.
struct OfferedPlayer {
    std::int16_t id = 0;
    std::string name;
    std::int16_t shirt = -1;  // the number stored with the slot; -1 = none
};

// One substitution as chosen: the names as the lists show them, "" = none.
struct SubstitutionNames {
    std::string off;
    std::string on;
    std::string minute = {};  // as typed, "90+4"; "" = none

    friend bool operator==(const SubstitutionNames&, const SubstitutionNames&) = default;
};

using SideSubstitutions = std::array<SubstitutionNames, kSubstitutions>;

// What the dialog shows for one team of the pairing.
struct SubstitutionsShown {
    std::vector<OfferedPlayer> off;                        // line-up players in slot order
    std::vector<OfferedPlayer> on;                         // substitutes in bench order
    SideSubstitutions chosen;                              // stored substitutions by name
    std::array<std::int16_t, kSubstitutions> offShirts{};  // -1 = none shown
    std::array<std::int16_t, kSubstitutions> onShirts{};
};

// Players whose id is no longer in the team's squad are not offered, and a
// stored substitution through such a player shows as empty.
SubstitutionsShown ShownSubstitutions(const LeagueTable& table, const MatchEntry& entry, bool home);

// The offered player with that name (the last one), or nullptr.
const OfferedPlayer* OfferedByName(const std::vector<OfferedPlayer>& offered, const std::string& name);

struct SubstitutionsInput {
    PairingRef pairing;
    SideSubstitutions home;
    SideSubstitutions guest;
};

// Refusals, caption "Fehler", in this order: a substitution with only one of
// its players ("Bitte überprüfen Sie die Auswechslung!"); one player going
// off in both substitutions of a team or coming on in both ("Sie können
// einen Spieler nicht zweimal aus- oder einwechseln!"); a name that is not
// one of the offered players, or a player replacing himself ("Bitte
// überprüfen Sie die Auswechslung!"); a substitution beyond the season's
// count, or a minute that is not "1".."120" with "+0".."+15" or stands
// without its substitution ("Bitte überprüfen Sie die Auswechslung!"). On
// success the ids and minutes are written; the card of a player brought on
// follows him into another substitution and goes when he no longer comes on.
Outcome EnterSubstitutions(Document& doc, const SubstitutionsInput& input, const Date& today);

}  // namespace rzk
