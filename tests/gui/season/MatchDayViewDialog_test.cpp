// SPDX-License-Identifier: GPL-3.0-or-later
// The match-day display: planned days only, results and tips with dashes for
// what is not entered, ten rows at a time, back to the top on another day.
#include "gui/season/MatchDayViewDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "gui/widgets/ScriptedServices.h"
#include "gui/season/NewSeason.h"
#include "core/season/NewTable.h"
#include "Typing.h"

namespace rzk {
namespace {

// 28 teams "T01".."T28"; day 4 has 14 pairings (T01-T02, T03-T04, ...),
// day 9 has 9; pairing k of day 4 has the result k:0, except the first,
// which has none, and a half tip 3:-1.
Document Season() {
    Document doc = test::NewSeason(28);
    for (int k = 1; k <= 14; ++k) {
        MatchEntry entry;
        entry.homeTeam = static_cast<std::int16_t>(2 * k - 1);
        entry.guestTeam = static_cast<std::int16_t>(2 * k);
        if (k > 1) {
            entry.homeGoals = static_cast<std::int16_t>(k);
            entry.guestGoals = 0;
        }
        doc.season->day(4).push_back(entry);
    }
    doc.season->day(4)[0].homeTip = 3;
    doc.season->day(4)[1].kickoff = Kickoff{2026, 8, 22, 15, 30};
    for (int k = 1; k <= 9; ++k) {
        MatchEntry entry;
        entry.homeTeam = static_cast<std::int16_t>(2 * k);
        entry.guestTeam = static_cast<std::int16_t>(2 * k - 1);
        doc.season->day(9).push_back(entry);
    }
    return doc;
}

struct ViewFixture {
    Document doc = Season();
    test::ScriptedServices scripted;
    MatchDayViewDialog dialog{doc, scripted.services, nullptr};

    ViewFixture() { dialog.show(); }
    QComboBox* days() { return dialog.control<QComboBox>(10); }
    QScrollBar* bar() { return dialog.control<QScrollBar>(8); }
    QString text(int id) { return dialog.control<QLabel>(id)->text(); }
    // Screen row r (1..10): number, home, guest, home goals, guest goals, home tip, guest tip.
    QStringList row(int r) {
        return {text(50 + r),     text(9 + 2 * r),  text(10 + 2 * r), text(59 + 2 * r),
                text(60 + 2 * r), text(29 + 2 * r), text(30 + 2 * r)};
    }
    void choose(const QString& day) { days()->setCurrentIndex(days()->findText(day)); }
};

// Neither day has all its results: the dialog opens on the earlier one, the
// next to play.
TEST(MatchDayViewDialog, ListsPlannedDaysAndOpensOnTheNextToPlay) {
    ViewFixture f;
    ASSERT_EQ(f.days()->count(), 2);
    EXPECT_EQ(f.days()->itemText(0), "4");
    EXPECT_EQ(f.days()->itemText(1), "9");
    EXPECT_EQ(f.days()->currentText(), "4");
    EXPECT_EQ(f.row(1), QStringList({"1.", "T01", "T02", "-------", "-------", "3", "-------"}));
    EXPECT_TRUE(f.bar()->isEnabled());
    EXPECT_EQ(f.dialog.windowTitle(), "Spieltag anzeigen");
    EXPECT_EQ(f.dialog.control<QPushButton>(kCancelButton), nullptr);  // no Cancel; Escape closes
    ASSERT_NE(f.dialog.control<QPushButton>(kOkButton), nullptr);
    f.dialog.control<QPushButton>(kHelpButton)->click();
    EXPECT_EQ(f.scripted.help.topics, std::vector<int>{122});
}

TEST(MatchDayViewDialog, ShowsDashesForWhatIsNotEntered) {
    ViewFixture f;
    f.choose("4");
    EXPECT_EQ(f.row(1), QStringList({"1.", "T01", "T02", "-------", "-------", "3", "-------"}));
    EXPECT_EQ(f.row(2), QStringList({"2.", "T03", "T04", "2", "0", "-------", "-------"}));
}

TEST(MatchDayViewDialog, ShowsTheKickoffBesideTheTip) {
    ViewFixture f;
    f.choose("4");
    EXPECT_EQ(f.text(82), "Sa 22.8.2026 15:30");
    EXPECT_EQ(f.text(81), "");
}

TEST(MatchDayViewDialog, FourteenPairingsScrollAndAnotherDayStartsAtTheTop) {
    ViewFixture f;
    f.choose("4");
    EXPECT_TRUE(f.bar()->isEnabled());
    for (int step = 0; step < 4; ++step) f.bar()->triggerAction(QScrollBar::SliderSingleStepAdd);
    EXPECT_EQ(f.row(1), QStringList({"5.", "T09", "T10", "5", "0", "-------", "-------"}));
    EXPECT_EQ(f.row(10), QStringList({"14.", "T27", "T28", "14", "0", "-------", "-------"}));

    f.bar()->triggerAction(QScrollBar::SliderToMaximum);
    EXPECT_EQ(f.row(1), QStringList({"11.", "T21", "T22", "11", "0", "-------", "-------"}));
    EXPECT_EQ(f.row(4)[1], "T27");
    for (int r = 5; r <= 10; ++r) EXPECT_EQ(f.row(r).mid(1).join(""), "") << r;
    EXPECT_EQ(f.row(10)[0], "20.");

    f.choose("9");
    EXPECT_EQ(f.bar()->value(), f.bar()->minimum());
    EXPECT_FALSE(f.bar()->isEnabled());  // nine pairings fit
    EXPECT_EQ(f.row(1), QStringList({"1.", "T02", "T01", "-------", "-------", "-------", "-------"}));
    EXPECT_EQ(f.row(9)[1], "T18");
    EXPECT_EQ(f.row(10), QStringList({"10.", "", "", "", "", "", ""}));

    f.dialog.control<QPushButton>(kOkButton)->click();
    EXPECT_EQ(f.dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(f.doc.modified);
}

TEST(MatchDayViewDialog, KeysChooseTheDayAndScrollItsRows) {
    ViewFixture f;
    test::ShowActive(&f.dialog);
    ASSERT_EQ(QApplication::focusWidget(), f.days());
    ASSERT_EQ(f.days()->currentText(), "4");  // fourteen pairings
    test::Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f.bar());
    test::Press(Qt::Key_Down, Qt::NoModifier, 4);
    EXPECT_EQ(f.row(1)[0], "5.");
    test::Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.dialog.control<QPushButton>(kOkButton));
}

TEST(MatchDayViewDialog, AnOddLeagueNamesTheTeamThatRests) {
    Document doc = test::NewSeason(5);
    for (const auto& [home, guest] : {std::pair{1, 2}, std::pair{3, 4}}) {
        MatchEntry entry;
        entry.homeTeam = static_cast<std::int16_t>(home);
        entry.guestTeam = static_cast<std::int16_t>(guest);
        doc.season->day(1).push_back(entry);
    }
    test::ScriptedServices scripted;
    MatchDayViewDialog dialog(doc, scripted.services, nullptr);
    test::ShowActive(&dialog);
    // It opens on day 1, the day without all results.
    EXPECT_EQ(dialog.control<QLabel>(91)->text(), "spielfrei: T05");

    ViewFixture even;
    even.choose("4");
    EXPECT_EQ(even.text(91), "");
}

}  // namespace
}  // namespace rzk
