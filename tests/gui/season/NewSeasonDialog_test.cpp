// SPDX-License-Identifier: GPL-3.0-or-later
// "Neue Saison...": the proposed name and leaving teams, the choice made by
// keys, a refusal that keeps the dialog open, and the window opening the new
// season unsaved after the old one was let go.
#include "gui/season/NewSeasonDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "core/season/NewTable.h"
#include "core/season/Settings.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/StandingsWindow.h"
#include "gui/widgets/QtText.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

// Drives the new-season dialog twice on its own and twice through the main window's command. SetUp
// builds a six-team table with scripted services, which supply a fixed date, record the messages
// shown and hand out queued answers. The dialog tests read the proposal, type into it and check
// input() or the refusal text. The window tests work on the demo season instead; they queue their
// answers and arm a timer before runCommand, because that call does not return while the dialog is
// modal.
class NewSeasonDialogTest : public ::testing::Test {
protected:
    test::ScriptedServices env;
    Document doc;

    void SetUp() override {
        ASSERT_TRUE(CreateTable(doc, {"Liga 2026/27", {"A", "B", "C", "D", "E", "F"}}, env.fixedToday).ok());
        // The proposal test depends on these settings: it expects one relegated team, so a single
        // row starts checked.
        ASSERT_TRUE(ApplySettings(doc, {0, 0, 1, 0, 1, 0, 0x00FF00}, env.fixedToday).ok());
    }
};

TEST_F(NewSeasonDialogTest, ProposesTheNextNameAndTheRelegatedAndTakesKeys) {
    NewSeasonDialog dialog(doc, env.services, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* name = dialog.control<QLineEdit>(9);
    auto* teams = dialog.control<QListWidget>(10);
    EXPECT_EQ(name->text(), QStringLiteral("Liga 2027/28"));
    EXPECT_EQ(QApplication::focusWidget(), name);
    ASSERT_EQ(teams->count(), 6);
    // No results are entered, so F stands last and row 5 is the one proposed as leaving. Comparing
    // each row with i == 5 also catches a check mark too many.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(teams->item(i)->checkState() == Qt::Checked, i == 5) << i;

    // Tab to the list, mark the first team too, Tab to the new names.
    QTest::keyClick(name, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), teams);
    // Space toggles the current row, still the first one. A is added to the F already checked,
    // which gives the leaving list {A, F}.
    QTest::keyClick(teams, Qt::Key_Space);
    QTest::keyClick(teams, Qt::Key_Tab);
    auto* joining = dialog.control<QPlainTextEdit>(11);
    ASSERT_EQ(QApplication::focusWidget(), joining);
    QTest::keyClicks(joining, "G");
    // In a plain text edit Return starts a new line instead of pressing the default button, so G
    // and H become two names.
    QTest::keyClick(joining, Qt::Key_Return);
    // The spaces around H must be gone in input(), which expects a plain "H".
    QTest::keyClicks(joining, "  H ");

    const NewSeasonInput input = dialog.input();
    EXPECT_EQ(input.leaving, (std::vector<std::string>{"A", "F"}));
    EXPECT_EQ(input.joining, (std::vector<std::string>{"G", "H"}));
    QTest::keyClick(joining, Qt::Key_O, Qt::AltModifier);
    // A mnemonic clicks its button with a short delay, so the result is polled instead of read at
    // once.
    QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
}

TEST_F(NewSeasonDialogTest, ARefusalKeepsTheDialogOpen) {
    NewSeasonDialog dialog(doc, env.services, nullptr);
    dialog.show();
    // B is not marked as leaving, so letting it join would put the same name into the table twice.
    dialog.control<QPlainTextEdit>(11)->setPlainText(QStringLiteral("B"));
    QTest::mouseClick(dialog.control<QPushButton>(kOkButton), Qt::LeftButton);
    EXPECT_EQ(env.messages.lastText(), "Die Mannschaft „B“ ist schon in der Tabelle!");
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(NewSeasonDialogTest, TheWindowOpensTheNewSeasonUnsavedAfterTheSaveQuestion) {
    QApplication::setQuitOnLastWindowClosed(false);
    MainWindow window(env.services);
    window.show();
    ASSERT_TRUE(window.openDemo());
    ASSERT_TRUE(window.action(cmd::NewSeason)->isEnabled());
    // Dark blue text: a real change, so the demo is modified.
    ASSERT_TRUE(ApplySettings(window.document(), {0, 4, 2, 0, 3, 0x800000, 0x00FF00}, env.fixedToday).ok());
    ASSERT_TRUE(window.document().modified);
    env.messages.answers.push_back(Messages::Answer::Yes);  // a new season though half is played
    env.messages.answers.push_back(Messages::Answer::No);   // the changed demo is let go

    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* d = qobject_cast<NewSeasonDialog*>(QApplication::activeModalWidget());
        // A failed ASSERT here leaves just the lambda; the test body still goes on to its own
        // checks.
        ASSERT_NE(d, nullptr);
        d->control<QPlainTextEdit>(11)->setPlainText(
            QStringLiteral("Aufsteiger 1\nAufsteiger 2\nAufsteiger 3"));
        QTest::mouseClick(d->control<QPushButton>(kOkButton), Qt::LeftButton);
    });
    // The timeout is delivered by the modal dialog's own event loop, so it has to be armed before
    // the command runs.
    timer.start(0);
    window.runCommand(cmd::NewSeason);

    const Document& next = window.document();
    ASSERT_TRUE(next.isOpen());
    EXPECT_EQ(next.season->header.tableName, "Beispielliga 2027/28");
    // Three relegated teams leave and the three typed ones join: 18 - 3 + 3 = 18, with the last
    // typed name at the end.
    EXPECT_EQ(next.season->teams.size(), 18u);
    EXPECT_EQ(next.season->teams.back().name, "Aufsteiger 3");
    EXPECT_EQ(next.season->header.relegated, 3);
    EXPECT_TRUE(next.modified);
    EXPECT_TRUE(next.untitled);
    EXPECT_EQ(window.standingsWindow()->windowTitle(), QStringLiteral("Ohne Namen"));
    EXPECT_FALSE(window.history().stack().canUndo());
    EXPECT_EQ(env.messages.shown.size(), 2u);  // the two questions, nothing else
}

// Half a season played: asked first, "Nein" (the default) opens nothing.
TEST_F(NewSeasonDialogTest, AnUnfinishedSeasonIsNotLeftWithoutAsking) {
    QApplication::setQuitOnLastWindowClosed(false);
    MainWindow window(env.services);
    window.show();
    ASSERT_TRUE(window.openDemo());
    env.messages.answers.push_back(Messages::Answer::No);
    QTimer timer;
    timer.setSingleShot(true);
    bool opened = false;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<NewSeasonDialog*>(QApplication::activeModalWidget())) {
            opened = true;
            // Closing a dialog that should not have opened lets runCommand return, so a failure
            // shows up in the flag and not as a hanging test.
            d->reject();
        }
    });
    timer.start(0);
    window.runCommand(cmd::NewSeason);
    EXPECT_FALSE(opened);
    ASSERT_EQ(env.messages.shown.size(), 1u);
    EXPECT_EQ(env.messages.shown[0].kind, test::Shown::YesNo);
    EXPECT_EQ(env.messages.lastText(),
              "Die Saison ist noch nicht abgeschlossen (17 von 34 Spieltagen). Trotzdem eine neue Saison "
              "beginnen?");
    EXPECT_EQ(window.document().season->header.tableName, "Beispielliga 2026/27");
}

}  // namespace
}  // namespace rzk
