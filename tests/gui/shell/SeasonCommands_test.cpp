// SPDX-License-Identifier: GPL-3.0-or-later
// Each season command of the menu opens its dialog, and a confirmed dialog
// reaches the standings window at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <functional>

#include "gui/widgets/ScriptedServices.h"
#include "core/data/Lookups.h"
#include "core/data/TableFile.h"
#include "core/season/NewTable.h"
#include "core/season/PlanMatchDay.h"
#include "core/season/RenameTeams.h"
#include "core/teams/TeamsFixture.h"
#include "gui/shell/DialogCommands.h"
#include "gui/season/Typing.h"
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
    // The timer belongs to this call, so RunModal may be nested: a drive callback can open a
    // further dialog with its own RunModal, whose slot then finds that inner dialog as the active
    // modal widget. The captured references stay valid because trigger() returns before this
    // function does.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        caption = dialog->windowTitle();
        if (drive) drive(*dialog);
        // drive may have closed the dialog already by OK or Escape. If it has not, the dialog must
        // end here, otherwise its modal loop keeps trigger() from returning.
        if (dialog->isVisible()) dialog->reject();
    });
    // The timer is started first because trigger() blocks for as long as the dialog is open. If no
    // dialog opens inside trigger(), the caption stays empty and the caller's comparison fails
    // instead of hanging.
    timer.start(0);
    trigger();
    return caption;
}

// Gives each test a main window that has loaded a saved season of four teams, with match day 1
// planned as Alpha – Beta and Gamma – Delta but not yet played.
class SeasonCommandsTest : public ::testing::Test {
protected:
    // The order of these members matters: they are destroyed from last to first, so the window
    // goes before the directory of its file and before the services it was built on.
    test::ScriptedServices env;
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        // Tests open and close top-level windows in one shared application; closing the last of
        // them must not make it quit.
        QApplication::setQuitOnLastWindowClosed(false);
        Document d;
        ASSERT_TRUE(CreateTable(d, {"Liga", {"Alpha", "Beta", "Gamma", "Delta"}}, env.fixedToday).ok());
        PlanDayInput plan{"1", {{"Alpha", "Beta", "", ""}, {"Gamma", "Delta", "", ""}}};
        ASSERT_TRUE(PlanMatchDay(d, plan, env.fixedToday).ok());
        // SaveTableFile is given the season alone, so the menu state has to be put into its header
        // before saving, or the loaded window would not get it from the file.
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
    // The commands on a single match share the caption of the pairing selection that comes first.
    // For ScorersMatch and MatchReport the topic, 162 and 145 instead of 102, is what shows that
    // the selection knows which command it was opened for.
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
        {cmd::RenameTeams, "Mannschaften umbenennen", 138},
        {cmd::PointCorrections, "Punktkorrekturen", 139},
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
    // Presses the help button and leaves the dialog open; RunModal then rejects it. So every row
    // of the table ends as a cancelled command.
    const auto help = [](QDialog& d) {
        QTest::mouseClick(d.findChild<QPushButton*>(ControlName(kHelpButton)), Qt::LeftButton);
    };
    for (const Row& row : rows) {
        // The list is emptied for each row, so the comparison below demands exactly one topic from
        // this dialog and none left over from the row before.
        env.help.topics.clear();
        // Day 1 is planned, not played: the new season asks first.
        if (row.command == cmd::NewSeason) env.messages.answers.push_back(Messages::Answer::Yes);
        // The new season's question is answered from the scripted list before its dialog opens, so
        // it does not get in the way of RunModal, which looks for a real modal dialog.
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
    // The date is changed after the fixture has built the season with the earlier one. A command
    // that wrongly recorded a step and stamped the new day would thus show in header.changed.
    env.fixedToday = Date{1, 2, 2027};
    // A face this machine has, so OK at once keeps the font as it is.
    window->document().season->header.fontFace = "DejaVu Sans";
    // The font face above was written straight into the document, past the history. Starting the
    // history afterwards makes that state the one the commands are measured against.
    window->history().start(true);
    const std::string changed = window->document().season->header.changed;
    const auto ok = [](QDialog& d) {
        auto* okButton = d.findChild<QPushButton*>(ControlName(kOkButton));
        // A failing ASSERT leaves just this lambda, not the test. RunModal then rejects the
        // dialog, so the run goes on with the failure noted.
        ASSERT_NE(okButton, nullptr);
        okButton->setFocus();
        QTest::keyClick(okButton, Qt::Key_Space);
    };
    const auto escape = [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); };
    // Three dialogs are confirmed untouched besides the renaming, and two are left by Escape; each
    // way out has to be without effect on the document.
    struct Row {
        int command;
        std::function<void(QDialog&)> drive;
    } rows[] = {
        {cmd::Font, ok},        {cmd::Settings, ok},       {cmd::Squad, ok},
        {cmd::PlanDay, escape}, {cmd::Manipulate, escape}, {cmd::RenameTeams, ok},
    };
    // All rows run on the same window, so a step left behind by one command would also fail the
    // rows after it. The first command number reported is the one to look at.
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
    // Two dialogs are nested here. The outer callback drives the pairing selection, and the inner
    // RunModal catches the dialog that opens from it. On the way back the inner one is rejected
    // first, then the selection.
    RunModal([&] { window->runCommand(cmd::Lineup); },
             [&](QDialog& select) {
                 auto* days = select.findChild<QComboBox*>(QStringLiteral("c10"));
                 days->setCurrentIndex(0);
                 // Clicking the check box of the pairing opens the next dialog inside click(),
                 // which therefore does not return until that dialog is closed. That is why the
                 // click itself is the trigger of the inner RunModal.
                 inner = RunModal([&] { select.findChild<QCheckBox*>(QStringLiteral("c62"))->click(); });
             });
    EXPECT_EQ(inner, QStringLiteral("Mannschaftsaufstellung festlegen"));
    EXPECT_FALSE(window->document().modified);
}

