// SPDX-License-Identifier: GPL-3.0-or-later
// States for the undo history: exact round trip, change detection, and the
// storage a hundred steps of the largest season hold.
#include "core/data/SeasonSnapshot.h"

#include <gtest/gtest.h>

#include "core/data/SeasonFixtures.h"

namespace rzk {
namespace {

TEST(SeasonSnapshot, PutsBackSeasonAndMenuExactly) {
    Document doc;
    doc.season = test::MakeSeason(6, 10, 3, 12, true);
    doc.menu.enable(cmd::PlanDay);
    doc.season->extension.substitutions = 5;
    doc.season->extension.unknown.push_back({{'N', 'E', 'X', 'T'}, {1, 2, 3}});
    const SeasonSnapshot taken = SeasonSnapshot::Take(doc);
    const LeagueTable season = *doc.season;
    const MenuState menu = doc.menu;

    doc.season->day(2)[1].homeGoals = 9;
    doc.season->squad(3).clear();
    doc.season->extension = {};
    doc.menu.enable(cmd::Qualification);
    const SeasonSnapshot changed = SeasonSnapshot::Take(doc, &taken);
    EXPECT_FALSE(changed.sameAs(taken));
    EXPECT_TRUE(SeasonSnapshot::Take(doc, &changed).sameAs(changed));

    taken.restoreInto(doc);
    EXPECT_EQ(*doc.season, season);
    EXPECT_EQ(doc.menu, menu);
}

TEST(SeasonSnapshot, AHundredStepsOfTheLargestSeasonShareWhatDidNotChange) {
    Document doc;
    doc.season = test::MakeSeason(40, 78, 20, 30, true);
    SeasonSnapshot last = SeasonSnapshot::Take(doc);
    const std::size_t whole = last.ownBytes(nullptr);
    std::size_t held = whole;
    for (int step = 0; step < 100; ++step) {
        // Each step rewrites a whole day and a whole squad.
        for (MatchEntry& m : doc.season->day(1 + step % kMaxDays)) m.spectators = step;
        for (PlayerEntry& p : doc.season->squad(1 + step % kMaxTeams))
            p.seasonGoals = static_cast<std::int16_t>(step);
        SeasonSnapshot next = SeasonSnapshot::Take(doc, &last);
        held += next.ownBytes(&last);
        last = std::move(next);
    }
    EXPECT_GT(whole, 500u * 1024);
    EXPECT_LT(held, whole + 100 * 40 * 1024);  // a day, a squad, header and teams a step
    EXPECT_LT(held, 64u * 1024 * 1024);
}

}  // namespace
}  // namespace rzk
