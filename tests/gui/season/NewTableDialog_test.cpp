// SPDX-License-Identifier: GPL-3.0-or-later
// New table: the name, the one run of team entry, the season made on OK and
// nothing left behind on Cancel.
#include "gui/season/MatchReportSizes.h"
#include "gui/season/NewTableDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "gui/widgets/ScriptedServices.h"
#include "gui/season/RulesChoice.h"
#include "Typing.h"
#include "gui/widgets/QtText.h"
#include "gui/season/TeamEntryDialog.h"

namespace rzk {
namespace {

// Takes the new-table dialog through naming, choosing rules, entering teams and closing by OK,
// Cancel, Escape or the close box. The dialog works on a Document, and the tests judge it by that
// document, the recorded messages and the keyboard focus. Team entry is a nested modal dialog, so
// RunTeamEntry drives it from a timer callback, with enterTeams to fill it in. A name must be
// typed before team entry opens, and one run, completed or cancelled, disables its button.
const std::string kNoName = "Es muß zumindest der Tabellenname angegeben werden!";
const std::string kNoTeams =
    "Sie werden nicht viel mit dem Spielrunde-Manager anfangen können, wenn Sie keine "
    "Mannschaften eintragen!";

// Clicks "Mannschaften eintragen..." and lets `drive` work in the team entry
// once it runs modally; the nested dialog is closed afterwards whatever drive
// did. False when no team entry opened.
bool RunTeamEntry(QPushButton* button, std::function<void(TeamEntryDialog&)> drive) {
    bool reached = false;
    QTimer timer;  // dies with this call, so it never fires into a later test
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* entry = qobject_cast<TeamEntryDialog*>(QApplication::activeModalWidget());
        // No modal team entry means that the click was refused, so reached stays false. The
        // empty-name test relies on this.
        if (!entry) return;
        reached = true;
        drive(*entry);
        // A callback may leave the entry open. The click below returns only when the entry has
        // closed, so without this the test would hang.
        if (entry->isVisible()) entry->reject();
    });
    // Has to come before the click: the click blocks in the nested dialog, whose event loop then
    // delivers the timeout.
    timer.start(0);
    QTest::mouseClick(button, Qt::LeftButton);
    return reached;
}

class NewTableTest : public ::testing::Test {
protected:
    Document doc;
    test::ScriptedServices env;
    // Declared after doc and env because its constructor takes both; members are built in this
    // order and destroyed in reverse.
    NewTableDialog dialog{doc, env.services, nullptr};

    void SetUp() override { dialog.show(); }

    QLineEdit* name() const { return dialog.control<QLineEdit>(9); }
    QPushButton* teamsButton() const { return dialog.control<QPushButton>(8); }
    void click(int id) { QTest::mouseClick(dialog.control<QPushButton>(id), Qt::LeftButton); }

    bool runTeamEntry(std::function<void(TeamEntryDialog&)> drive) {
        return RunTeamEntry(teamsButton(), std::move(drive));
    }
    // Fills the entry in pages of ten, using the same field ids 10 to 19 on each page, and ends
    // with OK. For 18 teams, index 9 goes into field 19, index 10 first clicks button 8 and then
    // goes into field 10, and index 17 goes into field 17. It is static and touches nothing but
    // the entry, so a test with a dialog of its own can use it too.
    static void enterTeams(TeamEntryDialog& entry, const QStringList& teams) {
        for (int i = 0; i < teams.size(); ++i) {
            // The test for i > 0 is needed because 0 % 10 is also 0; without it the first page
            // would be left before anything was typed.
            if (i > 0 && i % 10 == 0) QTest::mouseClick(entry.control<QPushButton>(8), Qt::LeftButton);
            test::TypeText(entry.control<QLineEdit>(10 + i % 10), teams[i]);
        }
        QTest::mouseClick(entry.control<QPushButton>(kOkButton), Qt::LeftButton);
    }
};

TEST_F(NewTableTest, SetUp) {
    EXPECT_EQ(dialog.windowTitle(), "Neue Tabelle erstellen");
    EXPECT_EQ(name()->maxLength(), 30);
    EXPECT_EQ(teamsButton()->text(), "&Mannschaften eintragen...");
    click(kHelpButton);
    EXPECT_EQ(env.help.topics, std::vector<int>{111});
}