// The match report comes from the menu by keys: Alt+M, S, the day, Tab to
// the pairing, Space; the next time the selection starts at that pairing.
TEST_F(SeasonCommandsTest, MatchReportCommandLeadsThroughThePairingSelectionByKeys) {
    window->show();
    // The key clicks below go to QApplication::focusWidget(), which is null as long as no window
    // of the application is active.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QString inner;
    RunModal([&] { window->runCommand(cmd::MatchReport); },
             [&](QDialog& select) {
                 // The selection is a window of its own and needs the activation as well before
                 // the application reports a focus widget inside it.
                 QApplication::setActiveWindow(&select);
                 ASSERT_TRUE(QTest::qWaitForWindowActive(&select));
                 // Focus starts on the day list, so Down chooses a day without a click. The focus
                 // widget is asked for anew at each key, because Tab moves it on.
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                 // Checked before Space is sent: on another control the key would open no dialog,
                 // and the failure would show up merely as an empty caption.
                 EXPECT_EQ(QApplication::focusWidget(), select.findChild<QCheckBox*>(QStringLiteral("c62")));
                 inner = RunModal([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); });
             });
    EXPECT_EQ(inner, QStringLiteral("Spielbericht"));
    // A different command is used on purpose. Day and pairing chosen for the match report have to
    // be preselected here too, so the selection is remembered across commands and not per command.
    RunModal([&] { window->runCommand(cmd::Substitution); },
             [&](QDialog& select) {
                 EXPECT_EQ(select.findChild<QComboBox*>(QStringLiteral("c10"))->currentText(), "1");
                 // This asks the dialog for its own focus child, which is known even when the
                 // dialog is not the active window, so no activation is needed here.
                 EXPECT_EQ(select.focusWidget(), select.findChild<QCheckBox*>(QStringLiteral("c62")));
             });
    EXPECT_FALSE(window->document().modified);
}

TEST_F(SeasonCommandsTest, ConfirmedResultsReachTheStandingsAndTheMenu) {
    RunModal([&] { window->runCommand(cmd::EnterResults); },
             [](QDialog& d) {
                 auto* day = d.findChild<QComboBox*>(QStringLiteral("c10"));
                 // The entry is looked up by its text, so the test does not depend on where day 1
                 // stands in the list.
                 day->setCurrentIndex(day->findText(QStringLiteral("1")));
                 // Together with the two fields below, Alpha – Beta ends 1:3 and Gamma – Delta
                 // 0:0. Beta then has the one win of the day and must lead the standings.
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
    // Menu actions carry the object name "cmd" plus the command number. Both commands have to be
    // enabled at once after OK, without the file being loaded again.
    for (int c : {cmd::EnterScorers, cmd::Qualification})
        EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("cmd%1").arg(c))->isEnabled()) << c;
}

