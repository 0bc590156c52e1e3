// SPDX-License-Identifier: GPL-3.0-or-later
// The start panel of the empty main window: its entries by keys, the demo
// season, and the recent files across a restart, a gone one greyed and
// taken off the list.
#include "gui/shell/StartPanel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include "core/data/TableFile.h"
#include "core/season/NewTable.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/RecentFiles.h"
#include "gui/shell/StandingsWindow.h"
#include "gui/widgets/QtText.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

// Drives a real MainWindow through its start panel with key presses and clicks, while
// ScriptedServices supplies prepared answers for file and message dialogs. SetUp clears the stored
// recent files before start() builds the window, so a test begins with an empty list. Calling
// start() again imitates a restart: the old window goes, and only settings and files on disk carry
// over. Widget pointers fetched before such a call dangle afterwards and must be looked up again.
class StartPanelTest : public ::testing::Test {
protected:
    test::ScriptedServices env;
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        QSettings(QStringLiteral("rasenchronist"), QStringLiteral("rasenchronist"))
            .remove(QStringLiteral("recentFiles"));
        start();
    }

    // The program started anew: a fresh window reading the settings.
    void start() {
        // Destroys the old window first; plain assignment would construct the new one while the
        // old still lived.
        window.reset();
        window = std::make_unique<MainWindow>(env.services);
        window->show();
        window->activateWindow();
        // key() relies on the focus, which needs an active window. A failure here leaves only
        // start(), so a test body that called it runs on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Null when no button has that name, which is how the recent files test proves an entry is
    // gone.
    QPushButton* entry(const char* name) const {
        return window->startPanel()->findChild<QPushButton*>(QString::fromUtf8(name));
    }
    bool panelShown() const {
        return qobject_cast<QStackedWidget*>(window->centralWidget())->currentWidget() ==
               window->startPanel();
    }
    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }

    QString tableFile(const char* name) {
        Document d;
        // EXPECT rather than ASSERT, since a fatal assertion cannot return from a function with a
        // result.
        EXPECT_TRUE(CreateTable(d, {"Liga", {"Alpha", "Beta"}}, env.fixedToday).ok());
        const QString p = dir.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(SaveTableFile(ss(p), *d.season));
        return p;
    }
};

TEST_F(StartPanelTest, TheDemoSeasonOpensByKeysUnsaved) {
    ASSERT_TRUE(panelShown());
    EXPECT_EQ(QApplication::focusWidget(), entry("startNewTable"));
    key(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), entry("startLoad"));
    key(Qt::Key_Up);
    key(Qt::Key_Up);  // round to the last entry
    ASSERT_EQ(QApplication::focusWidget(), entry("startDemo"));
    key(Qt::Key_Return);

    const Document& doc = window->document();
    ASSERT_TRUE(doc.isOpen());
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(window->standingsWindow()->windowTitle(), QStringLiteral("Ohne Namen"));
    EXPECT_TRUE(doc.untitled);
    EXPECT_FALSE(doc.modified);
    const LeagueTable& t = *doc.season;
    EXPECT_EQ(t.teams.size(), 18u);
    EXPECT_EQ(t.header.currentDay, 17);
    // Eighteen teams meeting twice take 2 x 17 = 34 days of 9 matches, so day 17 ends the first
    // half.
    EXPECT_EQ(t.day(34).size(), 9u);
    EXPECT_FALSE(t.day(18).front().hasResult());
    const MatchEntry& m = t.day(17).front();
    EXPECT_TRUE(m.hasResult());
    EXPECT_NE(m.homeSide.lineup[10], 0);
    EXPECT_NE(m.spectators, -1);
    int goals = 0, cards = 0;
    // Counts matches with a first scorer, at most one per match, so out of 17 x 9 = 153; cautions
    // are counted for the home sides alone.
    for (int d = 1; d <= 17; ++d)
        for (const MatchEntry& e : t.day(d)) {
            goals += e.scorer[0] != 0 ? 1 : 0;
            for (auto c : e.homeSide.cautions) cards += c != 0 ? 1 : 0;
        }
    EXPECT_GT(goals, 50);
    EXPECT_GT(cards, 20);
    EXPECT_TRUE(window->action(cmd::ScorersSeason)->isEnabled());
    EXPECT_TRUE(window->action(cmd::SpectatorChart)->isEnabled());
}

TEST_F(StartPanelTest, AltLettersReachTheEntries) {
    // No file chosen: loading is cancelled and the panel stays for the second letter. Queued
    // before the key press that asks for it.
    env.files.answers.push_back(std::nullopt);
    QTest::keyClick(window.get(), Qt::Key_L, Qt::AltModifier);
    QTRY_COMPARE(env.files.asked.size(), std::size_t{1});
    QTest::keyClick(window.get(), Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(window->document().isOpen());
}

TEST_F(StartPanelTest, ARecentFileOpensAfterARestartAndAGoneOneLeavesTheList) {
    const QString path = tableFile("liga.tab");
    ASSERT_TRUE(window->loadFile(path));
    start();
    QPushButton* recent = entry("startRecent1");
    ASSERT_NE(recent, nullptr);
    EXPECT_TRUE(recent->text().endsWith(path));
    EXPECT_FALSE(recent->property("gone").toBool());
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), recent);
    key(Qt::Key_Return);
    ASSERT_TRUE(window->document().isOpen());
    EXPECT_EQ(window->standingsWindow()->windowTitle(), path);

    // The same list in "Datei".
    auto* menu = window->findChild<QMenu*>(QStringLiteral("menuRecent"));
    ASSERT_NE(menu, nullptr);
    // Runs what opening the menu would run, without a popup that takes the focus.
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_TRUE(menu->actions().front()->isEnabled());

    ASSERT_TRUE(QFile::remove(path));
    start();
    recent = entry("startRecent1");
    ASSERT_NE(recent, nullptr);
    EXPECT_TRUE(recent->property("gone").toBool());
    menu = window->findChild<QMenu*>(QStringLiteral("menuRecent"));
    emit menu->aboutToShow();
    EXPECT_FALSE(menu->actions().front()->isEnabled());
    // click() does nothing on a disabled button, so a gone entry has to stay enabled and carry its
    // state in the property.
    recent->click();
    EXPECT_EQ(env.messages.lastText(), kFileGoneText + ss(path));
    EXPECT_FALSE(window->document().isOpen());
    EXPECT_TRUE(RecentFiles().files().isEmpty());
    EXPECT_EQ(entry("startRecent1"), nullptr);
}

TEST_F(StartPanelTest, AtMostFiveMostRecentFirst) {
    RecentFiles recent;
    for (int i = 1; i <= 7; ++i) recent.add(QStringLiteral("/nirgends/%1.tab").arg(i));
    // The list holds 7, 6, 5, 4, 3 by now. Adding 4 again moves it to the front instead of
    // entering it twice, so 3 is not pushed out.
    recent.add(QStringLiteral("/nirgends/4.tab"));
    EXPECT_EQ(recent.files(), (QStringList{"/nirgends/4.tab", "/nirgends/7.tab", "/nirgends/6.tab",
                                           "/nirgends/5.tab", "/nirgends/3.tab"}));
}

}  // namespace
}  // namespace rzk
