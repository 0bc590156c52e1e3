// SPDX-License-Identifier: GPL-3.0-or-later
// Team entry: pages of ten, OK for no team or two and more, the
// duplicate warning on leaving a field, and the names handed back.
#include "gui/season/TeamEntryDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "gui/widgets/ScriptedServices.h"
#include "Typing.h"

namespace rzk {
namespace {

using test::Shown;
using Answer = Messages::Answer;

// questions() compares with this text, so it has to match the dialog's wording exactly.
const std::string kDuplicate = "Dieses Team ist in der Tabelle schon vorhanden! Warnung ausschalten?";

// Each test gets a new dialog on its first page. The services are declared before the dialog
// because its constructor takes them.
class TeamEntryTest : public ::testing::Test {
protected:
    test::ScriptedServices env;
    TeamEntryDialog dialog{QStringLiteral("Bundesliga 95/96"), env.services, nullptr};

    void SetUp() override {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // Focus changes are only reliable in an active window, and the duplicate check runs when a
        // field loses the focus. Without activation the tests would fail for the wrong reason, so
        // they stop here.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // k counts the fields of the visible page from 0 to 9. The same ten edits and labels serve all
    // pages, so k = 0 on the second page is team 11.
    QLineEdit* edit(int k) const { return dialog.control<QLineEdit>(10 + k); }
    QLabel* label(int k) const { return dialog.control<QLabel>(20 + k); }
    QPushButton* next() const { return dialog.control<QPushButton>(8); }
    QPushButton* ok() const { return dialog.control<QPushButton>(kOkButton); }

    void type(int k, const QString& text) {
        // Setting the focus also makes the previously focused field lose it, so a call to type()
        // can set off the duplicate check for the field before.
        edit(k)->setFocus();
        test::TypeText(edit(k), text);
    }
    // Types and leaves the field with Tab, as the user does.
    void typeAndLeave(int k, const QString& text) {
        type(k, text);
        QTest::keyClick(edit(k), Qt::Key_Tab);
    }
    void fillPage(int firstNumber, int count = 10) {
        // Numbers the names consecutively, so that no duplicate question comes up: fillPage(11, 8)
        // types Team 11 to Team 18. The count must not exceed the ten fields of a page.
        for (int k = 0; k < count; ++k) type(k, QStringLiteral("Team %1").arg(firstNumber + k));
    }
    QStringList confirm() {
        // EXPECT and not ASSERT, because a function that returns a value cannot use the fatal
        // form.
        EXPECT_TRUE(ok()->isEnabled());
        QTest::mouseClick(ok(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        return dialog.names();
    }
    int questions() const {
        int n = 0;
        // Counts only the duplicate question, so other messages do not disturb the numbers the
        // tests expect.
        for (const auto& s : env.messages.shown)
            if (s.kind == Shown::YesNo && s.notice.text == kDuplicate) ++n;
        return n;
    }
};

// Both ends are included: from 1 to 4 gives four names.
QStringList Numbered(int from, int to) {
    QStringList names;
    for (int i = from; i <= to; ++i) names << QStringLiteral("Team %1").arg(i);
    return names;
}

TEST_F(TeamEntryTest, StartsOnPageOneWithBothButtonsDisabled) {
    EXPECT_EQ(dialog.windowTitle(), "Mannschaften eintragen");
    EXPECT_EQ(dialog.control<QLabel>(9)->text(), "Bundesliga 95/96");
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(label(k)->text(), QStringLiteral("%1. Mannschaft:  ").arg(k + 1));
        EXPECT_TRUE(label(k)->alignment() & Qt::AlignRight);
        EXPECT_EQ(edit(k)->maxLength(), 30);
    }
    EXPECT_EQ(next()->text(), "&Weiter...");
    EXPECT_FALSE(next()->isEnabled());
    // OK starts disabled although an empty list can be confirmed. It opens for no names only after
    // something was typed and deleted again.
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), edit(0));

