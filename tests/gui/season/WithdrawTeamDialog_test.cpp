// SPDX-License-Identifier: GPL-3.0-or-later
// "Mannschaft zurückziehen": team, day and rule chosen by keys alone.
#include "gui/season/WithdrawTeamDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "Typing.h"
#include "core/data/Ranking.h"
#include "core/season/OpsFixture.h"
#include "core/season/WithdrawTeam.h"
#include "gui/season/NewSeason.h"
#include "gui/widgets/AltLetter.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

// Drives the withdrawal dialog by keys over a four-team season, first with a day it refuses and
// then with one it accepts. Keys go to whichever widget has the focus, so the focus checks between
// the steps also guard the keys that follow. The refused attempt must leave the document
// unmodified; the accepted one stores the withdrawal and changes the team's place.
TEST(WithdrawTeamDialog, KeysChooseTeamDayAndRuleAWrongDayIsRefusedAtItsField) {
    Document doc = test::NewSeason(4);
    test::PutPairings(doc, 1, {{1, 2}, {3, 4}});
    // Clears the flag after the set-up, so the two later checks of it show only what the dialog
    // did.
    doc.modified = false;
    test::ScriptedServices env;
    WithdrawTeamDialog dialog(doc, env.services, nullptr);
    test::ShowActive(&dialog);
    EXPECT_TRUE(test::AltLetterClashes(&dialog).isEmpty());
    ASSERT_EQ(QApplication::focusWidget(), dialog.control<QComboBox>(10));
    test::Press(Qt::Key_Down, Qt::NoModifier, 3);
    EXPECT_EQ(dialog.control<QComboBox>(10)->currentText(), QStringLiteral("T04"));
    test::Press(Qt::Key_S, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), dialog.control<QLineEdit>(11));
    test::Press(Qt::Key_A, Qt::ControlModifier);
    test::Type(QStringLiteral("0"));
    test::PressMnemonic(dialog.control<QRadioButton>(22), Qt::Key_W);
    EXPECT_TRUE(dialog.control<QRadioButton>(22)->isChecked());
    test::Press(Qt::Key_Return);
    EXPECT_EQ(env.messages.texts(), std::vector<std::string>{kWithdrawDayText});
    EXPECT_EQ(QApplication::focusWidget(), dialog.control<QLineEdit>(11));
    EXPECT_FALSE(doc.modified);

    // The refusal has put the focus back on the day field; selecting its content lets the 2
    // replace the 0 instead of joining it.
    test::Press(Qt::Key_A, Qt::ControlModifier);
    test::Type(QStringLiteral("2"));
    test::Press(Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(doc.season->competition.withdrawals.size(), 1u);
    // Three steps down gave team 4, the second entry gave day 2, and radio button 22 gave the
    // rule.
    EXPECT_EQ(doc.season->competition.withdrawals[0], (Withdrawal{4, 2, WithdrawalRule::Award}));
    EXPECT_EQ(doc.season->teams.back().name, "T04");
    EXPECT_EQ(doc.season->teams.back().place, kWithdrawnPlace);
    EXPECT_TRUE(doc.modified);
}

}  // namespace
}  // namespace rzk
