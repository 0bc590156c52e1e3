// SPDX-License-Identifier: GPL-3.0-or-later
// The cautions dialog: slots and their boxes, ticking by keyboard, Cancel.

#include "gui/teams/CautionsDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/teams/EventFixture.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

// Members are initialised in the order they are declared, so doc and env must stay above dialog,
// whose initialiser uses both.
struct CautionsFixture {
    Document doc = Stored();
    test::ScriptedServices env;
    CautionsDialog dialog{doc, env.services, PairingRef{1, 0}};

    // Home slot 2 has a red card; guest player 6 came on in substitution 1
    // with yellow-red.
    static Document Stored() {
        Document doc = test::EventSeason();
        MatchEntry& entry = test::FirstPairing(doc);
        // A caution value adds 1 for yellow and 2 for red, so 3 is yellow-red. Indexes start at 0:
        // cautions[1] belongs to slot 2.
        entry.homeSide.cautions[1] = 2;
        entry.guestSide.playersOn[0] = 6;
        // Slots 1 to 11 are the line-up and the substitutions follow, so substitution 1 is slot
        // 12, index 11.
        entry.guestSide.cautions[11] = 3;
        return doc;
    }
    // A constructor can't contain ASSERT macros, so a window that doesn't become active is
    // reported with EXPECT and the test goes on.
    CautionsFixture() {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    QCheckBox* box(int id) const { return dialog.control<QCheckBox>(id); }
    QString text(int id) const { return dialog.control<QLabel>(id)->text(); }
    const MatchEntry& entry() { return test::FirstPairing(doc); }
};

TEST(CautionsDialog, ShowsEverySlotWithItsCard) {
    CautionsFixture f;
    EXPECT_EQ(f.dialog.windowTitle(), "Verwarnungen eingeben");
    EXPECT_EQ(f.text(8), "1");
    EXPECT_EQ(f.text(9), "A");
    EXPECT_EQ(f.text(10), "B");
    EXPECT_EQ(f.text(131), "1.");
    EXPECT_EQ(f.text(143), "13.");
    EXPECT_EQ(f.text(11), "A1");
    EXPECT_EQ(f.text(16), "");    // slot 6 holds no player
    EXPECT_EQ(f.text(82), "B6");  // guest slot 12: brought on
    EXPECT_EQ(f.text(23), "");
    // Box ids are a base plus the slot: 30 home yellow, 50 home red, 90 guest yellow, 110 guest
    // red. Guest slot 12 is therefore boxes 102 and 122.
    EXPECT_FALSE(f.box(32)->isChecked());
    EXPECT_TRUE(f.box(52)->isChecked());
    EXPECT_TRUE(f.box(102)->isChecked());
    EXPECT_TRUE(f.box(122)->isChecked());
    EXPECT_TRUE(f.box(43)->isEnabled());  // slots without player can be ticked
}

TEST(CautionsDialog, KeyboardAloneTicksAndStores) {
    CautionsFixture f;
    // Tab goes from a slot's yellow box to its red one and then to the next slot: 31, 51, 32, 52.
    ASSERT_EQ(QApplication::focusWidget(), f.box(31));
    QTest::keyClick(f.box(31), Qt::Key_Space);  // slot 1 yellow
    QTest::keyClick(f.box(31), Qt::Key_Tab);
    QTest::keyClick(f.box(51), Qt::Key_Space);  // slot 1 red
    QTest::keyClick(f.box(51), Qt::Key_Tab);
    QTest::keyClick(f.box(32), Qt::Key_Tab);
    QTest::keyClick(f.box(52), Qt::Key_Space);  // slot 2: red taken back
    QTest::keyClick(f.box(52), Qt::Key_Return);

    EXPECT_EQ(f.dialog.result(), QDialog::Accepted);
    // Yellow 1 plus red 2 makes 3. Slot 2 held only the red card, so unticking it leaves 0.
    EXPECT_EQ(f.entry().homeSide.cautions[0], 3);
    EXPECT_EQ(f.entry().homeSide.cautions[1], 0);
    // OK must also keep the cautions that weren't touched.
    EXPECT_EQ(f.entry().guestSide.cautions[11], 3);
    EXPECT_TRUE(f.doc.modified);
    EXPECT_EQ(f.doc.season->header.changed, "16.12.2026");
    EXPECT_TRUE(f.env.messages.shown.empty());
}

TEST(CautionsDialog, CancelWritesNothing) {
    CautionsFixture f;
    // Box 113 is red for guest slot 3; stored, it would make cautions[2] equal to 2.
    f.box(113)->click();
    QTest::mouseClick(f.dialog.control<QPushButton>(kHelpButton), Qt::LeftButton);
    EXPECT_EQ(f.env.help.topics, std::vector<int>{151});
    QTest::mouseClick(f.dialog.control<QPushButton>(kCancelButton), Qt::LeftButton);
    EXPECT_EQ(f.dialog.result(), QDialog::Rejected);
    EXPECT_EQ(f.entry().guestSide.cautions[2], 0);
    EXPECT_FALSE(f.doc.modified);
}

}  // namespace
}  // namespace rzk
