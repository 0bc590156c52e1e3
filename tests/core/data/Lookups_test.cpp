// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/data/DateStamp.h"
#include "core/data/Lookups.h"

namespace rzk {
namespace {

// Checks lookups of teams, players and squads by name or id, plus position names and date text.
// The helpers build entries with just an id and a name, and the tests compare what comes back from
// small lists. Among duplicates the last in list order wins; a miss gives 0, an empty text, a null
// pointer or an empty squad.
TeamEntry Team(int id, std::string name) {
    TeamEntry t;
    t.id = static_cast<std::int16_t>(id);
    t.name = std::move(name);
    return t;
}

PlayerEntry Player(int id, std::string name) {
    PlayerEntry p;
    p.playerId = static_cast<std::int16_t>(id);
    p.name = std::move(name);
    return p;
}

TEST(Lookups, DuplicateNamesAndIdsFindTheLastInListOrder) {
    TeamList teams{Team(1, "Bayern"), Team(2, "Köln"), Team(3, "Bayern"), Team(2, "Kiel")};
    EXPECT_EQ(TeamIdByName(teams, "Bayern"), 3);
    EXPECT_EQ(TeamIdByName(teams, "bayern"), 0);  // letter case counts
    EXPECT_EQ(TeamIdByName(teams, "Nobody"), 0);
    EXPECT_EQ(TeamNameById(teams, 2), "Kiel");
    EXPECT_EQ(TeamNameById(teams, 9), "");
    // Addresses are compared, so the lookup must return the element inside the list; a pointer to
    // an equal copy would fail.
    EXPECT_EQ(TeamByName(teams, "Bayern"), &teams[2]);
    EXPECT_EQ(TeamById(teams, 2), &teams[3]);

    SquadList squad{Player(1, "Müller"), Player(2, "Maier"), Player(3, "Müller")};
    EXPECT_EQ(PlayerIdByName(squad, "Müller"), 3);
    EXPECT_EQ(PlayerNameById(squad, 2), "Maier");
    EXPECT_EQ(PlayerByName(squad, "Maier"), &squad[1]);
    EXPECT_EQ(PlayerByName(squad, "Schmidt"), nullptr);
}

TEST(Lookups, SquadOfTeamNameUsesTheLastTeamsId) {
    TeamList teams{Team(1, "A"), Team(2, "B"), Team(3, "A")};
    std::array<SquadList, kMaxTeams> squads;
    // A squad sits at team id minus one: the last "A" has id 3, so index 2 is read. Taking the
    // first "A" would give the empty squads[0].
    squads[2].push_back(Player(1, "Third"));
    EXPECT_EQ(SquadOfTeamName(teams, "A", squads).size(), 1u);
    EXPECT_TRUE(SquadOfTeamName(teams, "Z", squads).empty());
}

TEST(Lookups, PositionNamesAndCodes) {
    EXPECT_EQ(PositionName(0), "Torwart");
    EXPECT_EQ(PositionName(17), "rechter Sturm");
    EXPECT_EQ(PositionName(18), "");
    EXPECT_EQ(PositionName(255), "");
    EXPECT_EQ(PositionName(-1), "");
    for (int code = 0; code < 18; ++code) EXPECT_EQ(PositionCode(PositionName(code)), code);
}

TEST(DateStamp, WritesWithoutLeadingZerosAndParsesRealDates) {
    EXPECT_EQ(DateStamp({5, 3, 1996}), "5.3.1996");
    EXPECT_EQ(DateStamp({16, 12, 2026}), "16.12.2026");
    EXPECT_EQ(ParseDate("5.3.1996"), (Date{5, 3, 1996}));
    // 31.2.2026 has the right form but names no real day, so the form alone is not enough.
    for (const char* bad : {"", "5.3", "31.2.2026", "1.13.2026", "a.b.c", "5.3.1996x", "0.1.2000"})
        EXPECT_FALSE(ParseDate(bad).has_value()) << bad;
    const Date today = Today();
    EXPECT_TRUE(ParseDate(DateStamp(today)).has_value());
}

}  // namespace
}  // namespace rzk