TEST_F(SeasonCommandsTest, ConfirmedSpectatorsEnableTheirChart) {
    // Without this check the last line could pass for a command that had been enabled all along.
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
    // Match days count from 1, the matches of a day from 0: this is Alpha – Beta, the first
    // pairing planned in SetUp.
    EXPECT_EQ(doc.season->day(1)[0].spectators, 25000);
    EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("cmd%1").arg(cmd::SpectatorChart))->isEnabled());
}

// "Mannschaften umbenennen" by keys from the menu: Return moves from name to
// name, OK renames both as one step, and undo brings the old names back.
TEST_F(SeasonCommandsTest, RenamingTeamsByKeysIsOneStepThatUndoReverts) {
    test::ShowActive(window.get());
    // The fourth menu of the bar. It is fetched beforehand so that the test can wait for this very
    // menu to open after Alt+T.
    QMenu* menu = window->menuBar()->actions().at(3)->menu();
    QTest::keyClick(window.get(), Qt::Key_T, Qt::AltModifier);
    // Waits with the event loop running until the menu is up; the letter that chooses the entry
    // means something to the menu only when it is open.
    QTRY_VERIFY(menu->isVisible());
    RunModal([&] { QTest::keyClick(menu, Qt::Key_U); },
             [](QDialog& d) {
                 test::ShowActive(&d);
                 // Ctrl+A marks the whole first name, so the typed text replaces "Alpha" instead
                 // of being added to it.
                 test::Press(Qt::Key_A, Qt::ControlModifier);
                 test::Type(QStringLiteral("FC Alpha"));
                 test::Press(Qt::Key_Return);
                 ASSERT_TRUE(d.isVisible()) << "Return confirmed the dialog";
                 // End drops any selection that came with the focus and puts the cursor behind the
                 // old name, so " 09" is appended: "Beta" becomes "Beta 09".
                 test::Press(Qt::Key_End);
                 test::Type(QStringLiteral(" 09"));
                 test::PressMnemonic(d.findChild<QPushButton*>(ControlName(kOkButton)), Qt::Key_O);
             });
    const Document& doc = window->document();
    EXPECT_TRUE(env.messages.shown.empty()) << env.messages.lastText();
    // Teams are looked up by id because their names have just changed. The ids follow the order
    // given to CreateTable: Alpha 1, Beta 2, Gamma 3.
    EXPECT_EQ(TeamNameById(doc.season->teams, 1), "FC Alpha");
    EXPECT_EQ(TeamNameById(doc.season->teams, 2), "Beta 09");
    EXPECT_EQ(TeamNameById(doc.season->teams, 3), "Gamma");
    // Two names were changed, yet the stack holds one entry. That is why the single undo below has
    // to restore both and also clear the modified mark.
    ASSERT_EQ(window->history().stack().count(), 1);
    EXPECT_TRUE(window->isWindowModified());
    window->history().stack().undo();
    EXPECT_EQ(TeamNameById(doc.season->teams, 1), "Alpha");
    EXPECT_EQ(TeamNameById(doc.season->teams, 2), "Beta");
    EXPECT_FALSE(window->isWindowModified());
}

