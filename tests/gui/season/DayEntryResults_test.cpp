// SPDX-License-Identifier: GPL-3.0-or-later
// Result entry: choosing a day, typing results in rows scrolled in and out of
// view, the check on OK and what OK writes into the day and the standings.
#include "gui/season/DayEntryDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "gui/widgets/ScriptedServices.h"
#include "gui/season/NewSeason.h"
#include "core/season/EnterResults.h"
#include "core/season/NewTable.h"
#include "Typing.h"

namespace rzk {
namespace {

using test::Press;

// 24 teams "T01".."T24". Day 1: T01-T02, T03-T04, ... (12 pairings);
// day 2: T02-T01 only, already 3:1.
Document Season() {
    // The teams get the ids 1 to 24 in name order, so pairing k is team 2k - 1 against team 2k,
    // and pairing 12 is T23-T24.
    Document doc = test::NewSeason(24);
    for (int k = 1; k <= 12; ++k) test::PutPairings(doc, 1, {{2 * k - 1, 2 * k}});
    test::PutPairings(doc, 2, {{2, 1}});
    // The 3:1 goes in through the season operation, not straight into the entry, so that the
    // standings and the header already count it when a test starts. The input holds the day and
    // one pair of texts per pairing.
    EXPECT_TRUE(EnterResults(doc, {2, {{"3", "1"}}}, Date{2, 8, 2026}).ok());
    // Entering the result marks the document as changed; without this reset the tests could not
    // tell whether the dialog changed it.
    doc.modified = false;
    return doc;
}

// Declaration order matters: the dialog is built from doc and scripted.services and must be
// destroyed before them. The window is not made active here, because most helpers send keys
// straight to a widget; a test that depends on the focus has to activate it itself.
struct ResultFixture {
    Document doc = Season();
    test::ScriptedServices scripted;
    DayEntryDialog dialog{doc, scripted.services, DayCells::Results, nullptr};

