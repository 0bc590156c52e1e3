// SPDX-License-Identifier: GPL-3.0-or-later
// "Datei → Importieren..." by keys: the fixture list chosen, the question
// about names the file cannot store, the new season in the standings window;
// a refused or declined import leaves the open season as it was.
#include "gui/shell/ImportCommand.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include "core/data/Lookups.h"
#include "core/season/NewTable.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/StandingsWindow.h"
#include "gui/widgets/QtText.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

using Answer = Messages::Answer;

// Each test prepares its scripted answers, imports by key presses and then reads the window's
// document and the recorded messages. The window is declared after env, so it is destroyed first
// and its services outlive it.
class ImportCommandTest : public ::testing::Test {
protected:
    test::ScriptedServices env;
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        // Closing a test's window must not end the application.
        QApplication::setQuitOnLastWindowClosed(false);
        ASSERT_TRUE(dir.isValid());
        window = std::make_unique<MainWindow>(env.services);
        window->show();
        window->activateWindow();
        // Key presses reach the menu bar only in an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The QFile closes when the function returns, so the bytes are on disk before an import opens
    // the path.
    std::string write(const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return ss(file.fileName());
    }

    // Alt+D opens "Datei", I runs "Importieren...".
    void importByKeys(const std::string& path) {
        // The answer has to be ready before the keys are pressed, because the command asks for the
        // file as it runs.
        env.files.answers = {path};
        QMenu* file = window->menuBar()->actions().at(0)->menu();
        QTest::keyClick(window.get(), Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(file->isVisible());
        QTest::keyClick(file, Qt::Key_I);
        QTRY_VERIFY(!file->isVisible());
        // The answer list runs empty once the command has asked for its file.
        QTRY_VERIFY(env.files.answers.empty());
    }
};

constexpr const char* kSeason = R"({"name": "Süper Lig 2024/25", "matches": [
  {"round": "Matchday 1", "date": "2024-08-09", "team1": "Beşiktaş", "team2": "Göztepe", "score": {"ft": [2, 1]}},
  {"round": "Final", "date": "2025-05-30", "team1": "Beşiktaş", "team2": "Göztepe", "score": {"ft": [0, 1]}}
]})";

TEST_F(ImportCommandTest, AsksAboutUnstorableNamesAndOpensTheSeasonUntitled) {
    env.messages.answers = {Answer::Yes};
    importByKeys(write("super.json", kSeason));
    ASSERT_TRUE(window->document().isOpen());
    EXPECT_EQ(env.files.asked.back().first, kImportTitle);
    // First the question about the names, then the report of what was left out and rewritten.
    ASSERT_EQ(env.messages.shown.size(), 2u);
    // "Beşiktaş" plays in both matches but is named once; "Göztepe" is not named, so its "ö" can
    // be stored.
    EXPECT_EQ(env.messages.shown[0].notice.text,
              "Die Tabellendatei kann diese Namen nicht speichern: „Beşiktaş“." +
                  std::string(kTransliterateQuestion));
    EXPECT_EQ(env.messages.shown[1].notice.text,
              "Ausgelassen: die Runde „Final“.\nUmgeschrieben: „Beşiktaş“ → „Besiktas“");
    const Document& doc = window->document();
    EXPECT_TRUE(doc.untitled);
    EXPECT_TRUE(doc.modified);
    EXPECT_EQ(doc.season->teams[0].name, "Besiktas");
    // "Final" was dropped, which leaves Matchday 1 as the current day.
    EXPECT_EQ(doc.season->header.currentDay, 1);
    ASSERT_NE(window->standingsWindow(), nullptr);
    EXPECT_EQ(window->standingsWindow()->windowTitle(), QString::fromUtf8(kUntitledCaption));
    EXPECT_TRUE(window->action(cmd::EnterResults)->isEnabled());
}

TEST_F(ImportCommandTest, ARefusedOrDeclinedImportKeepsTheOpenSeason) {
    ASSERT_TRUE(window->openDemo());
    // A copy of the whole season, so later comparisons do not look at the same object twice.
    const LeagueTable before = *window->document().season;

    importByKeys(write("bad.csv", "Spieltag;Heim;Gast\n1;A;B\n1;C\n"));
    EXPECT_EQ(env.messages.lastText(), "Die Datei „" + ss(dir.filePath("bad.csv")) +
                                           "“ ergibt keine Tabelle: Zeile 3: die Gastmannschaft fehlt.");
    EXPECT_EQ(*window->document().season, before);

    // No refuses the rewriting of names, and with it the whole import.
    env.messages.answers = {Answer::No};
    importByKeys(write("super.json", kSeason));
    EXPECT_EQ(*window->document().season, before);
    EXPECT_FALSE(window->document().modified);
}

}  // namespace
}  // namespace rzk
