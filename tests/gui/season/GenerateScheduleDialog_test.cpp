// SPDX-License-Identifier: GPL-3.0-or-later
// "Spielplan erstellen": ordering and shuffling the teams, the mirror choice,
// the start value check and the question about days planned already.
#include "gui/season/GenerateScheduleDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "core/season/GenerateSchedule.h"
#include "gui/season/NewSeason.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

using Answer = Messages::Answer;

// Every stored pairing as home id * 100 + guest id, day after day.
std::vector<int> Plan(const Document& doc) {
    // The day goes into the number as well, in front of the two ids: team 2 at home to team 1 on
    // day 1 gives 1 * 10000 + 2 * 100 + 1 = 10201. Ids below 100 keep the parts apart, so equal
    // lists mean equal plans.
    std::vector<int> plan;
    for (int d = 1; d <= kMaxDays; ++d)
        for (const MatchEntry& e : doc.season->day(d))
            plan.push_back(d * 10000 + e.homeTeam * 100 + e.guestTeam);
    return plan;
}

// What the season operation makes of the same choices.
std::vector<int> Expected(GenerateScheduleInput input) {
    // A fresh season must have the same teams in the same order as the fixture's, or the ids in
    // the two plans would not match. The callback agrees to any question, so the operation is not
    // stopped by one.
    Document doc = test::NewSeason({"A", "B", "C", "D"});
    EXPECT_TRUE(GenerateSchedule(
                    doc, input, [](const Notice&) { return true; }, Date{1, 8, 2026})
                    .ok());
    return Plan(doc);
}

struct ScheduleFixture {
    Document doc = test::NewSeason({"A", "B", "C", "D"});
    test::ScriptedServices scripted;
    // The last argument is the start value the dialog opens with. Fixing it makes the text in the
    // seed field predictable.
    GenerateScheduleDialog dialog{doc, scripted.services, nullptr, 4711};

    ScheduleFixture() {
        dialog.show();
        dialog.activateWindow();
        // Without an active window focusWidget() could be null, and alt() sends its keys to that
        // widget.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    QListWidget* list() { return dialog.control<QListWidget>(9); }
    QCheckBox* shuffle() { return dialog.control<QCheckBox>(13); }
    QLineEdit* seed() { return dialog.control<QLineEdit>(14); }
    QCheckBox* mirror() { return dialog.control<QCheckBox>(15); }
    QStringList shown() {
        QStringList names;
        for (int i = 0; i < list()->count(); ++i) names << list()->item(i)->text();
        return names;
    }
    // A mnemonic clicks its button a moment later: wait for what it does.
    void alt(Qt::Key key, const std::function<bool()>& done) {
        // The key goes to whichever widget has the focus; the dialog then finds the button or box
        // with that mnemonic. The condition must be false before the key is sent, otherwise the
        // wait ends at once and proves nothing.
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor(done)) << "Alt+" << QKeySequence(key).toString().toStdString();
    }
};

