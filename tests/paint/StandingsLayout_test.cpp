// SPDX-License-Identifier: GPL-3.0-or-later
// The window's standings with the league's point corrections: the team
// marked, its points with the correction (negative too), the corrections
// listed a line below the rows.
#include <gtest/gtest.h>

#include "core/data/PointCorrections.h"
#include "core/data/SeasonFixtures.h"
#include "paint/StandingsPainter.h"

namespace rzk {
namespace {

QStringList Texts(const StandingsRow& row) {
    QStringList texts;
    for (const PlacedText& t : row.cells) texts << t.text;
    return texts;
}

TEST(StandingsLayout, CorrectionsMarkTheTeamAndFollowTheRows) {
    LeagueTable season;
    season.teams = {test::MakeTeam(1, "A"), test::MakeTeam(2, "B")};
    season.teams[0].plusPoints = 4;
    season.competition.corrections = {{2, -12, "Insolvenz", 0}, {1, 2, "", 5}};  // the second not reached
    SetCorrections(season.teams, season.competition, 0);
    const StandingsLayout layout =
        layoutStandings(season, 15, [](const QString& s) { return static_cast<int>(s.size()) * 8; });
    ASSERT_EQ(layout.rows.size(), 2u);
    EXPECT_EQ(Texts(layout.rows[0]).mid(1, 1), QStringList{"A"});
    EXPECT_EQ(Texts(layout.rows[1]).mid(1, 1), QStringList{"B *"});
    EXPECT_TRUE(Texts(layout.rows[1]).contains("-12"));
    ASSERT_EQ(layout.notes.size(), 1u);
    EXPECT_EQ(layout.notes[0].text, "* B: 12 Punkte abgezogen (Insolvenz)");
    EXPECT_GT(layout.notes[0].y, layout.rows.back().y);
}

}  // namespace
}  // namespace rzk
