// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The qualification settings, the two standings colours and the rules a
// season is ranked by.

#include <cstdint>
#include <optional>

#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/Notice.h"

namespace rzk {

inline constexpr const char* kSettingsChange = "Vorgaben";  // the undo menu names the change
inline constexpr const char* kCheckUefaText = "Bitte überprüfen Sie die Angaben bzgl. des UEFA-Cups!";
inline constexpr const char* kTooManyPromotedText =
    "Anzahl der Aufsteiger und Absteiger übersteigen die Anzahl der vorhandenen Teams!";
inline constexpr const char* kLeaderTitleText =
    "Der Tabellenführer am Saisonende ist entweder Deutscher Meister (0) oder Aufsteiger (1)!";
inline constexpr const char* kPromotedRangeText = "Die Anzahl der Aufsteiger muss zwischen 0 und 6 liegen!";
inline constexpr const char* kRelegatedRangeText = "Die Anzahl der Absteiger muss zwischen 0 und 6 liegen!";
inline constexpr const char* kColourRangeText =
    "Eine Farbe muss zwischen 0 und 16777215 (Rot + 256 × Grün + 65536 × Blau) liegen!";
inline constexpr const char* kPointRuleOverflowText =
    "Die Punkte lassen sich nicht auf die neue Punktregel umrechnen: Ein Punktestand läge "
    "außerhalb von 0 bis 255, mehr kann die Tabellendatei nicht speichern!";
inline constexpr int kMaxQualifiers = 6;  // largest UEFA-cup, promoted and relegated count

// The dialog's values: the radio choice, the four lists (an empty list reads 0)
// and the two colours (red + 256 × green + 65536 × blue).
struct SettingsInput {
    int leaderTitle = 0;  // 0 champion, 1 promoted
    int uefaCount = 0;
    int uefaFirstPlace = 0;
    int promoted = 0;
    int relegated = 0;
    std::int64_t textColour = 0;
    std::int64_t backgroundColour = 0;
    // The group "Spielbericht"; none keeps the season's own.
    std::optional<int> substitutions = {};  // 2..5
    std::optional<int> benchSize = {};      // 5..12
};

// The choices of the group "Wertung"; none keeps the season's own.
struct RulesInput {
    std::optional<PointRule> pointRule;
    std::optional<TieBreak> tieBreak;
};

// Checks, all with caption "Fehler" and the exclamation icon: leader title 0
// or 1; in champion mode UEFA-cup count 0..6, first place 1..teams (0, an
// empty list, only with no UEFA-cup places) and
// first place + count - 1 <= teams ("Bitte überprüfen Sie die Angaben bzgl.
// des UEFA-Cups!"); in promoted mode promoted count 0..6 and promoted +
// relegated <= teams ("Anzahl der Aufsteiger und Absteiger übersteigen die
// Anzahl der vorhandenen Teams!"); relegated count 0..6; colours 0..0xFFFFFF;
// a new point rule must leave every team's points within 0..255.
// On success writes the header: in champion mode the promoted count becomes
// 0, in promoted mode the stored UEFA-cup values stay. A new point rule
// converts the counters (to three points: plus points rise by the wins, minus
// points by the losses; back again they fall by as much, so earlier manual
// corrections stay); a new rule of either kind re-ranks the standings (trends
// stay). Then confirms the change (no follow-ups).
Outcome ApplySettings(Document& doc, const SettingsInput& input, const Date& today,
                      const RulesInput& rules = {});

}  // namespace rzk
