// SPDX-License-Identifier: GPL-3.0-or-later
// "Spielwertung": a pairing's awarded result set and taken back by keys alone.
#include "gui/season/AwardResultDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "Typing.h"
#include "core/data/CountedResult.h"
#include "core/season/EnterResults.h"
#include "core/season/OpsFixture.h"
#include "gui/season/NewSeason.h"
#include "gui/widgets/AltLetter.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

// Walks through awarding a result and withdrawing it, using keys alone, with one dialog for each
// half on the same Document. The first sets 0:3 for a match played 1:1, is refused for want of a
// reason and then accepted. The second finds that award, empties both goal fields and so removes
// it. The guest team's points show whether the table follows each time.
TEST(AwardResultDialog, KeysSetAnAwardARefusalKeepsTheDialogAndEmptyGoalsTakeItBack) {
    Document doc = test::NewSeason(4);
    test::PutPairings(doc, 1, {{1, 2}, {3, 4}});
    ASSERT_TRUE(EnterResults(doc, {1, {{"1", "0"}, {"1", "1"}}}, test::kOpsToday, nullptr).ok());
    // Entering the results is preparation; cleared here, the flag tells about the dialog alone.
    doc.modified = false;
    test::ScriptedServices env;
    {
        AwardResultDialog dialog(doc, env.services, nullptr);
        test::ShowActive(&dialog);
        EXPECT_TRUE(test::AltLetterClashes(&dialog).isEmpty());
        ASSERT_EQ(QApplication::focusWidget(), dialog.control<QComboBox>(10));
        test::Press(Qt::Key_Tab);
        test::Press(Qt::Key_Down);  // the second pairing
        EXPECT_EQ(dialog.control<QLabel>(12)->text(), QStringLiteral("Gespielt: 1:1"));
        test::Press(Qt::Key_Tab);
        test::Type(QStringLiteral("0"));
        test::Press(Qt::Key_Tab);
        test::Type(QStringLiteral("3"));
        test::Press(Qt::Key_Return);  // no reason yet
        EXPECT_EQ(env.messages.texts(), std::vector<std::string>{kAwardReasonText});
        // The refusal moves the focus to the missing reason, so the text typed next lands there
        // without a Tab.
        EXPECT_EQ(QApplication::focusWidget(), dialog.control<QLineEdit>(23));
        EXPECT_FALSE(doc.modified);
        test::Type(QStringLiteral("Nichtantreten gemeldet"));
        test::Press(Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    ASSERT_EQ(doc.season->competition.awarded.size(), 1u);
    EXPECT_EQ(doc.season->competition.awarded[0].reason, "Nichtantreten gemeldet");
    const int win = WinPoints(doc.season->header.pointRule);
    // The award replaces the point from the 1:1 and is not added to it.
    EXPECT_EQ(test::Team(doc, "T04").plusPoints, win);
    EXPECT_TRUE(doc.modified);

    AwardResultDialog again(doc, env.services, nullptr);
    test::ShowActive(&again);
    test::Press(Qt::Key_Tab);
    test::Press(Qt::Key_Down);
    EXPECT_EQ(again.control<QLineEdit>(21)->text(), QStringLiteral("0")) << "the award as stored";
    test::Press(Qt::Key_M, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), again.control<QLineEdit>(21));
    for (int field = 0; field < 2; ++field) {
        // Selecting all first lets one Backspace empty the field; Tab then leads to the other
        // team's goals.
        test::Press(Qt::Key_A, Qt::ControlModifier);
        test::Press(Qt::Key_Backspace);
        test::Press(Qt::Key_Tab);
    }
    test::Press(Qt::Key_Return);
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_TRUE(doc.season->competition.awarded.empty());
    // The played 1:1 counts again, worth one point.
    EXPECT_EQ(test::Team(doc, "T04").plusPoints, 1);
}

}  // namespace
}  // namespace rzk
