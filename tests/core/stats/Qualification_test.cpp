// SPDX-License-Identifier: GPL-3.0-or-later
// Qualification overview: both modes, the rows that show dashes, the season
// status and the leader.
#include "core/stats/Qualification.h"

#include <gtest/gtest.h>

#include "core/season/WithdrawTeam.h"
#include "core/stats/StatsFixture.h"

namespace rzk {
namespace {

const std::string kDashes(20, '-');

std::string Place(const Document& doc, int place) {
    return doc.season->teams[static_cast<std::size_t>(place - 1)].name;
}

// 18 teams with the defaults of a new table (champion, 4 UEFA-cup places from
// place 2, 3 relegated), ten days played so the order is not the entry order.
Document HalfSeason() {
    Document doc = test::NewTableOf(18);
    test::PlayRoundRobin(doc, 10, [](int d, int k) { return std::pair{(d + k) % 4, k % 3}; });
    return doc;
}

TEST(Qualification, ChampionModeWithTheDefaults) {
    const Document doc = HalfSeason();
    ASSERT_NE(Place(doc, 1), "T1");
    const QualificationShown q = ShowQualification(*doc.season);
    EXPECT_TRUE(q.championMode);
    EXPECT_EQ(q.title, "Deutscher Meister");
    EXPECT_EQ(q.leftHeading, "UEFA-Cup-Qualifikanten");
    EXPECT_EQ(q.left, (std::array<std::string, 6>{Place(doc, 2), Place(doc, 3), Place(doc, 4), Place(doc, 5),
                                                  kDashes, kDashes}));
    EXPECT_EQ(q.rightHeading, "Absteiger");
    EXPECT_EQ(q.right, (std::array<std::string, 6>{Place(doc, 16), Place(doc, 17), Place(doc, 18), kDashes,
                                                   kDashes, kDashes}));
    EXPECT_EQ(q.leader, Place(doc, 1));
    EXPECT_TRUE(q.daysOutstanding);
    EXPECT_FALSE(q.seasonFinished);
}

TEST(Qualification, PromotionModeAndNoRelegation) {
    Document doc = HalfSeason();
    TableHeader& h = doc.season->header;
    h.leaderTitle = 1;
    h.promoted = 2;
    h.relegated = 0;
    const QualificationShown q = ShowQualification(*doc.season);
    EXPECT_FALSE(q.championMode);
    EXPECT_EQ(q.title, "");
    EXPECT_EQ(q.leftHeading, "Aufsteiger");
    EXPECT_EQ(q.left,
              (std::array<std::string, 6>{Place(doc, 1), Place(doc, 2), kDashes, kDashes, kDashes, kDashes}));
    EXPECT_EQ(q.right, (std::array<std::string, 6>{kDashes, kDashes, kDashes, kDashes, kDashes, kDashes}));
    EXPECT_EQ(q.leader, "");  // nothing drawn on the button
}

TEST(Qualification, FinishedSeason) {
    Document doc = test::NewTableOf(4);
    test::PlayRoundRobin(doc, 6, [](int, int) { return std::pair{1, 1}; });
    QualificationShown q = ShowQualification(*doc.season);
    EXPECT_FALSE(q.daysOutstanding);
    EXPECT_TRUE(q.seasonFinished);
    doc.season->day(6)[1].homeGoals = doc.season->day(6)[1].guestGoals = -1;
    q = ShowQualification(*doc.season);
    EXPECT_TRUE(q.daysOutstanding);
    EXPECT_FALSE(q.seasonFinished);
}

TEST(Qualification, PlacesBeyondTheListShowDashes) {
    Document doc = test::SeasonOf(2);
    TableHeader& h = doc.season->header;
    h.uefaFirstPlace = 0;  // counts as place 1
    h.uefaCount = 3;
    h.relegated = 3;  // more than there are teams: from place 1
    const QualificationShown q = ShowQualification(*doc.season);
    EXPECT_EQ(q.left, (std::array<std::string, 6>{"T1", "T2", kDashes, kDashes, kDashes, kDashes}));
    EXPECT_EQ(q.right, (std::array<std::string, 6>{"T1", "T2", kDashes, kDashes, kDashes, kDashes}));

    const Document empty = test::SeasonOf(0);
    const QualificationShown none = ShowQualification(*empty.season);
    EXPECT_EQ(none.leader, "");
    EXPECT_EQ(none.title, "Deutscher Meister");
    EXPECT_TRUE(none.seasonFinished);
}

// A withdrawn team is listed last and stands in no zone: the relegation
// places go to the last three of the others.
TEST(Qualification, AWithdrawnTeamIsInNoZone) {
    Document doc = HalfSeason();
    const std::string gone = Place(doc, 17);
    ASSERT_TRUE(WithdrawTeam(doc, {gone, "11", WithdrawalRule::Annul}, test::kOpsToday).ok());
    ASSERT_EQ(Place(doc, 18), gone);
    const QualificationShown q = ShowQualification(*doc.season);
    EXPECT_EQ(q.right, (std::array<std::string, 6>{Place(doc, 15), Place(doc, 16), Place(doc, 17), kDashes,
                                                   kDashes, kDashes}));
    EXPECT_EQ(q.leader, Place(doc, 1));
}

}  // namespace
}  // namespace rzk
