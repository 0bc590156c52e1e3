// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a season awards points and breaks ties. Both are single header bytes;
// a file that holds neither (every file before they existed) has zeros there
// and ranks under two points for a win and the original order.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace rzk {

enum class PointRule : std::uint8_t { TwoPoints = 0, ThreePoints = 1 };

// Who ranks first among teams level on points.
enum class TieBreak : std::uint8_t {
    Classic = 0,         // goal difference, then goals scored
    GoalDifference = 1,  // goal difference, goals, then the direct comparison
    HeadToHead = 2,      // the direct comparison first, reapplied while it separates
};

struct Rules {
    PointRule points = PointRule::TwoPoints;
    TieBreak order = TieBreak::Classic;
    friend bool operator==(const Rules&, const Rules&) = default;
};

inline constexpr int WinPoints(PointRule rule) { return rule == PointRule::ThreePoints ? 3 : 2; }

// The header bytes; anything unknown (a file of a later version) reads as 0.
inline PointRule PointRuleOfByte(std::uint8_t b) {
    return b == 1 ? PointRule::ThreePoints : PointRule::TwoPoints;
}
inline TieBreak TieBreakOfByte(std::uint8_t b) {
    return b <= 2 ? static_cast<TieBreak>(b) : TieBreak::Classic;
}

// What the choices read in the new-table and settings dialogs, by byte value.
inline constexpr std::array<const char*, 2> kPointRuleNames = {"Zwei Punkte für einen Sieg",
                                                               "Drei Punkte für einen Sieg"};
inline constexpr std::array<const char*, 3> kTieBreakNames = {
    "Tordifferenz, dann Tore (ohne direkten Vergleich)", "Tordifferenz vor direktem Vergleich",
    "Direkter Vergleich zuerst"};

// The standings' points column: plus and minus points under two points for a
// win, the plus points alone under three.
inline const char* PointsColumnTitle(PointRule rule) {
    return rule == PointRule::ThreePoints ? "Punkte" : "Punktverhältnis";
}

// The names the season JSON and the command-line operations use.
inline constexpr std::array<const char*, 3> kTieBreakKeys = {"spec", "goal_difference", "head_to_head"};

inline std::optional<TieBreak> TieBreakOfKey(std::string_view key) {
    for (std::size_t i = 0; i < kTieBreakKeys.size(); ++i)
        if (key == kTieBreakKeys[i]) return static_cast<TieBreak>(i);
    return std::nullopt;
}
inline const char* TieBreakKey(TieBreak order) { return kTieBreakKeys[static_cast<std::size_t>(order)]; }

inline std::optional<PointRule> PointRuleOfWinPoints(long long points) {
    if (points == 2) return PointRule::TwoPoints;
    if (points == 3) return PointRule::ThreePoints;
    return std::nullopt;
}

}  // namespace rzk
