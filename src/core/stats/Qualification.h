// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The qualification overview: the champion or the promoted teams, the
// UEFA-cup places and the relegated teams, read from the standings order and
// the qualification settings, and whether the season is finished.

#include <array>
#include <string>

#include "core/data/Records.h"

namespace rzk {

inline constexpr const char* kLeaderFace = "ZurichCalligraphic";
inline constexpr int kLeaderFontHeight = 60;

struct QualificationShown {
    bool championMode = true;                // leader title 0
    std::string title;                       // 20: "Deutscher Meister" or empty
    std::string leftHeading;                 // 11: "UEFA-Cup-Qualifikanten" or "Aufsteiger"
    std::array<std::string, 6> left;         // 12..17
    std::string rightHeading = "Absteiger";  // 26
    std::array<std::string, 6> right;        // 27..32
    bool daysOutstanding = false;            // 24
    bool seasonFinished = false;             // 25
    std::string leader;                      // 94: drawn in champion mode only; "" without teams
};

QualificationShown ShowQualification(const LeagueTable& table);

}  // namespace rzk