    ResultFixture() { dialog.show(); }
    QComboBox* days() { return dialog.control<QComboBox>(10); }
    QScrollBar* bar() { return dialog.control<QScrollBar>(8); }
    QPushButton* ok() { return dialog.control<QPushButton>(kOkButton); }
    // Home and guest fields alternate: row 1 has 31 and 32, row 10 has 49 and 50. The name labels
    // use 11 to 30 in the same way, and 51 to 60 hold the pairing numbers.
    QLineEdit* home(int r) { return dialog.control<QLineEdit>(29 + 2 * r); }
    QLineEdit* guest(int r) { return dialog.control<QLineEdit>(30 + 2 * r); }
    QString name(int id) { return dialog.control<QLabel>(id)->text(); }
    void choose(const QString& day) { days()->setCurrentIndex(days()->findText(day)); }
    // Both fields are cleared first, so an empty string means "leave this side empty". The
    // parameter r is a screen row, so the pairing it reaches depends on the scroll position.
    void type(int r, const QString& h, const QString& g) {
        home(r)->clear();
        guest(r)->clear();
        QTest::keyClicks(home(r), h);
        QTest::keyClicks(guest(r), g);
    }
};

TEST(DayEntryResults, NothingToTypeBeforeADayIsChosen) {
    ResultFixture f;
    EXPECT_EQ(f.dialog.windowTitle(), "Ergebnisse eintragen oder ändern");
    // The list offers the two days that Season() gave pairings.
    EXPECT_EQ(f.days()->count(), 2);
    EXPECT_EQ(f.days()->currentIndex(), -1);
    EXPECT_FALSE(f.ok()->isEnabled());
    EXPECT_FALSE(f.bar()->isEnabled());
    for (int r = 1; r <= 10; ++r) {
        EXPECT_FALSE(f.home(r)->isEnabled());
        // Two characters are enough for results up to 99 and for "-1", which stands for no result.
        EXPECT_EQ(f.home(r)->maxLength(), 2);
    }
    EXPECT_EQ(f.home(1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    f.choose("2");
    EXPECT_TRUE(f.ok()->isEnabled());
    EXPECT_FALSE(f.bar()->isEnabled());
    EXPECT_EQ(f.name(11), "T02");
    EXPECT_EQ(f.name(12), "T01");
    EXPECT_EQ(f.home(1)->text(), "3");
    EXPECT_EQ(f.guest(1)->text(), "1");
    EXPECT_TRUE(f.home(1)->isEnabled());
    EXPECT_FALSE(f.home(2)->isEnabled());
    EXPECT_EQ(f.name(13), "");
}

TEST(DayEntryResults, RowsScrolledOutOfViewKeepTheirValuesAndOkWritesAll) {
    ResultFixture f;
    f.choose("1");
    EXPECT_TRUE(f.bar()->isEnabled());
    for (int r = 1; r <= 10; ++r) f.type(r, "1", "1");
    // Two single steps move the top pairing from 1 to 3, so the ten rows show pairings 3 to 12 and
    // screen row r shows pairing r + 2.
    f.bar()->triggerAction(QScrollBar::SliderSingleStepAdd);
    f.bar()->triggerAction(QScrollBar::SliderSingleStepAdd);
    EXPECT_EQ(f.dialog.control<QLabel>(51)->text(), "3.");
    EXPECT_EQ(f.dialog.control<QLabel>(60)->text(), "12.");
    EXPECT_EQ(f.name(27), "T21");       // screen row 9 shows pairing 11
    EXPECT_EQ(f.home(8)->text(), "1");  // pairing 10, typed before scrolling
    f.type(9, "5", "0");
    f.type(10, "0", "9");
    // Scrolling back puts pairings 11 and 12 out of view before OK, so their results must come
    // from the dialog's own list and not from the visible fields.
    f.bar()->triggerAction(QScrollBar::SliderToMinimum);
    EXPECT_EQ(f.home(1)->text(), "1");
    f.ok()->click();

    EXPECT_TRUE(f.scripted.messages.shown.empty()) << f.scripted.messages.lastText();
    EXPECT_EQ(f.dialog.result(), QDialog::Accepted);
    // The day's list counts from 0: day[10] is pairing 11, T21-T22, and day[11] is pairing 12,
    // T23-T24.
    const MatchDayList& day = f.doc.season->day(1);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(day[k].homeGoals, 1) << k;
        EXPECT_EQ(day[k].guestGoals, 1) << k;
    }
    EXPECT_EQ(day[10].homeGoals, 5);
    EXPECT_EQ(day[10].guestGoals, 0);
    EXPECT_EQ(day[11].homeGoals, 0);
    EXPECT_EQ(day[11].guestGoals, 9);

    // The standings follow: T02 won day 2 and drew now; T24 won 9:0, T21 5:0;
    // T22 and T23 lost.
    const TeamList& teams = f.doc.season->teams;
    // T02 leads with a win and a draw. T24 and T21 have one win each, so the goal difference
    // decides: +9 before +5. At the other end T23 with -9 comes after T22 with -5.
    EXPECT_EQ(teams[0].name, "T02");
    EXPECT_EQ(teams[1].name, "T24");
    EXPECT_EQ(teams[1].plusPoints, 2);
    EXPECT_EQ(teams[1].place, 2);
    EXPECT_EQ(teams[2].name, "T21");
    EXPECT_EQ(teams[2].trend, 2);  // from place 1 of the fresh table down to 3
    EXPECT_EQ(teams[23].name, "T23");
    EXPECT_EQ(teams[22].name, "T22");
    const TableHeader& header = f.doc.season->header;
    // The flags count from 0, so index 0 belongs to day 1.
    EXPECT_EQ(header.resultsFlag[0], 1);
    EXPECT_EQ(header.currentDay, 2);  // never lowered
    EXPECT_EQ(header.changed, "16.12.2026");
    EXPECT_TRUE(f.doc.modified);
    EXPECT_TRUE(f.doc.menu.isEnabled(161));
    EXPECT_TRUE(f.doc.menu.isEnabled(168));
}

TEST(DayEntryResults, AnotherDayDiscardsTypingAndStartsAtTheTop) {
    ResultFixture f;
    f.choose("1");
    f.type(1, "4", "4");
    f.bar()->triggerAction(QScrollBar::SliderToMaximum);
    f.choose("2");
    EXPECT_EQ(f.bar()->value(), 1);
    EXPECT_EQ(f.dialog.control<QLabel>(51)->text(), "1.");
    EXPECT_EQ(f.name(11), "T02");
    // Going back to day 1 reads the stored day again. The 4:4 lived only in the dialog, so the
    // field is empty.
    f.choose("1");
    EXPECT_EQ(f.home(1)->text(), "");
    EXPECT_EQ(f.name(11), "T01");
}

TEST(DayEntryResults, HalfResultsAndNonNumbersAreRefused) {
    struct Case {
        QString home, guest;
    };
    // A result needs both sides or neither. "-1" counts as an empty side, so "-1" against "3" is
    // half a result just like "2" against nothing; "x" is no number.
    for (const Case& c : {Case{"2", ""}, Case{"", "0"}, Case{"-1", "3"}, Case{"x", "1"}}) {
        SCOPED_TRACE(c.home.toStdString() + ":" + c.guest.toStdString());
        ResultFixture f;
        f.choose("1");
        // A valid result in pairing 1 goes along with the bad one, to show that a refusal does not
        // store part of the day: its homeGoals must still be -1 at the end.
        f.type(1, "2", "2");
        f.bar()->triggerAction(QScrollBar::SliderToMaximum);
        f.type(2, c.home, c.guest);  // pairing 12, out of view of the first rows
        f.ok()->click();
        ASSERT_EQ(f.scripted.messages.texts(),
                  std::vector<std::string>{"Bitte überprüfen Sie die Ergebniseintragungen!"});
        EXPECT_EQ(f.scripted.messages.shown.back().notice.caption, "Hinweis");
        EXPECT_TRUE(f.dialog.isVisible());
        EXPECT_EQ(f.home(2)->text(), c.home);
        EXPECT_FALSE(f.doc.modified);
        EXPECT_EQ(f.doc.season->day(1)[0].homeGoals, -1);
    }
}

TEST(DayEntryResults, EmptiedFieldsRemoveTheResult) {
    // Two empty fields and two times "-1" mean the same thing: the pairing has no result.
    for (const QString& empty : {QString(), QStringLiteral("-1")}) {
        ResultFixture f;
        f.choose("2");
        f.type(1, empty, empty);
        f.ok()->click();
        EXPECT_TRUE(f.scripted.messages.shown.empty()) << f.scripted.messages.lastText();
        EXPECT_EQ(f.doc.season->day(2)[0].homeGoals, -1);
        EXPECT_EQ(f.doc.season->header.resultsFlag[1], 0);
        // The results flag of day 2 goes back to 0, yet the current day stays at 2: removing a
        // result does not turn it back.
        EXPECT_EQ(f.doc.season->header.currentDay, 2);
        // The 3:1 was the only result of the season, so without it the standings must be back at
        // zero for all teams.
        for (const TeamEntry& team : f.doc.season->teams) {
            EXPECT_EQ(team.games, 0) << team.name;
            EXPECT_EQ(team.plusPoints, 0) << team.name;
        }
    }
}

// 3:1 with its four goals recorded, lowered to 0:0: the window asks whether
// the goal sequence goes; "Ja" clears it, "Nein" keeps it; both enter 0:0.
TEST(DayEntryResults, ALoweredResultAsksWhetherItsRecordedGoalsGo) {
    for (const Messages::Answer answer : {Messages::Answer::Yes, Messages::Answer::No}) {
        ResultFixture f;
        // This reference into the day's list is read again after OK, so the test relies on the
        // entry being changed in place and the list not being rebuilt.
        MatchEntry& m = f.doc.season->day(2)[0];
        // Running score after each goal: 1:0, 2:0, 3:0, 3:1. A final 0:0 leaves no room for any of
        // these four goals.
        const std::array<std::int16_t, 4> home{1, 2, 3, 3}, guest{0, 0, 0, 1};
        for (std::size_t k = 0; k < 4; ++k) {
            m.runningHome[k] = home[k];
            m.runningGuest[k] = guest[k];
        }
        f.choose("2");
        f.type(1, "0", "0");
        // The answer must be queued before the click, because the question is asked while the
        // click is being handled.
        f.scripted.messages.answers.push_back(answer);
        f.ok()->click();
        ASSERT_EQ(f.scripted.messages.shown.size(), 1u);
        EXPECT_EQ(f.scripted.messages.shown[0].kind, test::Shown::YesNo);
        EXPECT_EQ(f.scripted.messages.lastText(), kGoalsBeyondResultQuestion);
        EXPECT_EQ(f.dialog.result(), QDialog::Accepted);
        EXPECT_EQ(m.homeGoals, 0);
        // -1 marks a slot without a goal. After "Nein" the first slot still holds the 1 of 1:0,
        // although the result is now 0:0.
        EXPECT_EQ(m.runningHome[0], answer == Messages::Answer::Yes ? -1 : 1);
    }
}

TEST(DayEntryResults, RowsBeyondTheTenthAreReachedByKey) {
    ResultFixture f;
    // Press names no widget, so the keys depend on the focus, and that needs an active window.
    test::ShowActive(&f.dialog);
    ASSERT_EQ(QApplication::focusWidget(), f.days());
    Press(Qt::Key_Down);                     // day 1, twelve pairings
    // The Tab order here is day list, twenty fields, scroll bar: 21 steps. With spectator cells
    // the scroll bar comes before the fields instead.
    Press(Qt::Key_Tab, Qt::NoModifier, 21);  // past the twenty fields to the scroll bar
    ASSERT_EQ(QApplication::focusWidget(), f.bar());
    Press(Qt::Key_PageDown);
    EXPECT_EQ(f.name(11), "T21");           // rows 11 and 12 at the top
    // Rows 3 to 10 are disabled and therefore skipped. Going backwards reaches the guest field
    // before the home field, so "4" is typed for the guest and "5" for the home team, giving 5:4.
    Press(Qt::Key_Tab, Qt::ShiftModifier);  // back over the empty rows to row 12
    EXPECT_EQ(QApplication::focusWidget(), f.guest(2));
    test::Type("4");
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    test::Type("5");
    test::PressMnemonic(f.ok(), Qt::Key_O);
    EXPECT_TRUE(f.scripted.messages.shown.empty()) << f.scripted.messages.lastText();
    const MatchEntry& twelfth = f.doc.season->day(1)[11];
    EXPECT_EQ(twelfth.homeGoals, 5);
    EXPECT_EQ(twelfth.guestGoals, 4);
}

TEST(DayEntryResults, CancelWritesNothing) {
    ResultFixture f;
    f.choose("2");
    // 0:0 is a valid result that OK would store, so the 3 found afterwards shows that Cancel kept
    // it out.
    f.type(1, "0", "0");
    f.dialog.control<QPushButton>(kCancelButton)->click();
    EXPECT_EQ(f.doc.season->day(2)[0].homeGoals, 3);
    EXPECT_FALSE(f.doc.modified);
}

}  // namespace
}  // namespace rzk
