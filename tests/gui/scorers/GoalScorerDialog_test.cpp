// SPDX-License-Identifier: GPL-3.0-or-later
// Goal scorer entry: typing goals with the keyboard, rows scrolled out of
// view, the two scorer sources, refusal and cancel.
#include "gui/scorers/GoalScorerDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "core/scorers/GoalsFixture.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

// Plays a user entering the goals of one pairing and checks both the controls and the stored
// MatchEntry. GoalsFixture owns the season, the scripted services and the dialog; a test changes
// the season first and then calls open(), after which keys go to whichever control has the focus.
// Five screen rows serve twenty goals, so the same control ids show different goals after
// scrolling. Row controls lie five ids apart: 11 and 12 hold the first row's score, 13 and 14 its
// home and guest scorer, 15 its minute.
constexpr PairingRef kNordSued{1, 0};  // 3:1

// The dialog is declared last and therefore destroyed first, before the document and the services
// it was built on.
struct GoalsFixture {
    Document doc = test::GoalsSeason();
    test::ScriptedServices scripted;
    std::unique_ptr<GoalScorerDialog> dialog;

    // Opens the dialog once the season is set up as a test wants it.
    void open() {
        dialog = std::make_unique<GoalScorerDialog>(doc, scripted.services, kNordSued);
        dialog->show();
        // Without an active window QApplication::focusWidget() can be null, and the tests send
        // their keys to it.
        QApplication::setActiveWindow(dialog.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    template <class T>
    T* c(int id) {
        return dialog->control<T>(id);
    }
    QLineEdit* edit(int id) { return c<QLineEdit>(id); }
    QComboBox* list(int id) { return c<QComboBox>(id); }
    QString text(int id) { return c<QLabel>(id)->text(); }
    // Includes the blank entry at index 0, so positions in the result match the indices of the
    // combo box.
    QStringList entries(int id) {
        QStringList names;
        for (int i = 0; i < list(id)->count(); ++i) names << list(id)->itemText(i);
        return names;
    }
    // Types into the focused control, then Tab to the next.
    void typeAndTab(const char* keys) {
        // An empty string skips a field: nothing is typed and Tab alone moves on, as for the
        // scorer list of the team that did not score.
        if (*keys) QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(keys));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Refers to the stored entry itself, so a call after OK or Cancel sees what the dialog left in
    // the season.
    const MatchEntry& match() { return doc.season->day(1)[0]; }
};

TEST(GoalScorerDialog, GoalsTypedWithTheKeyboardAreStored) {
    GoalsFixture f;
    f.open();
    EXPECT_EQ(f.dialog->windowTitle(), "Torschützen eintragen");
    EXPECT_EQ(f.text(36), "1");
    EXPECT_EQ(f.text(37), "Nord");
    EXPECT_EQ(f.text(38), "Süd");
    EXPECT_EQ(f.text(39), "3");
    EXPECT_EQ(f.text(40), "1");
    EXPECT_FALSE(f.c<QRadioButton>(42)->isChecked());
    EXPECT_TRUE(f.c<QRadioButton>(43)->isChecked());
    EXPECT_EQ(f.text(51), "1.");
    EXPECT_EQ(f.text(55), "5.");
    // With the squad as source an index equals the player's id here: Cramer is 4, and the two
    // Bergs are 2 and 3, told apart by position alone.
    EXPECT_EQ(f.entries(13), (QStringList{"", "Abel", "Berg", "Berg", "Cramer", "Dietz"}));
    EXPECT_EQ(f.entries(14), (QStringList{"", "Abel", "Dorn", "Eck"}));
    // No selection at all, which differs from the blank entry at index 0.
    EXPECT_EQ(f.list(13)->currentIndex(), -1);
    ASSERT_EQ(QApplication::focusWidget(), f.edit(11));

    // Goal 1: 1:0 by Cramer in minute 12 (the third digit is not taken).
    for (const char* keys : {"1", "0", "C", "", "123"}) f.typeAndTab(keys);
    // Goal 2: 1:1 by Dorn in minute 40.
    EXPECT_EQ(QApplication::focusWidget(), f.edit(16));
    // The home scorer is skipped with an empty string, then "D" picks Dorn from the guest list.
    for (const char* keys : {"1", "1", "", "D"}) f.typeAndTab(keys);
    // Typed without a Tab, so Return is pressed while the minute field still has the focus and its
    // text must be taken over all the same.
    QTest::keyClicks(QApplication::focusWidget(), "40");
    EXPECT_EQ(f.c<QPushButton>(kOkButton)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_O));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the default button

    EXPECT_TRUE(f.scripted.messages.shown.empty()) << f.scripted.messages.lastText();
    EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
    const MatchEntry& m = f.match();
    EXPECT_EQ(m.runningHome[0], 1);
    EXPECT_EQ(m.runningGuest[1], 1);
    EXPECT_EQ(m.scorer[0], 4);
    EXPECT_EQ(m.scorer[1], 2);
    EXPECT_EQ(m.minute[0], 12);
    EXPECT_EQ(m.minute[1], 40);
    // Two of the four goals of the 3:1 are enough for OK to accept; the third slot keeps its -1
    // for "not entered".
    EXPECT_EQ(m.runningHome[2], -1);
    EXPECT_EQ(test::SeasonGoals(f.doc, 1, 4), 1);
    EXPECT_EQ(test::SeasonGoals(f.doc, 2, 2), 1);
    EXPECT_EQ(m.scorersEntered, 1);
    EXPECT_TRUE(f.doc.modified);
    EXPECT_TRUE(f.doc.menu.isEnabled(cmd::GoalChart));
}

TEST(GoalScorerDialog, RowsOutOfViewKeepWhatWasTypedAndARefusalKeepsEverything) {
    GoalsFixture f;
    f.open();
    for (const char* keys : {"1", "0"}) f.typeAndTab(keys);
    QScrollBar* bar = f.c<QScrollBar>(8);
    EXPECT_TRUE(bar->isEnabled());
    bar->triggerAction(QScrollBar::SliderToMaximum);
    EXPECT_EQ(f.text(51), "16.");
    EXPECT_EQ(f.text(55), "20.");
    // The edit that held "1" for goal 1 now belongs to goal 16, so it must come up empty.
    EXPECT_EQ(f.edit(11)->text(), "");
    f.edit(35)->setFocus();
    QTest::keyClicks(f.edit(35), "88");  // a minute in goal 20, which has no score
    // Scrolling away has to save the "88" of the visible rows before the controls are filled again
    // with goals 1 to 5.
    bar->triggerAction(QScrollBar::SliderToMinimum);
    EXPECT_EQ(f.edit(11)->text(), "1");
    EXPECT_EQ(f.edit(12)->text(), "0");
    // Moves goal 1 out of view, so OK has to judge rows that are not on the screen.
    bar->triggerAction(QScrollBar::SliderSingleStepAdd);
    EXPECT_EQ(f.text(51), "2.");

    f.c<QPushButton>(kOkButton)->click();
    ASSERT_EQ(f.scripted.messages.texts(), std::vector<std::string>{"Bitte überprüfen Sie die Angaben!"});
    EXPECT_EQ(f.scripted.messages.shown[0].notice.caption, "Hinweis");
    EXPECT_TRUE(f.dialog->isVisible());
    EXPECT_FALSE(f.doc.modified);
    // Goal 1 was complete enough on its own, yet one bad row keeps the whole entry out of the
    // season.
    EXPECT_EQ(f.match().runningHome[0], -1);
    bar->triggerAction(QScrollBar::SliderToMaximum);
    EXPECT_EQ(f.edit(35)->text(), "88");
}

TEST(GoalScorerDialog, CancelStoresNothing) {
    GoalsFixture f;
    f.open();
    for (const char* keys : {"1", "0", "A"}) f.typeAndTab(keys);
    f.c<QPushButton>(kHelpButton)->click();
    EXPECT_EQ(f.scripted.help.topics, std::vector<int>{161});
    f.c<QPushButton>(kCancelButton)->click();
    EXPECT_EQ(f.dialog->result(), QDialog::Rejected);
    EXPECT_EQ(f.match().runningHome[0], -1);
    EXPECT_EQ(f.match().scorersEntered, 0);
    // "A" had picked Abel, player 1, so his season total would show a goal stored in spite of
    // Cancel.
    EXPECT_EQ(test::SeasonGoals(f.doc, 1, 1), 0);
    EXPECT_FALSE(f.doc.modified);
}

// With the line-up as source a stored scorer outside the line-up stays in his
// row; a scorer picked from the squad is dropped when switching back.
TEST(GoalScorerDialog, ScorerSources) {
    GoalsFixture f;
    ASSERT_TRUE(EnterGoals(f.doc, test::Goals(kNordSued, {test::Goal("1", "0", 3)}), test::kOpsToday).ok());
    f.doc.modified = false;
    MatchEntry& m = f.doc.season->day(1)[0];
    // The line-up has Abel and the first Berg, and Dietz (5) came on; the 0 in playersOn adds no
    // entry. The later Berg (3) and Cramer (4) are left out.
    m.homeSide.lineup = {1, 2};
    m.homeSide.playersOn = {5, 0};
    f.doc.season->header.scorerSource = 1;
    f.open();
    EXPECT_TRUE(f.c<QRadioButton>(42)->isChecked());
    EXPECT_EQ(f.edit(11)->text(), "1");
    EXPECT_EQ(f.edit(12)->text(), "0");
    EXPECT_EQ(f.edit(16)->text(), "");
    EXPECT_EQ(f.entries(13), (QStringList{"", "Abel", "Berg", "Berg", "Dietz"}));
    EXPECT_EQ(f.list(13)->currentIndex(), 3);  // the later Berg, id 3, as stored
    // The second row has no stored scorer, so its list lacks the later Berg that the first row's
    // list had to keep.
    EXPECT_EQ(f.entries(18), (QStringList{"", "Abel", "Berg", "Dietz"}));
    EXPECT_EQ(f.entries(14), QStringList{""});  // no guest line-up stored

    f.c<QRadioButton>(42)->setFocus();
    QTest::keyClick(f.c<QRadioButton>(42), Qt::Key_Right);  // arrow keys switch the source too
    EXPECT_TRUE(f.c<QRadioButton>(43)->isChecked());
    EXPECT_EQ(f.entries(18), (QStringList{"", "Abel", "Berg", "Berg", "Cramer", "Dietz"}));
    // Index 3 is the later Berg in both lists, though Dietz moves from index 4 to 5 when Cramer
    // joins.
    EXPECT_EQ(f.list(13)->currentIndex(), 3);
    f.edit(16)->setText("2");
    f.edit(17)->setText("0");
    f.list(18)->setCurrentIndex(4);  // Cramer, not in the line-up
    f.c<QRadioButton>(42)->click();
    EXPECT_EQ(f.list(18)->currentIndex(), -1);
    // The two rows differ in origin: the Berg of row 1 was stored before the dialog opened, while
    // Cramer was picked in it.
    EXPECT_EQ(f.list(13)->currentIndex(), 3);

    f.c<QPushButton>(kOkButton)->click();
    EXPECT_TRUE(f.scripted.messages.shown.empty()) << f.scripted.messages.lastText();
    EXPECT_EQ(m.scorer[0], 3);
    // The goal for 2:0 is accepted without its dropped scorer; 0 stands for none.
    EXPECT_EQ(m.scorer[1], 0);
    EXPECT_EQ(test::SeasonGoals(f.doc, 1, 3), 1);
    EXPECT_EQ(test::SeasonGoals(f.doc, 1, 4), 0);
    EXPECT_EQ(f.doc.season->header.scorerSource, 1);
}

}  // namespace
}  // namespace rzk
