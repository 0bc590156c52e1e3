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

class NewSeasonDialogTest : public ::testing::Test {
protected:
    test::ScriptedServices env;
    Document doc;

    void SetUp() override {
        ASSERT_TRUE(CreateTable(doc, {"Liga 2026/27", {"A", "B", "C", "D", "E", "F"}}, env.fixedToday).ok());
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
    for (int i = 0; i < 6; ++i) EXPECT_EQ(teams->item(i)->checkState() == Qt::Checked, i == 5) << i;

    // Tab to the list, mark the first team too, Tab to the new names.
    QTest::keyClick(name, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), teams);
    QTest::keyClick(teams, Qt::Key_Space);
    QTest::keyClick(teams, Qt::Key_Tab);
    auto* joining = dialog.control<QPlainTextEdit>(11);
    ASSERT_EQ(QApplication::focusWidget(), joining);
    QTest::keyClicks(joining, "G");
    QTest::keyClick(joining, Qt::Key_Return);
    QTest::keyClicks(joining, "  H ");

    const NewSeasonInput input = dialog.input();
    EXPECT_EQ(input.leaving, (std::vector<std::string>{"A", "F"}));
    EXPECT_EQ(input.joining, (std::vector<std::string>{"G", "H"}));
    QTest::keyClick(joining, Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
}

TEST_F(NewSeasonDialogTest, ARefusalKeepsTheDialogOpen) {
    NewSeasonDialog dialog(doc, env.services, nullptr);
    dialog.show();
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
    ASSERT_TRUE(ApplySettings(window.document(), {0, 4, 2, 0, 3, 0, 0x00FF00}, env.fixedToday).ok());
    env.messages.answers.push_back(Messages::Answer::No);  // the changed demo is let go

    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* d = qobject_cast<NewSeasonDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->control<QPlainTextEdit>(11)->setPlainText(
            QStringLiteral("Aufsteiger 1\nAufsteiger 2\nAufsteiger 3"));
        QTest::mouseClick(d->control<QPushButton>(kOkButton), Qt::LeftButton);
    });
    timer.start(0);
    window.runCommand(cmd::NewSeason);

    const Document& next = window.document();
    ASSERT_TRUE(next.isOpen());
    EXPECT_EQ(next.season->header.tableName, "Beispielliga 2027/28");
    EXPECT_EQ(next.season->teams.size(), 18u);
    EXPECT_EQ(next.season->teams.back().name, "Aufsteiger 3");
    EXPECT_EQ(next.season->header.relegated, 3);
    EXPECT_TRUE(next.modified);
    EXPECT_TRUE(next.untitled);
    EXPECT_EQ(window.standingsWindow()->windowTitle(), QStringLiteral("Ohne Namen"));
    EXPECT_FALSE(window.history().stack().canUndo());
    EXPECT_EQ(env.messages.shown.size(), 1u);  // the save question, nothing else
}

}  // namespace
}  // namespace rzk