TEST_F(NewTableTest, EmptyNameIsRefusedWithItsCaption) {
    // Team entry does not open without a name.
    EXPECT_FALSE(runTeamEntry([](TeamEntryDialog&) {}));
    ASSERT_EQ(env.messages.shown.size(), 1u);
    EXPECT_EQ(env.messages.shown[0].notice, (Notice{"Hinweis", kNoName, Icon::Exclamation}));
    // A refused attempt must not use up the single run of team entry.
    EXPECT_TRUE(teamsButton()->isEnabled());

    click(kOkButton);
    ASSERT_EQ(env.messages.shown.size(), 2u);
    // The text is the same as before but the caption differs: "Hinweis" from the team button,
    // "Fehler" from OK.
    EXPECT_EQ(env.messages.shown[1].notice, (Notice{"Fehler", kNoName, Icon::Exclamation}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(doc.isOpen());
}

TEST_F(NewTableTest, EighteenTeamsMakeTheSeason) {
    QStringList teams;
    for (int i = 1; i <= 18; ++i) teams << QStringLiteral("Verein %1").arg(i);
    test::TypeText(name(), "Bundesliga");
    ASSERT_TRUE(runTeamEntry([&](TeamEntryDialog& e) { enterTeams(e, teams); }));
    EXPECT_FALSE(teamsButton()->isEnabled());
    // The button just used is now disabled and cannot keep the focus, so it has to move on; OK is
    // the next step.
    EXPECT_EQ(dialog.focusWidget(), dialog.control<QPushButton>(kOkButton));

    // The text is added to the name already there, giving "Bundesliga 95/96". The season must take
    // the name as it stands at OK, not as it stood when the teams were entered.
    test::TypeText(name(), " 95/96");  // renamed after team entry
    click(kOkButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(env.messages.shown.empty());
    ASSERT_TRUE(doc.isOpen());
    const LeagueTable& t = *doc.season;
    EXPECT_EQ(t.header.tableName, "Bundesliga 95/96");
    // The date comes from the scripted services and not from the clock, so the test gives the same
    // result on any day.
    EXPECT_EQ(t.header.created, "16.12.2026");
    EXPECT_EQ(t.header.changed, "16.12.2026");
    EXPECT_EQ(t.header.uefaCount, 4);
    EXPECT_EQ(t.header.relegated, 3);
    EXPECT_EQ(t.header.rules(), Rules{});     // two points, the original order
    EXPECT_EQ(t.extension.substitutions, 5);  // today's match report
    EXPECT_EQ(t.extension.benchSize, 9);
    ASSERT_EQ(t.teams.size(), 18u);
    for (int i = 0; i < 18; ++i) {
        // Ids start at 1 and follow the order of entry, so index 17 has id 18 and the name "Verein
        // 18". Names lost or swapped at the page change would show here.
        EXPECT_EQ(t.teams[static_cast<std::size_t>(i)].id, i + 1);
        EXPECT_EQ(t.teams[static_cast<std::size_t>(i)].name, ss(teams[i]));
    }
    EXPECT_TRUE(doc.modified);
    EXPECT_TRUE(doc.untitled);
    EXPECT_TRUE(doc.menu.isEnabled(cmd::PlanDay));
}

TEST_F(NewTableTest, RulesAreChosenBeforeTheTeamsByKeyboard) {
    // The keys below go to whichever widget has the focus, so the window must be active and not
    // merely shown, as SetUp leaves it.
    test::ShowActive(&dialog);
    ASSERT_EQ(QApplication::focusWidget(), name());
    auto* points = dialog.control<QComboBox>(kPointRuleId);
    auto* order = dialog.control<QComboBox>(kTieBreakId);
    EXPECT_EQ(points->currentText(), "Zwei Punkte für einen Sieg");
    EXPECT_EQ(order->currentText(), "Tordifferenz, dann Tore (ohne direkten Vergleich)");
    test::Type("Premier League");
    auto* rounds = dialog.control<QSpinBox>(kRoundsId);
    EXPECT_EQ(rounds->value(), 2);
    // Name, then the three choices, then team entry: the choice comes first.
    test::Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), points);
    // One row down changes two points for a win to three, which rules() must report after OK.
    test::Press(Qt::Key_Down);
    test::Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), order);
    test::Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), rounds);
    // The match report's sizes ("Spielbericht") follow the rules.
    auto* substitutions = dialog.control<QComboBox>(kSubstitutionCountId);
    auto* bench = dialog.control<QComboBox>(kBenchSizeId);
    EXPECT_EQ(substitutions->currentText(), "5");
    EXPECT_EQ(bench->currentText(), "9");
    test::Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), substitutions);
    test::Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), bench);
    test::Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), teamsButton());
    test::Press(Qt::Key_B, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), bench);
    // Two rows up take the bench from 9 to 7, the size expected in the season.
    test::Press(Qt::Key_Up, Qt::NoModifier, 2);
    test::Press(Qt::Key_G, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), order);
    test::Press(Qt::Key_Down);
    test::Press(Qt::Key_R, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), rounds);
    // Two steps from the initial 2 reach 4, so the extra press that follows tests the upper limit.
    test::Press(Qt::Key_Up, Qt::NoModifier, 2);
    test::Press(Qt::Key_Up);  // no further than four
    test::Press(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), points);
    test::PressMnemonic(dialog.control<QPushButton>(kOkButton), Qt::Key_O);
    ASSERT_TRUE(doc.isOpen());
    EXPECT_EQ(doc.season->header.rules(), (Rules{PointRule::ThreePoints, TieBreak::GoalDifference}));
    EXPECT_EQ(doc.season->extension.benchSize, 7);
    EXPECT_EQ(doc.season->competition.rounds, 4);
}

