// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a confirmed change is named in the undo menu: what the dialog edits and
// where ("Ergebnisse 26. Spieltag", "Kader FC Köln", "Aufstellung A - B").

#include <string>
#include <string_view>

#include "core/data/Records.h"

namespace rzk {

std::string DayChangeName(std::string_view what, int day);
std::string TeamChangeName(std::string_view what, std::string_view team);
// The pairing by its team names; day and place when the pairing does not exist.
std::string PairingChangeName(std::string_view what, const LeagueTable& table, int day, int index);

}  // namespace rzk
