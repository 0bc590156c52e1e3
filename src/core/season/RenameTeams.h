// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Correcting team names after entry. Everything stored refers to a team by
// its id, so pairings, squads, goals and every list show the new name.

#include <string>
#include <utility>
#include <vector>

#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/Notice.h"

namespace rzk {

inline constexpr const char* kRenameTeamsChange =
    "Mannschaften umbenennen";  // the undo menu names the change

struct RenameTeamsInput {
    std::vector<std::pair<int, std::string>> names;  // team id, new name; unchanged ones may be left out
};

// Checks (caption "Fehler"): every id a team of the season, every new name
// storable, no two teams with the same name afterwards ("Die Mannschaft „X“
// ist schon in der Tabelle!"; names that were equal before may stay so).
// Then the names change as one step; nothing to rename is no change at all.
Outcome RenameTeams(Document& doc, const RenameTeamsInput& input, const Date& today);

}  // namespace rzk