TEST_F(NewTableTest, WithoutTeamEntryTheTableHasNoTeamsAfterAHint) {
    test::TypeText(name(), "Liga");
    click(kOkButton);
    ASSERT_EQ(env.messages.shown.size(), 1u);
    EXPECT_EQ(env.messages.shown[0].notice, (Notice{"Hinweis", kNoTeams, Icon::Exclamation}));
    // Unlike a missing name, missing teams do not stop OK: the hint is shown and the season is
    // still created.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(doc.isOpen());
    EXPECT_TRUE(doc.season->teams.empty());
    // A table of 18 teams starts with 4 here, one without teams with 0.
    EXPECT_EQ(doc.season->header.uefaCount, 0);
    EXPECT_TRUE(doc.modified);
}

TEST_F(NewTableTest, CancelledTeamEntryGivesNoTeamsWithoutAHint) {
    test::TypeText(name(), "Liga");
    ASSERT_TRUE(runTeamEntry([](TeamEntryDialog& e) {
        test::TypeText(e.control<QLineEdit>(10), "Bayern");
        test::TypeText(e.control<QLineEdit>(11), "Köln");
        QTest::mouseClick(e.control<QPushButton>(kCancelButton), Qt::LeftButton);
    }));
    EXPECT_FALSE(teamsButton()->isEnabled());
    click(kOkButton);
    // The hint depends on whether team entry was run, not on the number of teams. This table is
    // empty as well, but its entry was opened and cancelled, so nothing is said, and the two typed
    // names are dropped.
    EXPECT_TRUE(env.messages.shown.empty());
    ASSERT_TRUE(doc.isOpen());
    EXPECT_TRUE(doc.season->teams.empty());
}

TEST_F(NewTableTest, CancelAfterTeamEntryLeavesNoSeason) {
    // One way of closing the dialog, with the label that a failed check prints.
    struct Way {
        const char* what;
        std::function<void(NewTableDialog&)> cancel;
    };
    const std::vector<Way> ways{
        {"Abbruch",
         [](NewTableDialog& d) { QTest::mouseClick(d.control<QPushButton>(kCancelButton), Qt::LeftButton); }},
        {"Escape", [](NewTableDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](NewTableDialog& d) { d.close(); }},
    };
    for (const Way& way : ways) {
        Document d;
        // Starts as true so that the last check proves something: a dialog that merely left the
        // flag alone would fail it.
        d.modified = true;
        // Each way needs a new dialog, since team entry runs just once in each and closing ends
        // it.
        NewTableDialog dlg(d, env.services, nullptr);
        dlg.show();
        test::TypeText(dlg.control<QLineEdit>(9), "Liga");
        ASSERT_TRUE(RunTeamEntry(dlg.control<QPushButton>(8), [](TeamEntryDialog& e) {
            enterTeams(e, {"A", "B", "C", "D"});
        }));
        way.cancel(dlg);
        EXPECT_EQ(dlg.result(), QDialog::Rejected) << way.what;
        EXPECT_FALSE(dlg.isVisible()) << way.what;
        EXPECT_FALSE(d.isOpen()) << way.what;
        EXPECT_FALSE(d.modified) << way.what;
    }
}

}  // namespace
}  // namespace rzk