TEST(GenerateScheduleDialog, ArrangedOrderAndNoMirrorByKeyboard) {
    ScheduleFixture f;
    EXPECT_EQ(f.dialog.windowTitle(), "Spielplan erstellen");
    EXPECT_EQ(f.shown(), QStringList({"A", "B", "C", "D"}));
    EXPECT_EQ(QApplication::focusWidget(), f.list());
    EXPECT_TRUE(f.mirror()->isChecked());
    // The start value is already shown but stays locked until shuffling is ticked.
    EXPECT_FALSE(f.seed()->isEnabled());
    EXPECT_EQ(f.seed()->text(), "4711");

    f.alt(Qt::Key_N, [&] { return f.shown().front() == "B"; });  // A moves down
    // The list must keep the focus after the move, because the next Down key is meant for it. A is
    // still the current entry, now second in B, A, C, D.
    ASSERT_EQ(QApplication::focusWidget(), f.list());
    QTest::keyClick(f.list(), Qt::Key_Down);                // from A to C
    f.alt(Qt::Key_B, [&] { return f.shown()[1] == "C"; });  // C moves up, before A
    EXPECT_EQ(f.shown(), QStringList({"B", "C", "A", "D"}));
    f.alt(Qt::Key_G, [&] { return !f.mirror()->isChecked(); });  // second half not mirrored
    f.alt(Qt::Key_O, [&] { return !f.dialog.isVisible(); });
    EXPECT_EQ(f.dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(f.scripted.messages.shown.empty());
    // The expected plan uses the order arranged by hand, no start value and no mirrored second
    // half.
    EXPECT_EQ(Plan(f.doc), Expected({{"B", "C", "A", "D"}, std::nullopt, false}));
    EXPECT_TRUE(f.doc.modified);
}

TEST(GenerateScheduleDialog, ShuffleShowsTheOrderOfTheTypedStartValue) {
    ScheduleFixture f;
    f.alt(Qt::Key_M, [&] { return f.shuffle()->isChecked(); });
    EXPECT_TRUE(f.seed()->isEnabled());
    EXPECT_FALSE(f.dialog.control<QPushButton>(11)->isEnabled());  // a shuffled order is not moved by hand
    // Tab reaches the start value only because ticking the box has just enabled it.
    QTest::keyClick(f.shuffle(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f.seed());
    f.seed()->selectAll();
    QTest::keyClicks(f.seed(), "17");
    QStringList expected;
    // The expected order comes from the same function the season code offers, so this checks that
    // the list follows the typed value before OK, not which order 17 produces.
    for (const std::string& name : ShuffledOrder({"A", "B", "C", "D"}, 17))
        expected << QString::fromStdString(name);
    EXPECT_EQ(f.shown(), expected);
    QTest::keyClick(f.seed(), Qt::Key_Return);
    EXPECT_EQ(f.dialog.result(), QDialog::Accepted);
    // The operation gets the unshuffled names together with the start value and does the shuffling
    // itself. Handing it the order shown in the list would shuffle twice.
    EXPECT_EQ(Plan(f.doc), Expected({{"A", "B", "C", "D"}, 17, true}));
}

TEST(GenerateScheduleDialog, UnreadableStartValueKeepsTheDialogOpen) {
    ScheduleFixture f;
    f.shuffle()->setChecked(true);
    f.seed()->setText("x1");
    f.dialog.control<QPushButton>(kOkButton)->click();
    EXPECT_EQ(f.scripted.messages.texts(), std::vector<std::string>{kCheckSeedText});
    EXPECT_TRUE(f.dialog.isVisible());
    // The check comes before any planning, so no day has been filled.
    EXPECT_TRUE(Plan(f.doc).empty());
    EXPECT_FALSE(f.doc.modified);

    f.dialog.control<QPushButton>(kHelpButton)->click();
    EXPECT_EQ(f.scripted.help.topics, std::vector<int>{124});
}

TEST(GenerateScheduleDialog, PlannedDaysAreAskedAboutAndKept) {
    ScheduleFixture f;
    // The pairing is added after the dialog was opened, so the question depends on the document as
    // it is when OK is pressed.
    test::PutPairings(f.doc, 1, {{2, 1}});
    // The answer has to be in place before the click, since the question is asked during it.
    f.scripted.messages.answers = {Answer::No};
    f.dialog.control<QPushButton>(kOkButton)->click();
    ASSERT_EQ(f.scripted.messages.shown.size(), 1u);
    EXPECT_EQ(f.scripted.messages.shown[0].notice, PlanFreeDaysQuestion());
    EXPECT_TRUE(f.dialog.isVisible());
    // "Nein" leaves the one pairing alone and the dialog open, so the same dialog can be tried
    // again below.
    EXPECT_EQ(Plan(f.doc).size(), 1u);

    f.scripted.messages.answers = {Answer::Yes};
    f.dialog.control<QPushButton>(kOkButton)->click();
    EXPECT_EQ(f.dialog.result(), QDialog::Accepted);
    // After "Ja" day 1 still holds just its own pairing with team 2 at home, while day 2, which
    // was empty, has been filled.
    ASSERT_EQ(f.doc.season->day(1).size(), 1u);
    EXPECT_EQ(f.doc.season->day(1)[0].homeTeam, 2);
    EXPECT_FALSE(f.doc.season->day(2).empty());
}

}  // namespace
}  // namespace rzk