// Enter on a finding of "Saison prüfen" opens its dialog with the focus on
// the slot it names, scrolled into view: the guest's third line-up place, the
// card on it, his place on the bench, the substitution that takes him off,
// the scorer list of the guest's twelfth goal, the match report's spectators.
TEST(SeasonCheckMend, EnterOpensTheDialogAtTheNamedSlot) {
    // One kind of finding: spoil makes the match refer to the missing player or hold a bad number,
    // and expected lists what the dialog opened from it must show.
    struct Case {
        const char* what;
        std::function<void(MatchEntry&)> spoil;  // Borussia, the guest, lost squad row 3
        QStringList expected;                    // caption, focused control, first goal shown
    };
    const Case cases[] = {
        {"line-up",
         [](MatchEntry& m) {
             // Place i gets player i + 1, so the third place, index 2, names player 3, who is
             // taken out of the squad below.
             for (int i = 0; i < kLineupSlots; ++i)
                 m.guestSide.lineup[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i + 1);
         },
         {"Mannschaftsaufstellung festlegen", "c53", ""}},
        {"card", [](MatchEntry& m) { m.guestSide.cautions[2] = 1; }, {"Verwarnungen eingeben", "c93", ""}},
        {"bench",
         [](MatchEntry& m) { m.guestSide.bench[1] = 3; },
         {"Auswechselspieler festlegen", "c52", ""}},
        {"substitution",
         [](MatchEntry& m) {
             // The third place gets player 12 instead of 3 and the bench holds player 13. So the
             // missing player 3 is named by the substitution alone, and the finding cannot come
             // from the line-up or the bench.
             for (int i = 0; i < kLineupSlots; ++i)
                 m.guestSide.lineup[static_cast<std::size_t>(i)] =
                     static_cast<std::int16_t>(i == 2 ? 12 : i + 1);
             m.guestSide.bench[0] = 13;
             m.guestSide.playersOff[0] = 3;
             m.guestSide.playersOn[0] = 13;
         },
         {"Auswechslungen eingeben", "c61", ""}},
        {"spectators", [](MatchEntry& m) { m.spectators = -5; }, {"Spielbericht", "c501", ""}},
        {"goal",
         [](MatchEntry& m) {
             m.homeGoals = 0;
             m.guestGoals = 12;
             // Twelve goals, all for the guest: the running score goes from 0:1 to 0:12. Player 1
             // scores the first eleven, and the missing player 3 just the last, k == 11. The
             // expected "3." means the list has moved on by two goals to show it.
             for (std::size_t k = 0; k < 12; ++k) {
                 m.runningHome[k] = 0;
                 m.runningGuest[k] = static_cast<std::int16_t>(k + 1);
                 m.scorer[k] = k == 11 ? 3 : 1;
             }
         },
         {"Torschützen eintragen", "c149", "3."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Services and season are built afresh for each case, so the damage of one case cannot add
        // findings to the next.
        test::ScriptedServices env;
        Document doc = test::TeamsSeason();
        c.spoil(doc.season->day(1)[0]);
        // Removing the entry leaves the ids of the other players alone, so references to 1, 2 or 4
        // still find their player and just those to 3 lose theirs.
        std::erase_if(doc.season->squad(2), [](const PlayerEntry& p) { return p.playerId == 3; });
        QStringList seen;
        // The command is taken from the table and called directly on the document, so this test
        // needs no main window.
        RunModal([&] { DialogCommands().at(cmd::SeasonCheck)(doc, env.services, nullptr); },
                 [&](QDialog& check) {
                     auto* list = check.findChild<QListWidget*>(QStringLiteral("c10"));
                     ASSERT_NE(list, nullptr);
                     ASSERT_GE(list->count(), 1);
                     // The first finding is the one opened, so the damage of each case has to be
                     // what the check lists on top.
                     list->setCurrentRow(0);
                     // Return opens the dialog for the finding while the check's dialog stays open
                     // beneath it. The inner RunModal reads and rejects it, then the outer one
                     // rejects the check.
                     RunModal([&] { QTest::keyClick(list, Qt::Key_Return); },
                              [&](QDialog& mend) {
                                  seen << mend.windowTitle();
                                  // A dialog without focus gives an empty string. seen thus keeps
                                  // one entry per expected value, and the comparison shows which
                                  // of them differs.
                                  seen << (mend.focusWidget() ? mend.focusWidget()->objectName() : QString());
                                  auto* first = mend.findChild<QLabel*>(QStringLiteral("c51"));
                                  // Other dialogs may use the same control name for something
                                  // else, so the label's text is recorded only in the case that
                                  // expects one.
                                  seen << (first && c.expected[2] != "" ? first->text() : QString());
                              });
                 });
        EXPECT_EQ(seen, c.expected);
    }
}

}  // namespace
}  // namespace rzk
