// SPDX-License-Identifier: GPL-3.0-or-later
// "Anstoßzeiten": a day's kick-offs typed pairing by pairing with Return,
// a text that is no kick-off refused at its row, the whole day one change.
#include "gui/season/KickoffTimesDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "Typing.h"
#include "core/data/MatchTime.h"
#include "core/season/KickoffTimes.h"
#include "core/season/OpsFixture.h"
#include "gui/season/NewSeason.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

TEST(KickoffTimesDialog, ReturnWalksThePairingsAndOkStoresTheDay) {
    Document doc = test::NewSeason(4);
    test::PutPairings(doc, 1, {{1, 2}, {3, 4}});
    test::PutPairings(doc, 2, {{2, 1}});
    doc.season->day(1)[1].kickoff = Kickoff{2026, 8, 22, 15, 30};
    test::ScriptedServices env;
    KickoffTimesDialog dialog(doc, env.services, nullptr);
    test::ShowActive(&dialog);
    auto* days = dialog.control<QComboBox>(10);
    ASSERT_EQ(QApplication::focusWidget(), days);
    EXPECT_EQ(days->count(), 2);
    EXPECT_EQ(dialog.control<QLabel>(31)->text(), QStringLiteral("T01 – T02"));
    EXPECT_EQ(dialog.control<QLineEdit>(12)->text(), "22.8.2026 15:30");
    EXPECT_FALSE(dialog.control<QLineEdit>(13)->isVisible());

    test::Press(Qt::Key_Tab);
    test::Type(QStringLiteral("21.8.26 20:30"));
    EXPECT_FALSE(days->isEnabled());  // typed kick-offs belong to this day
    test::Press(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), dialog.control<QLineEdit>(12));
    test::Press(Qt::Key_End);
    test::Type(QStringLiteral("x"));
    test::Press(Qt::Key_Return);  // the last pairing: "&Ok"
    EXPECT_EQ(env.messages.texts(), std::vector<std::string>{kCheckKickoffText});
    EXPECT_EQ(QApplication::focusWidget(), dialog.control<QLineEdit>(12));
    EXPECT_FALSE(doc.modified);

    dialog.control<QLineEdit>(12)->clear();
    test::Press(Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(KickoffInput(doc.season->day(1)[0].kickoff), "21.8.2026 20:30");
    EXPECT_FALSE(doc.season->day(1)[1].kickoff.set());
    EXPECT_TRUE(doc.modified);
}

}  // namespace
}  // namespace rzk
