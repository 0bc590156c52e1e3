// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of the goal chart (goals per minute over 90 minutes) and the
// spectator chart (spectators per match day over the season), in the
// charts' own drawing coordinates: pixels from the origin, y growing
// downwards, so values lie at negative y.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/Records.h"

namespace rzk {

inline constexpr int kChartMinutes = 90;
inline constexpr int kChartWidth = 540;   // the horizontal axis
inline constexpr int kChartHeight = 200;  // the vertical axis
inline constexpr int kScaleMarks = 5;     // every 40 pixels up the vertical axis

struct ChartLine {
    int x1, y1, x2, y2;
    friend bool operator==(const ChartLine&, const ChartLine&) = default;
};

struct ChartPoint {
    int x, y;
    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

struct ChartFigure {
    std::string tableName;   // heading of the dialog
    std::string currentDay;  // the header's current match day
    int originX = 0;         // where the origin lies in the chart area
    int originY = 0;
    std::vector<ChartLine> axes;  // axes and their marks, drawn with the axis pen
    // The curve from the origin on; empty when the values exceed the largest scale.
    std::vector<ChartPoint> curve;
    std::array<std::string, kScaleMarks> scaleLabels;  // bottom to top; empty without a curve
};

struct GoalChart {
    std::array<int, kChartMinutes> counts{};  // minute m at m - 1
    int maximum = 0;
    int pixelsPerGoal = 0;  // 0: beyond the largest scale
    ChartFigure figure;
};

// Every goal with a minute in 1..90 counts, own goals and goals without a
// scorer included.
GoalChart MakeGoalChart(const LeagueTable& table);

inline constexpr int kDayLabels = 7;  // under the horizontal axis, left to right

struct SpectatorChart {
    std::array<std::int64_t, kMaxDays> sums{};  // day d at d - 1
    std::int64_t maximum = 0;
    int days = 0;                // match days of the season, SeasonDays
    int spectatorsPerPixel = 0;  // the busiest day fits below the top of the axis
    std::array<std::string, kDayLabels> dayLabels;
    ChartFigure figure;
};

SpectatorChart MakeSpectatorChart(const LeagueTable& table);

}  // namespace rzk
