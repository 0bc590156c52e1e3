// SPDX-License-Identifier: GPL-3.0-or-later
// A whole match day by keyboard alone: planned with tips in "Spieltag planen",
// then played in "Ergebnisse eintragen oder ändern", as a record keeper types it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <QPushButton>

#include "core/data/Lookups.h"
#include "gui/season/MatchDayPlanDialog.h"
#include "gui/season/NewSeason.h"
#include "gui/season/DayEntryDialog.h"
#include "gui/widgets/ScriptedServices.h"
#include "Typing.h"

namespace rzk {
namespace {

using test::Press;
using test::Type;

const TeamEntry& Team(const Document& doc, const char* name) {
    const int id = TeamIdByName(doc.season->teams, name);
    for (const TeamEntry& t : doc.season->teams)
        if (t.id == id) return t;
    throw std::runtime_error(name);
}

TEST(KeyboardMatchDay, EighteenTeamsArePlannedAndPlayedWithKeysOnly) {
    Document doc = test::NewSeason(18);
    test::ScriptedServices scripted;

    MatchDayPlanDialog plan(doc, scripted.services, nullptr);
    test::ShowActive(&plan);
    ASSERT_EQ(QApplication::focusWidget(), plan.control<QComboBox>(10));
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), plan.control<QListWidget>(9));
    Press(Qt::Key_End);
    Press(Qt::Key_Return);  // T18 at home
    Press(Qt::Key_Home);
    Press(Qt::Key_Space);                      // against T01
    Press(Qt::Key_Space, Qt::NoModifier, 16);  // T02–T03 ... T16–T17, the cursor moving on by itself
    ASSERT_EQ(plan.control<QListWidget>(9)->count(), 0);

    ASSERT_EQ(QApplication::focusWidget(), plan.control<QWidget>(31));  // the last team placed: the first tip
    Type("2");
    Press(Qt::Key_Tab);
    Type("1");
    Press(Qt::Key_Tab, Qt::NoModifier, 31);  // row by row to the tips of row 9
    Type("0");
    Press(Qt::Key_Tab);
    Type("0");
    test::PressMnemonic(plan.control<QPushButton>(kOkButton), Qt::Key_O);
    ASSERT_TRUE(scripted.messages.shown.empty()) << scripted.messages.lastText();
    ASSERT_EQ(plan.result(), QDialog::Accepted);

    const MatchDayList& day = doc.season->day(1);
    ASSERT_EQ(day.size(), 9u);
    EXPECT_EQ(day[0].homeTeam, 18);
    EXPECT_EQ(day[0].guestTeam, 1);
    for (int k = 1; k < 9; ++k) {
        EXPECT_EQ(day[k].homeTeam, 2 * k) << k;
        EXPECT_EQ(day[k].guestTeam, 2 * k + 1) << k;
        EXPECT_EQ(day[k].homeTip, k == 8 ? 0 : -1) << k;
    }
    EXPECT_EQ(day[0].homeTip, 2);
    EXPECT_EQ(day[0].guestTip, 1);
    EXPECT_EQ(day[8].guestTip, 0);

    DayEntryDialog results(doc, scripted.services, DayCells::Results, nullptr);
    test::ShowActive(&results);
    ASSERT_EQ(QApplication::focusWidget(), results.control<QComboBox>(10));
    Press(Qt::Key_Down);  // day 1, the only planned one
    Press(Qt::Key_Tab);
    // T18–T01 3:0, seven draws, T16–T17 0:2.
    const char* const goals[] = {"3", "0", "1", "1", "1", "1", "1", "1", "1",
                                 "1", "1", "1", "1", "1", "1", "1", "0", "2"};
    for (const char* g : goals) {
        Type(QString::fromLatin1(g));
        Press(Qt::Key_Tab);
    }
    test::PressMnemonic(results.control<QPushButton>(kOkButton), Qt::Key_O);
    ASSERT_TRUE(scripted.messages.shown.empty()) << scripted.messages.lastText();
    ASSERT_EQ(results.result(), QDialog::Accepted);

    EXPECT_EQ(day[0].homeGoals, 3);
    EXPECT_EQ(day[8].guestGoals, 2);
    EXPECT_EQ(Team(doc, "T18").place, 1);
    EXPECT_EQ(Team(doc, "T17").place, 2);
    EXPECT_EQ(Team(doc, "T16").place, 17);
    EXPECT_EQ(Team(doc, "T01").place, 18);
    EXPECT_GT(Team(doc, "T18").plusPoints, Team(doc, "T05").plusPoints);
    EXPECT_EQ(Team(doc, "T05").draws, 1);
    EXPECT_EQ(Team(doc, "T01").losses, 1);
    EXPECT_EQ(Team(doc, "T01").goalsConceded, 3);
    EXPECT_EQ(doc.season->header.currentDay, 1);
    // Before the first day nobody had a place to lose: every trend unchanged.
    for (const TeamEntry& t : doc.season->teams) EXPECT_EQ(t.trend, 1) << t.name;
}

}  // namespace
}  // namespace rzk
