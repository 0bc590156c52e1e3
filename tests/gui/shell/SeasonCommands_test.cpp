// SPDX-License-Identifier: GPL-3.0-or-later
// Each season command of the menu opens its dialog, and a confirmed dialog
// reaches the standings window at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <functional>

#include "gui/widgets/ScriptedServices.h"
#include "core/data/TableFile.h"
#include "core/season/NewTable.h"
#include "core/season/PlanMatchDay.h"
#include "gui/shell/MainWindow.h"
#include "gui/widgets/QtText.h"
#include "gui/widgets/RzkDialog.h"
#include "gui/shell/StandingsWindow.h"

namespace rzk {
namespace {

// Runs `trigger` and hands the modal dialog that opens inside it to `drive`;
// a dialog still open afterwards is rejected. Returns the dialog's caption.
QString RunModal(const std::function<void()>& trigger, const std::function<void(QDialog&)>& drive = {}) {
    QString caption;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        caption = dialog->windowTitle();
        if (drive) drive(*dialog);
        if (dialog->isVisible()) dialog->reject();
    });
    timer.start(0);
    trigger();
    return caption;
}

class SeasonCommandsTest : public ::testing::Test {
protected:
    test::ScriptedServices env;
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        Document d;
        ASSERT_TRUE(CreateTable(d, {"Liga", {"Alpha", "Beta", "Gamma", "Delta"}}, env.fixedToday).ok());
        PlanDayInput plan{"1", {{"Alpha", "Beta", "", ""}, {"Gamma", "Delta", "", ""}}};
        ASSERT_TRUE(PlanMatchDay(d, plan, env.fixedToday).ok());
        StoreMenuState(d.menu, d.season->header);
        const QString file = dir.filePath(QStringLiteral("liga.rzk"));
        ASSERT_TRUE(SaveTableFile(ss(file), *d.season));
        window = std::make_unique<MainWindow>(env.services);
        ASSERT_TRUE(window->loadFile(file));
    }
};

// Each dialog's help button opens the help topic of the command (the topic
// numbers are the help file's, written out here on purpose).
TEST_F(SeasonCommandsTest, EveryCommandOpensItsDialogAndItsHelpTopic) {
    struct Row {
        int command;
        const char* caption;
        int topic;
    } rows[] = {
        {cmd::Print, "Druckausgabe", 115},
        {cmd::Settings, "Vorgaben", 116},
        {cmd::NewSeason, "Neue Saison", 118},
        {cmd::PlanDay, "Spieltag planen", 121},
        {cmd::ShowDay, "Spieltag anzeigen", 122},
        {cmd::EnterResults, "Ergebnisse eintragen oder ändern", 123},
        {cmd::GenerateSchedule, "Spielplan erstellen", 124},
        {cmd::Manipulate, "Tabellenmanipulation", 131},
        {cmd::Font, "Schriftart ändern", 132},
        {cmd::StandingsAfterDay, "Tabelle nach Spieltag", 133},
        {cmd::HomeAwayTable, "Heim- und Auswärtstabelle", 134},
        {cmd::CrossTable, "Kreuztabelle", 135},
        {cmd::PlaceCurve, "Tabellenverlauf", 136},
        {cmd::SeasonCheck, "Saison prüfen", 137},
        {cmd::EnterAttendance, "Zuschauerzahlen eines Spieltags eingeben", 164},
        {cmd::RemainingFixtures, "Restliche Begegnungen zweier Mannschaften", 166},
        {cmd::GeneralStats, "Allgemeine Statistik und Informationen zur Liga", 167},
        {cmd::Qualification, "Qualifikationen und Absteiger", 168},
        {cmd::ScorersSeason, "Torschützenliste der Saison", 162},
        {cmd::ScorersDay, "Torschützenliste eines Spieltages", 162},
        {cmd::GoalChart, "Torverteilung über 90 Minuten", 163},
        {cmd::SpectatorChart, "Zuschauerverteilung über die Saison", 165},
        {cmd::Squad, "Mannschaftskader eingeben", 143},
        {cmd::Lineup, "Spielpaarung auswählen", 102},
        {cmd::Substitution, "Spielpaarung auswählen", 102},
        {cmd::Cautions, "Spielpaarung auswählen", 102},
        {cmd::EnterScorers, "Spielpaarung auswählen", 102},
        {cmd::ScorersMatch, "Spielpaarung auswählen", 162},
        {cmd::MatchReport, "Spielpaarung auswählen", 145},
        {cmd::NewTable, "Neue Tabelle erstellen", 111},  // last: it closes the season
    };
    const auto help = [](QDialog& d) {
        QTest::mouseClick(d.findChild<QPushButton*>(ControlName(kHelpButton)), Qt::LeftButton);
    };
    for (const Row& row : rows) {
        env.help.topics.clear();
        // Day 1 is planned, not played: the new season asks first.
        if (row.command == cmd::NewSeason) env.messages.answers.push_back(Messages::Answer::Yes);
        EXPECT_EQ(RunModal([&] { window->runCommand(row.command); }, help), QString::fromUtf8(row.caption))
            << row.command;
        EXPECT_EQ(env.help.topics, std::vector<int>{row.topic}) << row.command;
    }
    EXPECT_FALSE(window->document().modified);  // all cancelled
    ASSERT_EQ(env.messages.shown.size(), 1u);   // only the new season's question
    EXPECT_EQ(env.messages.shown[0].kind, test::Shown::YesNo);
}

