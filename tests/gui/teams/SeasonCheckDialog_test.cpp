// SPDX-License-Identifier: GPL-3.0-or-later
// "Saison prüfen": the findings listed, Enter on a row opens what mends it,
// and the list is checked again afterwards.
#include "gui/teams/SeasonCheckDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "core/teams/TeamsFixture.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

// Borussia's line-up of day 1, pairing 1 names rows 1..11; rows 3 and 4 have left.
Document Spoiled() {
    // Each test gets its own copy to damage, so nothing carries over from one test to another.
    Document doc = test::CheckedTeamsSeason();
    // A reference into the document, so the loop below writes straight into the stored pairing.
    MatchSide& guest = doc.season->day(1)[0].guestSide;
    // Slots count from 0 and squad rows from 1, so slot index 2 names row 3. The mend in the first
    // test relies on this match: it finds the slot to change from the finding's playerId alone.
    for (int i = 0; i < kLineupSlots; ++i)
        guest.lineup[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i + 1);
    // The line-up keeps naming rows 3 and 4 after they are gone, which gives exactly two findings,
    // one for each orphaned slot.
    std::erase_if(doc.season->squad(2),
                  [](const PlayerEntry& p) { return p.playerId == 3 || p.playerId == 4; });
    return doc;
}

TEST(SeasonCheckDialog, EnterOnAFindingOpensItsMendAndChecksAgain) {
    Document doc = Spoiled();
    test::ScriptedServices env;
    std::vector<Finding> mended;
    // The callback changes the same document the dialog checks, so the next check sees the mend.
    // Document, services and list are declared before the dialog and therefore outlive it.
    SeasonCheckDialog dialog(doc, env.services, [&](const Finding& finding, QWidget* parent) {
        EXPECT_NE(parent, nullptr);
        // Recorded before the slot is filled, because the new number comes from the size: 11 + 1 =
        // 12 for the first mend, 11 + 2 = 13 for the second. Neither repeats a number from 1 to
        // 11, so a mend adds no duplicate to the line-up.
        mended.push_back(finding);
        // What the line-up dialog would do: another player in the slot, a
        // different one each time.
        doc.season->day(finding.day)[static_cast<std::size_t>(finding.pairing - 1)]
            .guestSide.lineup[static_cast<std::size_t>(finding.playerId - 1)] =
            static_cast<std::int16_t>(11 + mended.size());
        return true;
    });
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // Key clicks and focusWidget() depend on an active window, so the test stops here if the
    // window never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(dialog.windowTitle(), "Saison prüfen");

    auto* list = dialog.control<QListWidget>(10);
    ASSERT_EQ(QApplication::focusWidget(), list);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text().toStdString(),
              "1. Spieltag, 1. Paarung (Eintracht - Borussia), Borussia, Aufstellung 3, Kaderzeile 3: Der "
              "aufgestellte Spieler aus Kaderzeile 3 steht nicht mehr im Kader. Aufstellung neu festlegen "
              "(Mannschaft, Aufstellung festlegen).");
    EXPECT_EQ(dialog.control<QLabel>(11)->text(), "2 Unstimmigkeiten gefunden.");

    // The chosen finding in full, wrapped, under the list.
    auto* detail = dialog.control<QLabel>(13);
    EXPECT_TRUE(detail->wordWrap());
    EXPECT_EQ(detail->text(), list->item(0)->text());
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(detail->text(), list->item(1)->text());
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(mended.size(), 1u);
    EXPECT_EQ(mended[0].slot, "Aufstellung 4");
    EXPECT_EQ(mended[0].mend, MendDialog::LineUp);
    EXPECT_TRUE(dialog.isVisible());  // Enter mends, it does not close
    // Slot 4 now names row 12, so only the finding for slot 3 is left.
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(dialog.control<QLabel>(11)->text(), "1 Unstimmigkeit gefunden.");
    EXPECT_TRUE(dialog.changed());

    QTest::keyClick(list, Qt::Key_B, Qt::AltModifier);  // "&Beheben...", an animated click
    ASSERT_TRUE(QTest::qWaitFor([&] { return mended.size() == 2u; }));
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(dialog.control<QLabel>(11)->text(), "Keine Unstimmigkeiten gefunden.");
    EXPECT_FALSE(dialog.control<QPushButton>(12)->isEnabled());

    // This click is animated too and takes effect only after a short delay, hence the wait for the
    // dialog to close.
    QTest::keyClick(list, Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }));
    EXPECT_TRUE(env.messages.shown.empty());
}

TEST(SeasonCheckDialog, CleanSeasonHasNothingToMend) {
    Document doc = test::CheckedTeamsSeason();
    test::ScriptedServices env;
    int calls = 0;
    // Any call would both raise the count and report success, so an unwanted mend would show up in
    // calls.
    SeasonCheckDialog dialog(doc, env.services, [&](const Finding&, QWidget*) { return ++calls > 0; });
    EXPECT_EQ(dialog.control<QListWidget>(10)->count(), 0);
    EXPECT_EQ(dialog.control<QLabel>(11)->text(), "Keine Unstimmigkeiten gefunden.");
    // QAbstractButton::click() does nothing on a disabled button, and the first test expects this
    // one disabled while the list is empty.
    dialog.control<QPushButton>(12)->click();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(dialog.changed());
    dialog.control<QPushButton>(kHelpButton)->click();
    EXPECT_EQ(env.help.topics, (std::vector<int>{137}));
}

}  // namespace
}  // namespace rzk
