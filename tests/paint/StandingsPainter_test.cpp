// SPDX-License-Identifier: GPL-3.0-or-later
// The standings layout: a withdrawn team's "zurückgezogen" fits left of its name.
#include "paint/StandingsPainter.h"

#include <gtest/gtest.h>

#include "core/data/Ranking.h"

namespace rzk {
namespace {

TEST(StandingsLayout, AWithdrawnTeamsPlaceTextStaysOnThePageBeforeItsName) {
    LeagueTable season;
    for (int id = 1; id <= 3; ++id) {
        TeamEntry t;
        t.id = static_cast<std::int16_t>(id);
        t.name = "Team " + std::to_string(id);
        t.place = static_cast<std::uint8_t>(id);
        season.teams.push_back(t);
    }
    // Every character counts as 6 wide, so the expected positions need no real font: the 13
    // characters of "zurückgezogen" measure 78.
    const auto width = [](const QString& text) { return static_cast<int>(text.size()) * 6; };
    // Must be read before the last team is withdrawn, as it is the baseline for the final check.
    const int nameBefore = layoutStandings(season, 12, width).rows[0].cells[1].x;

    season.teams.back().place = kWithdrawnPlace;
    const StandingsLayout layout = layoutStandings(season, 12, width);
    const PlacedText& place = layout.rows.back().cells[0];
    EXPECT_EQ(place.text, QStringLiteral("zurückgezogen"));
    ASSERT_EQ(place.align, PlacedText::Align::Right);
    // Right-aligned text ends at x, so its left edge is x minus its width; x must be at least 78
    // here.
    EXPECT_GE(place.x - width(place.text), 0) << "drawn from the page's left edge on";
    EXPECT_LT(place.x, layout.rows.back().cells[1].x) << "ends before the name starts";
    // Row 0 is not withdrawn itself, so this shows that the name column moves for other rows too.
    EXPECT_GT(layout.rows[0].cells[1].x, nameBefore) << "the rows move right for it";
}

}  // namespace
}  // namespace rzk