// Confirming a dialog that changes nothing, or cancelling one, is no step:
// the last-change date, the menu and the modified flag stay as they were.
TEST_F(SeasonCommandsTest, ConfirmingNothingOrCancellingRecordsNoStep) {
    env.fixedToday = Date{1, 2, 2027};
    // A face this machine has, so OK at once keeps the font as it is.
    window->document().season->header.fontFace = "DejaVu Sans";
    window->history().start(true);
    const std::string changed = window->document().season->header.changed;
    const auto ok = [](QDialog& d) {
        auto* okButton = d.findChild<QPushButton*>(ControlName(kOkButton));
        ASSERT_NE(okButton, nullptr);
        okButton->setFocus();
        QTest::keyClick(okButton, Qt::Key_Space);
    };
    const auto escape = [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); };
    struct Row {
        int command;
        std::function<void(QDialog&)> drive;
    } rows[] = {
        {cmd::Font, ok},        {cmd::Settings, ok},       {cmd::Squad, ok},
        {cmd::PlanDay, escape}, {cmd::Manipulate, escape},
    };
    for (const Row& row : rows) {
        RunModal([&] { window->runCommand(row.command); }, row.drive);
        EXPECT_EQ(window->history().stack().count(), 0) << row.command;
        EXPECT_FALSE(window->document().modified) << row.command;
        EXPECT_EQ(window->document().season->header.changed, changed) << row.command;
        EXPECT_FALSE(window->isWindowModified()) << row.command;
    }
    EXPECT_TRUE(env.messages.shown.empty()) << env.messages.lastText();
}

TEST_F(SeasonCommandsTest, LineUpCommandLeadsThroughThePairingSelection) {
    QString inner;
    RunModal([&] { window->runCommand(cmd::Lineup); },
             [&](QDialog& select) {
                 auto* days = select.findChild<QComboBox*>(QStringLiteral("c10"));
                 days->setCurrentIndex(0);
                 inner = RunModal([&] { select.findChild<QCheckBox*>(QStringLiteral("c62"))->click(); });
             });
    EXPECT_EQ(inner, QStringLiteral("Mannschaftsaufstellung festlegen"));
    EXPECT_FALSE(window->document().modified);
}

// The match report comes from the menu by keys: Alt+M, S, the day, Tab to
// the pairing, Space; the next time the selection starts at that pairing.
TEST_F(SeasonCommandsTest, MatchReportCommandLeadsThroughThePairingSelectionByKeys) {
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QString inner;
    RunModal([&] { window->runCommand(cmd::MatchReport); },
             [&](QDialog& select) {
                 QApplication::setActiveWindow(&select);
                 ASSERT_TRUE(QTest::qWaitForWindowActive(&select));
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                 EXPECT_EQ(QApplication::focusWidget(), select.findChild<QCheckBox*>(QStringLiteral("c62")));
                 inner = RunModal([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); });
             });
    EXPECT_EQ(inner, QStringLiteral("Spielbericht"));
    RunModal([&] { window->runCommand(cmd::Substitution); },
             [&](QDialog& select) {
                 EXPECT_EQ(select.findChild<QComboBox*>(QStringLiteral("c10"))->currentText(), "1");
                 EXPECT_EQ(select.focusWidget(), select.findChild<QCheckBox*>(QStringLiteral("c62")));
             });
    EXPECT_FALSE(window->document().modified);
}

TEST_F(SeasonCommandsTest, ConfirmedResultsReachTheStandingsAndTheMenu) {
    RunModal([&] { window->runCommand(cmd::EnterResults); },
             [](QDialog& d) {
                 auto* day = d.findChild<QComboBox*>(QStringLiteral("c10"));
                 day->setCurrentIndex(day->findText(QStringLiteral("1")));
                 for (int id : {33, 34}) d.findChild<QLineEdit*>(QStringLiteral("c%1").arg(id))->setText("0");
                 d.findChild<QLineEdit*>(QStringLiteral("c31"))->setText("1");
                 d.findChild<QLineEdit*>(QStringLiteral("c32"))->setText("3");
                 QTest::mouseClick(d.findChild<QPushButton*>(ControlName(kOkButton)), Qt::LeftButton);
             });
    const Document& doc = window->document();
    EXPECT_TRUE(env.messages.shown.empty()) << env.messages.lastText();
    ASSERT_TRUE(doc.modified);
    EXPECT_EQ(doc.season->teams.front().name, "Beta");  // won 3:1
    EXPECT_EQ(doc.season->header.currentDay, 1);
    for (int c : {cmd::EnterScorers, cmd::Qualification})
        EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("cmd%1").arg(c))->isEnabled()) << c;
}

TEST_F(SeasonCommandsTest, ConfirmedSpectatorsEnableTheirChart) {
    ASSERT_FALSE(window->findChild<QAction*>(QStringLiteral("cmd%1").arg(cmd::SpectatorChart))->isEnabled());
    RunModal([&] { window->runCommand(cmd::EnterAttendance); },
             [](QDialog& d) {
                 auto* day = d.findChild<QComboBox*>(QStringLiteral("c10"));
                 day->setCurrentIndex(day->findText(QStringLiteral("1")));
                 d.findChild<QLineEdit*>(QStringLiteral("c13"))->setText("25000");
                 QTest::mouseClick(d.findChild<QPushButton*>(ControlName(kOkButton)), Qt::LeftButton);
             });
    const Document& doc = window->document();
    EXPECT_TRUE(env.messages.shown.empty()) << env.messages.lastText();
    EXPECT_TRUE(doc.modified);
    EXPECT_EQ(doc.season->day(1)[0].spectators, 25000);
    EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("cmd%1").arg(cmd::SpectatorChart))->isEnabled());
}

}  // namespace
}  // namespace rzk