    QTest::mouseClick(dialog.control<QPushButton>(kHelpButton), Qt::LeftButton);
    EXPECT_EQ(env.help.topics, std::vector<int>{101});
}

// Return moves on to the next name, as Tab does, and never confirms a half list.
TEST_F(TeamEntryTest, ReturnMovesToTheNextField) {
    // Return and the Enter key of the number pad take turns, so both are covered. The focus check
    // at the top of the next round shows that the last key moved on by one field.
    for (int k = 0; k < 4; ++k) {
        ASSERT_EQ(QApplication::focusWidget(), edit(k));
        test::TypeText(edit(k), QStringLiteral("Team %1").arg(k + 1));
        QTest::keyClick(edit(k), k % 2 ? Qt::Key_Enter : Qt::Key_Return,
                        k % 2 ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_EQ(QApplication::focusWidget(), edit(4));
    test::PressMnemonic(ok(), Qt::Key_O);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.names(), Numbered(1, 4));
}

TEST_F(TeamEntryTest, TypingAndDeletingOneNameGivesNoTeams) {
    type(0, "Bayern");
    // A single name blocks OK. The six Backspaces below remove the six letters of "Bayern", and
    // with no name left OK opens again and hands back an empty list.
    EXPECT_FALSE(ok()->isEnabled());
    for (int i = 0; i < 6; ++i) QTest::keyClick(edit(0), Qt::Key_Backspace);
    EXPECT_TRUE(edit(0)->text().isEmpty());
    EXPECT_TRUE(confirm().isEmpty());
}

TEST_F(TeamEntryTest, OkFollowsTwoOrMoreNamesAndWeiterAFullPage) {
    type(0, "Team 1");
    EXPECT_FALSE(ok()->isEnabled());  // one team is no league
    for (int k = 1; k < 9; ++k) type(k, QStringLiteral("Team %1").arg(k + 1));
    EXPECT_TRUE(ok()->isEnabled());  // an odd number: one team rests each day
    // Nine names are not enough: the next page opens only when all ten fields are filled, which
    // happens further down with Team 10.
    EXPECT_FALSE(next()->isEnabled());
    edit(8)->clear();  // eight names
    EXPECT_TRUE(ok()->isEnabled());
    EXPECT_FALSE(next()->isEnabled());
    type(8, "Team 9");
    type(9, "Team 10");
    EXPECT_TRUE(ok()->isEnabled());
    EXPECT_TRUE(next()->isEnabled());
    EXPECT_EQ(confirm(), Numbered(1, 10));
}

// The next page takes over the names entered so far, empties the fields and goes on numbering the
// labels from 11.
TEST_F(TeamEntryTest, EighteenTeamsOverTwoPagesInEntryOrder) {
    fillPage(1);
    QTest::mouseClick(next(), Qt::LeftButton);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(label(k)->text(), QStringLiteral("%1. Mannschaft:  ").arg(11 + k));
        EXPECT_TRUE(edit(k)->text().isEmpty());
    }
    EXPECT_EQ(QApplication::focusWidget(), edit(0));
    EXPECT_FALSE(next()->isEnabled());
    // The ten names of the first page count here, so OK is open while the second page is still
    // empty.
    EXPECT_TRUE(ok()->isEnabled());
    fillPage(11, 8);
    EXPECT_EQ(confirm(), Numbered(1, 18));
    EXPECT_TRUE(env.messages.shown.empty());
}

TEST_F(TeamEntryTest, FourthPageEndsAtFortyTeams) {
    for (int page = 0; page < 3; ++page) {
        fillPage(page * 10 + 1);
        QTest::mouseClick(next(), Qt::LeftButton);
    }
    EXPECT_EQ(label(0)->text(), "31. Mannschaft:  ");
    EXPECT_EQ(label(9)->text(), "40. Mannschaft:  ");
    fillPage(31);
    // The page is full, yet the button stays closed, because four pages of ten reach the limit of
    // 40 teams.
    EXPECT_FALSE(next()->isEnabled());
    QTest::mouseClick(next(), Qt::LeftButton);  // disabled: stays on the page
    EXPECT_EQ(edit(0)->text(), "Team 31");
    EXPECT_EQ(confirm(), Numbered(1, 40));
}

// Leaves gaps at the start, in the middle and between names. The result keeps the order of the
// fields and contains no empty entries.
TEST_F(TeamEntryTest, EmptyFieldsAreSkippedWhereverTheyAre) {
    type(1, "Köln");
    type(2, "Schalke");
    type(5, "Bremen");
    type(9, "Dortmund");
    EXPECT_EQ(confirm(), (QStringList{"Köln", "Schalke", "Bremen", "Dortmund"}));
}

TEST_F(TeamEntryTest, CancelHandsBackNothing) {
    fillPage(1, 4);
    QTest::mouseClick(dialog.control<QPushButton>(kCancelButton), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Four names were typed, but after a cancel the list must be empty, so a caller cannot pick up
    // half an entry.
    EXPECT_TRUE(dialog.names().isEmpty());
}

TEST_F(TeamEntryTest, DuplicateWarningNoKeepsWarningYesSilencesIt) {
    typeAndLeave(0, "Bayern");
    EXPECT_EQ(questions(), 0);

    // "Nein" leaves the warning on, so the next duplicate asks again. "Ja" turns it off for the
    // rest of this dialog.
    env.messages.answers = {Answer::No};
    typeAndLeave(1, "Bayern");
    ASSERT_EQ(questions(), 1);
    // The reference is used only before the next message is recorded, since a growing list could
    // move its elements.
    const Shown& asked = env.messages.shown.back();
    EXPECT_EQ(asked.notice.caption, "Hinweis");
    EXPECT_EQ(asked.notice.icon, Icon::Exclamation);
    EXPECT_EQ(edit(1)->text(), "Bayern");  // warned about, never refused

    env.messages.answers = {Answer::Yes};
    typeAndLeave(2, "Bayern");
    EXPECT_EQ(questions(), 2);

    typeAndLeave(3, "Bayern");
    typeAndLeave(4, "Köln");
    // A second Köln raises no question either, so the silence covers other names too and not just
    // the one that was asked about.
    typeAndLeave(5, "Köln");
    EXPECT_EQ(questions(), 2);
    EXPECT_EQ(confirm(), (QStringList{"Bayern", "Bayern", "Bayern", "Bayern", "Köln", "Köln"}));
}

TEST_F(TeamEntryTest, DuplicateIsCheckedOnceUntilSomeTextChanges) {
    typeAndLeave(0, "Bayern");
    env.messages.answers = {Answer::No};
    typeAndLeave(1, "Bayern");
    ASSERT_EQ(questions(), 1);
    // Back into the field and out again without a change: already checked.
    edit(1)->setFocus();
    QTest::keyClick(edit(1), Qt::Key_Tab);
    EXPECT_EQ(questions(), 1);
    // Retyped, it is checked again.
    env.messages.answers = {Answer::No};
    edit(1)->setFocus();
    // Removes the last letter and types it again. The name ends up the same, but the change in
    // between is enough for the check to run once more.
    QTest::keyClick(edit(1), Qt::Key_End);
    QTest::keyClick(edit(1), Qt::Key_Backspace);
    test::TypeText(edit(1), "n");
    QTest::keyClick(edit(1), Qt::Key_Tab);
    EXPECT_EQ(questions(), 2);
}

// "Bayern" and "bayern" count as two different names. An empty field is no duplicate, even though
// other fields are empty too.
TEST_F(TeamEntryTest, DuplicatesCompareLetterCase) {
    typeAndLeave(0, "Bayern");
    typeAndLeave(1, "bayern");
    typeAndLeave(2, "");
    EXPECT_EQ(questions(), 0);
}

// The second field still has the focus when Alt+O closes the dialog. Losing the focus through
// closing must not bring up the duplicate question after the list was accepted.
TEST_F(TeamEntryTest, ConfirmingWithAltOAsksNothingAfterwards) {
    typeAndLeave(0, "Bayern");
    type(1, "Bayern");
    test::PressMnemonic(ok(), Qt::Key_O);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.names(), (QStringList{"Bayern", "Bayern"}));
    EXPECT_EQ(questions(), 0);
}

TEST_F(TeamEntryTest, NamesOfEarlierPagesCountAsDuplicates) {
    fillPage(1);
    QTest::mouseClick(next(), Qt::LeftButton);
    env.messages.answers = {Answer::No};
    // Team 7 stands on the first page, whose fields are no longer visible, so the check has to
    // look at the names already taken over as well.
    typeAndLeave(0, "Team 7");
    EXPECT_EQ(questions(), 1);
}

// The umlaut is accepted and the Chinese character is dropped without a message, which leaves the
// space before it at the end. Of 35 typed letters the first 30 remain.
TEST_F(TeamEntryTest, FieldsTakeOnlyStorableNamesOfThirtyCharacters) {
    type(0, QStringLiteral("Zürich \u4e2d"));
    EXPECT_EQ(edit(0)->text(), "Zürich ");
    type(1, QString(35, QChar('x')));
    EXPECT_EQ(edit(1)->text().size(), 30);
}

}  // namespace
}  // namespace rzk
