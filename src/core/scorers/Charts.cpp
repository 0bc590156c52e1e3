// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scorers/Charts.h"

#include <algorithm>

#include "core/data/SeasonLength.h"

namespace rzk {

namespace {

constexpr int kMarkStep = kChartHeight / kScaleMarks;  // 40 pixels

// Both axes, the scale marks left of the vertical one, and the marks under
// the horizontal one every `step` pixels.
std::vector<ChartLine> Axes(int step) {
    std::vector<ChartLine> lines{{0, 0, 0, -kChartHeight}};
    for (int y = -kMarkStep; y >= -kChartHeight; y -= kMarkStep) lines.push_back({0, y, -3, y});
    lines.push_back({0, 0, kChartWidth, 0});
    for (int x = step; x <= kChartWidth; x += step) lines.push_back({x, 0, x, 3});
    return lines;
}

ChartFigure Heading(const LeagueTable& table) {
    ChartFigure figure;
    figure.tableName = table.header.tableName;
    figure.currentDay = std::to_string(table.header.currentDay);
    return figure;
}

// The four scales up to 400000 a day; beyond them the top of the axis is
// the busiest day rounded up to a round figure (1, 1.5, 2, 2.5, 3, 4, 5, 6
// or 8 times a power of ten), so a well-attended season still shows.
int SpectatorsPerPixel(std::int64_t most) {
    if (most <= 400000) return most <= 100000 ? 500 : most <= 200000 ? 1000 : most <= 300000 ? 1500 : 2000;
    static constexpr int kRound[] = {10, 15, 20, 25, 30, 40, 50, 60, 80};
    for (std::int64_t power = 100;; power *= 10)
        for (int round : kRound) {
            const std::int64_t perPixel = round * power;
            if (perPixel * kChartHeight >= most) return static_cast<int>(perPixel);
        }
}

}  // namespace

GoalChart MakeGoalChart(const LeagueTable& table) {
    GoalChart chart;
    for (const MatchDayList& day : table.days)
        for (const MatchEntry& entry : day)
            for (std::int16_t minute : entry.minute)
                if (minute >= 1 && minute <= kChartMinutes)
                    ++chart.counts[static_cast<std::size_t>(minute - 1)];
    chart.maximum = *std::max_element(chart.counts.begin(), chart.counts.end());

    const int m = chart.maximum;
    chart.pixelsPerGoal = m <= 10 ? 20 : m <= 50 ? 4 : m <= 100 ? 2 : m <= 200 ? 1 : 0;

    ChartFigure& figure = chart.figure = Heading(table);
    figure.originX = 0;
    figure.originY = 199;
    figure.axes = Axes(kChartWidth / 18);  // a mark every five minutes
    if (chart.pixelsPerGoal == 0) return chart;
    for (int k = 1; k <= kScaleMarks; ++k)
        figure.scaleLabels[static_cast<std::size_t>(k - 1)] =
            std::to_string(kMarkStep * k / chart.pixelsPerGoal);
    figure.curve.push_back({0, 0});
    const int step = kChartWidth / kChartMinutes;
    for (int minute = 1; minute <= kChartMinutes; ++minute)
        figure.curve.push_back(
            {step * minute, -chart.counts[static_cast<std::size_t>(minute - 1)] * chart.pixelsPerGoal});
    return chart;
}

SpectatorChart MakeSpectatorChart(const LeagueTable& table) {
    SpectatorChart chart;
    for (std::size_t d = 0; d < table.days.size(); ++d)
        for (const MatchEntry& entry : table.days[d])
            if (entry.spectators != -1) chart.sums[d] += entry.spectators;
    chart.maximum = std::max<std::int64_t>(0, *std::max_element(chart.sums.begin(), chart.sums.end()));

    chart.spectatorsPerPixel = SpectatorsPerPixel(chart.maximum);
    chart.days = SeasonDays(table);

    ChartFigure& figure = chart.figure = Heading(table);
    figure.originX = 1;
    figure.originY = 200;
    chart.dayLabels[0] = "0.";
    if (chart.days > 2) {
        figure.axes = Axes(kChartWidth / 12);
        // Label k stands at k sixths of the axis, which ends at the last day:
        // the day there, to the nearest; a short season names whole days only.
        for (int k = 1; k < kDayLabels; ++k) {
            const int sixths = k * chart.days;
            if (chart.days < 12 && sixths % 6 != 0) continue;
            chart.dayLabels[static_cast<std::size_t>(k)] = std::to_string((sixths + 3) / 6) + ".";
        }
    } else {
        // Two match days at most: a mark every half day, labels at 0, 1 and 2.
        figure.axes = Axes(kChartWidth / 6);
        chart.dayLabels[3] = "1.";
        chart.dayLabels[6] = "2.";
    }
    if (chart.spectatorsPerPixel == 0) return chart;
    for (int k = 1; k <= kScaleMarks; ++k)
        figure.scaleLabels[static_cast<std::size_t>(k - 1)] =
            std::to_string(std::int64_t{kMarkStep} * k * chart.spectatorsPerPixel);
    if (chart.days < 1) return chart;
    figure.curve.push_back({0, 0});
    for (int g = 1; g <= chart.days; ++g) {
        const std::int64_t sum = g <= kMaxDays ? chart.sums[static_cast<std::size_t>(g - 1)] : 0;
        figure.curve.push_back(
            {kChartWidth * g / chart.days, static_cast<int>(-(sum / chart.spectatorsPerPixel))});
    }
    return chart;
}

}  // namespace rzk
