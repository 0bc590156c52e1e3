// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The qualification settings, the two standings colours and the rules a
// season is ranked by.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// The choices of the group "Wertung"; none keeps the season's own. A named
// order replaces the league's own list; a list replaces the named order.
struct RulesInput {
    std::optional<PointRule> pointRule;
    std::optional<TieBreak> tieBreak;
    std::optional<std::vector<Criterion>> criteria{};
    std::optional<bool> reapplyHeadToHead{};
    std::optional<int> rounds{};
    std::optional<std::array<int, 2>> awardGoals{};
};

inline constexpr const char* kAwardGoalsText = "Die Tore einer Spielwertung müssen zwischen 0 und 99 liegen!";
inline constexpr const char* kRoundsTooFewText =
    "Es sind schon mehr Spieltage oder Begegnungen geplant, als so wenige Runden zulassen!";

// Why these goals cannot be awarded (each 0..99), or nothing.
std::optional<std::string> AwardGoalsFault(const std::array<int, 2>& goals);

// Checks, all with caption "Fehler" and the exclamation icon: leader title 0
// or 1; in champion mode UEFA-cup count 0..6, first place 1..teams (0, an
// empty list, only with no UEFA-cup places) and
// first place + count - 1 <= teams ("Bitte überprüfen Sie die Angaben bzgl.
// des UEFA-Cups!"); in promoted mode promoted count 0..6 and promoted +
// relegated <= teams ("Anzahl der Aufsteiger und Absteiger übersteigen die
// Anzahl der vorhandenen Teams!"); relegated count 0..6; colours 0..0xFFFFFF;
// a new point rule must leave every team's points within 0..255; rounds
// 1..4 giving at most 78 days, none fewer than the days and pairings planned
// already; an order of criteria without one twice; award goals 0..99.
// On success writes the header: in champion mode the promoted count becomes
// 0, in promoted mode the stored UEFA-cup values stay. A new point rule
// converts the counters (to three points: plus points rise by the wins, minus
// points by the losses; back again they fall by as much, so earlier manual
// corrections stay); a new rule or order re-ranks the standings (trends
// stay). Then confirms the change (no follow-ups).
Outcome ApplySettings(Document& doc, const SettingsInput& input, const Date& today,
                      const RulesInput& rules = {});

}  // namespace rzk
