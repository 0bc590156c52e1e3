// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Refusals and message captions that several operations share, spelled once
// so that the operations cannot drift apart. A text of one operation stays
// in that operation's header.

#include <cstddef>
#include <string>

namespace rzk {

// The program's name and version as the window, the start page and the About
// box show it (the table file's tag is the file format's, kept apart).
inline constexpr const char* kProgramTitle = "Rasenchronist 1.0";

// Captions of the messages.
inline constexpr const char* kErrorCaption = "Fehler";
inline constexpr const char* kHintCaption = "Hinweis";
inline constexpr const char* kWarningCaption = "Achtung";

// A season operation called while no season is open.
inline constexpr const char* kNoSeasonText = "Es ist keine Tabelle geöffnet!";
inline constexpr const char* kCheckEntriesText = "Bitte überprüfen Sie die Angaben!";
inline constexpr const char* kCheckShirtsText = "Bitte überprüfen Sie die Rückennummern der Spieler!";
inline constexpr const char* kChooseTeamText = "Bitte wählen Sie zuerst eine Mannschaft aus!";
inline constexpr const char* kUnknownTeamText = "Diese Mannschaft gibt es in der Tabelle nicht!";
inline constexpr const char* kNoSuchPairingText = "Diese Spielpaarung gibt es nicht!";
inline constexpr const char* kDayNotPlannedText = "Dieser Spieltag ist nicht geplant!";
inline constexpr const char* kTeamCountText = "Bitte geben Sie 2 bis 40 Mannschaften ein!";

// A league of 2..40 teams, or one without teams yet.
inline constexpr bool TeamCountOk(std::size_t teams) { return teams != 1 && teams <= 40; }

// A match day named by number that has no pairings.
inline std::string UnplannedDayText(int day) {
    return "Der " + std::to_string(day) + ". Spieltag ist nicht geplant.";
}

}  // namespace rzk
