// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving one team's squad: up to 30 rows, each a name, a playing position and
// a shirt number. A player's id is the row he is saved in; line-ups and goals
// refer to players by it.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/Notice.h"

namespace rzk {

inline constexpr const char* kSquadChange = "Kader";  // the undo menu names the change
inline constexpr const char* kCheckNamesText = "Bitte überprüfen Sie die Namen der Spieler!";
inline constexpr int kNoPosition = 18;
inline constexpr int kLargestShirt = 99;  // the number fields hold two digits

// A shirt number as typed: leading blanks, then digits only, 0..99. No sign:
// "-5" or "+7" is no shirt number. nullopt for an empty text or anything else.
std::optional<int> ReadShirtNumber(std::string_view text);

struct SquadRow {
    std::string name;            // "" = no player in this row
    int position = kNoPosition;  // 0..17, 18 = none
    std::string shirt = "-1";    // as typed; "-1" = none
};

struct SaveSquadInput {
    int teamId = 0;
    std::array<SquadRow, kMaxPlayers> rows;
};

// A row holds a player when its name is more than blanks.
bool RowHoldsPlayer(const SquadRow& row);

// The questions asked before a row whose player has recorded events (line-up,
// bench, substitutions, goals, season goals) changes hands, caption
// "Achtung", question icon: the row gets another name, the row is emptied, or
// a name goes into an empty row that events of a removed player still name.
Notice RenamedPlayerQuestion(const std::string& oldName);
Notice RemovedPlayerQuestion(const std::string& oldName);
Notice ReusedRowQuestion(int row, const std::string& newName);

// Refusals, in this order: no season, or a team id no team carries ("Bitte
// wählen Sie zuerst eine Mannschaft aus!", caption "Fehler"); a named row
// whose name the file cannot store, holds a control character, or whose
// position is outside 0..18 ("Bitte überprüfen Sie die Namen der Spieler!");
// a named row without a shirt number 0..99 ("Bitte überprüfen Sie die
// Rückennummern der Spieler!"); caption "Hinweis". A name of blanks only is an
// empty row. Then the questions above are asked through `ask`, row by row;
// "Nein" gives Declined() and writes nothing. On success the team's squad is
// rebuilt from the named rows, row n becoming player n; each player keeps the
// season goals of the old player n (a new row starts at 0). Confirmed with
// the squad-saved follow-up.
Outcome SaveSquad(Document& doc, const SaveSquadInput& input, const Ask& ask, const Date& today);
// The same with every question answered "Ja".
Outcome SaveSquad(Document& doc, const SaveSquadInput& input, const Date& today);

// The work list of a stored squad: row n holds player n, other rows are empty.
std::array<SquadRow, kMaxPlayers> SquadRows(const SquadList& squad);

}  // namespace rzk
