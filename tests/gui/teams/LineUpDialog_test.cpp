// SPDX-License-Identifier: GPL-3.0-or-later
// Line-up and substitutes: the keyboard path, numbers taken from the squad
// only for slots never stored, the checks, and "Auswechselspieler..." storing
// the line-up as a confirmed change before the substitutes open.
#include "core/data/Texts.h"
#include "gui/teams/LineUpDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/teams/Squad.h"
#include "core/teams/TeamsFixture.h"
#include "gui/season/NewSeason.h"
#include "gui/teams/PlayerSlots.h"
#include "gui/teams/SubstitutesDialog.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

using test::kOpsToday;

// "Eintracht" (1) and "Borussia" (2) with "E1".."E16" and "B1".."B16"
// wearing 1..16, a second "Eintracht" (3) with "Fremder"; day 1 holds
// Eintracht - Borussia twice.
Document Season() {
    Document doc = test::NewSeason({"Eintracht", "Borussia", "Eintracht", "Dynamo"});
    test::PutSquad(doc, 1, "E", 16);
    test::PutSquad(doc, 2, "B", 16);
    test::PutSquad(doc, 3, "Fremder", 1);
    // The same two teams meet twice, so only the index within the day tells the pairings apart.
    test::PutPairings(doc, 1, {{1, 2}, {1, 2}});
    return doc;
}

// Picks a player by exact name, so "E1" can't select "E10". A missing name fails and leaves this
// helper, not the calling test.
void Select(QComboBox* list, const QString& name) {
    const int index = list->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(index, 0) << name.toStdString();
    list->setCurrentIndex(index);
}

// Runs `trigger`; a modal dialog of type D that opens inside it is handed to
// `drive` and rejected if still open. Returns whether one opened.
template <class D>
bool WithModal(const std::function<void()>& trigger, const std::function<void(D&)>& drive) {
    bool reached = false;
    QTimer timer;
    timer.setSingleShot(true);
    // A modal dialog runs its own event loop inside trigger(), and the timer fires in that loop.
    // This is how drive gets to work on the dialog while the trigger is still blocked.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        // The cast gives null if no modal dialog is open or it is of another type; the result then
        // stays false.
        if (!dialog) return;
        reached = true;
        drive(*dialog);
        // Without this, a dialog left open by drive would keep trigger() from ever returning.
        if (dialog->isVisible()) dialog->reject();
    });
    // The timer has to be started first, because trigger() may not return until the dialog is
    // closed.
    timer.start(0);
    trigger();
    // If no dialog opened, the timer may still be pending; it runs out here, while the variables
    // its handler refers to still exist.
    QCoreApplication::processEvents();
    return reached;
}

// The dialog is created only in open(), so a test can store line-ups or change squads in doc
// beforehand.
struct LineUpFixture {
    Document doc = Season();
    test::ScriptedServices env;
    std::unique_ptr<LineUpDialog> dialog;

    void open(int index) {
        dialog = std::make_unique<LineUpDialog>(doc, env.services, PairingRef{1, index});
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    // Slots count from 1, and the ids are a base plus the slot: home players 11 to 21 and numbers
    // 31 to 41, guest players 51 to 61 and numbers 71 to 81.
    QComboBox* home(int slot) const { return dialog->control<QComboBox>(10 + slot); }
    QLineEdit* homeNr(int slot) const { return dialog->control<QLineEdit>(30 + slot); }
    QComboBox* guest(int slot) const { return dialog->control<QComboBox>(50 + slot); }
    QLineEdit* guestNr(int slot) const { return dialog->control<QLineEdit>(70 + slot); }
    // Puts player i into slot i on both sides. The number fields follow from the squad, so for
    // slots never stored the entries pass the checks unedited.
    void fill() {
        for (int i = 1; i <= 11; ++i) {
            Select(home(i), QStringLiteral("E%1").arg(i));
            Select(guest(i), QStringLiteral("B%1").arg(i));
        }
    }
    const MatchEntry& pairing(int index) const { return doc.season->day(1)[static_cast<std::size_t>(index)]; }
};

TEST(LineUpDialog, KeyboardOnlyFillsBothElevens) {
    LineUpFixture f;
    // Opens the second of the two equal pairings, so a dialog that wrote to the first by mistake
    // would be noticed.
    f.open(1);
    EXPECT_EQ(f.dialog->windowTitle(), "Mannschaftsaufstellung festlegen");
    EXPECT_EQ(f.dialog->control<QLabel>(22)->text(), "1");
    EXPECT_EQ(f.dialog->control<QLabel>(23)->text(), "Eintracht");
    EXPECT_EQ(f.dialog->control<QLabel>(24)->text(), "Borussia");
    // Eintracht's squad by the pairing's team id, not the later team of that name.
    ASSERT_EQ(f.home(1)->count(), 16);
    EXPECT_EQ(f.home(1)->findText("Fremder"), -1);
    EXPECT_EQ(f.home(1)->currentIndex(), -1);
    EXPECT_EQ(f.homeNr(1)->maxLength(), 2);

    for (int i = 1; i <= 11; ++i) {
        ASSERT_EQ(QApplication::focusWidget(), f.home(i)) << i;
        // Typing searches step by step: "E10" passes E1 before reaching E10. The number field must
        // end up with the number of the final choice.
        QTest::keyClicks(f.home(i), QStringLiteral("E%1").arg(i));
        EXPECT_EQ(f.home(i)->currentText(), QStringLiteral("E%1").arg(i));
        QTest::keyClick(f.home(i), Qt::Key_Tab);
        EXPECT_EQ(f.homeNr(i)->text(), QString::number(i));  // from the squad
        QTest::keyClick(f.homeNr(i), Qt::Key_Tab);
    }
    for (int i = 1; i <= 11; ++i) {
        ASSERT_EQ(QApplication::focusWidget(), f.guest(i)) << i;
        // Guest slot i gets player i + 5, B6 to B16, so slot and player number differ and mixing
        // them up would show in the stored values.
        QTest::keyClicks(f.guest(i), QStringLiteral("B%1").arg(i + 5));
        QTest::keyClick(f.guest(i), Qt::Key_Tab);
        if (i == 1) {
            // Slot 1 holds B6 with the one-digit number 6, so a single Backspace empties the
            // field.
            QTest::keyClick(f.guestNr(i), Qt::Key_Backspace);
            QTest::keyClicks(f.guestNr(i), "0");  // stored as no number
        }
        // The last number field keeps the focus, as Return is sent to it below.
        if (i < 11) QTest::keyClick(f.guestNr(i), Qt::Key_Tab);
    }
    QTest::keyClick(f.guestNr(11), Qt::Key_Return);

    EXPECT_TRUE(f.env.messages.shown.empty()) << f.env.messages.lastText();
    EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
    const MatchEntry& m = f.pairing(1);
    // The other pairing of the same teams stays empty.
    EXPECT_EQ(f.pairing(0).homeSide.lineup[0], 0);
    EXPECT_EQ(m.homeSide.lineup[10], 11);
    EXPECT_EQ(m.homeSide.shirts[10], 11);
    EXPECT_EQ(m.guestSide.lineup[0], 6);
    // The typed "0" is stored as -1, the value for no number; slot 2 keeps 7, the number of B7.
    EXPECT_EQ(m.guestSide.shirts[0], -1);
    EXPECT_EQ(m.guestSide.shirts[1], 7);
    EXPECT_TRUE(f.doc.modified);
    EXPECT_TRUE(f.doc.menu.isEnabled(151));
    EXPECT_EQ(f.doc.season->header.changed, "16.12.2026");
}

TEST(LineUpDialog, StoredSlotsKeepTheirNumbersAndLeftPlayersShowEmpty) {
    LineUpFixture f;
    LineUpInput input = test::Elevens();
    // Slot 2 is stored with its player but without a number, the case in which a later choice may
    // still fill the number in.
    input.home[1].shirt = "";
    ASSERT_TRUE(StoreLineUp(f.doc, input, kOpsToday).ok());
    // Storing the line-up set the flag; it is cleared so that the checks below see only what the
    // dialog does.
    f.doc.modified = false;
    f.doc.season->squad(1).erase(f.doc.season->squad(1).begin() + 2);  // E3 leaves the squad
    f.open(0);
    EXPECT_EQ(f.home(1)->currentText(), "E1");
    EXPECT_EQ(f.homeNr(2)->text(), "");
    // Slot 3 shows no player rather than E4, who has moved up in the squad list, but its stored
    // number stays.
    EXPECT_EQ(f.home(3)->currentIndex(), -1);
    EXPECT_EQ(f.homeNr(3)->text(), "3");
    Select(f.home(1), "E14");
    EXPECT_EQ(f.homeNr(1)->text(), "1");  // stored once: the user edits it
    Select(f.home(2), "E15");
    EXPECT_EQ(f.homeNr(2)->text(), "15");  // stored without a number: the squad's

    // A slot without a player is refused, and nothing is written.
    f.dialog->control<QPushButton>(kOkButton)->click();
    EXPECT_EQ(f.env.messages.texts(), (std::vector<std::string>{kCheckLineUpText}));
    EXPECT_EQ(f.env.messages.shown[0].notice.caption, "Hinweis");
    EXPECT_TRUE(f.dialog->isVisible());
    Select(f.home(3), "E16");
    // Slot 1 still has number 1, so slot 4 now repeats it. The line-up is complete again, which
    // lets the check of the numbers be reached.
    f.homeNr(4)->setText("1");
    f.dialog->control<QPushButton>(kOkButton)->click();
    EXPECT_EQ(f.env.messages.lastText(), kCheckShirtsText);
    // Slot 1 shows E14 on screen, but the pairing still holds E1 after both refusals.
    EXPECT_EQ(f.pairing(0).homeSide.lineup[0], 1);
    EXPECT_FALSE(f.doc.modified);

    f.dialog->control<QPushButton>(kCancelButton)->click();
    EXPECT_EQ(f.dialog->result(), QDialog::Rejected);
    EXPECT_EQ(f.pairing(0).homeSide.lineup[0], 1);
    EXPECT_FALSE(f.doc.modified);
}

TEST(LineUpDialog, SubstitutesButtonStoresTheLineUpAsAConfirmedChange) {
    LineUpFixture f;
    f.open(0);
    f.fill();
    Select(f.guest(11), "B1");  // twice
    QPushButton* substitutes = f.dialog->control<QPushButton>(82);
    EXPECT_EQ(substitutes->text(), "Aus&wechselspieler...");
    // B1 is now in guest slots 1 and 11, so the line-up is refused and the substitutes must not
    // open.
    EXPECT_FALSE(WithModal<SubstitutesDialog>([&] { substitutes->click(); }, [](SubstitutesDialog&) {}));
    EXPECT_EQ(f.env.messages.texts(), (std::vector<std::string>{kCheckLineUpText}));

    Select(f.guest(11), "B11");
    const bool opened = WithModal<SubstitutesDialog>(
        [&] { substitutes->click(); },
        [&](SubstitutesDialog& s) {
            // The line-up is in the pairing before the substitutes show.
            EXPECT_EQ(f.pairing(0).homeSide.lineup[0], 1);
            EXPECT_EQ(s.windowTitle(), "Auswechselspieler festlegen");
            EXPECT_EQ(s.control<QLabel>(9)->text(), "Eintracht");
            for (int i = 1; i <= 5; ++i) {
                // Bench place i gets player 11 + i, the five not in the line-up: E12 to E16 and
                // B12 to B16.
                Select(s.control<QComboBox>(10 + i), QStringLiteral("E%1").arg(11 + i));
                Select(s.control<QComboBox>(30 + i), QStringLiteral("B%1").arg(11 + i));
            }
            EXPECT_EQ(s.control<QLineEdit>(21)->text(), "12");
            s.control<QPushButton>(kOkButton)->click();
            // OK has to close the dialog by itself; WithModal() rejects only one that is still
            // visible.
            EXPECT_EQ(s.result(), QDialog::Accepted);
        });
    EXPECT_TRUE(opened);
    // Closing the substitutes returns to the line-up dialog, which stays open.
    EXPECT_TRUE(f.dialog->isVisible());
    EXPECT_EQ(f.pairing(0).guestSide.bench[4], 16);
    EXPECT_TRUE(f.doc.menu.isEnabled(142));

    // Cancelled now, the line-up stays stored, and as a change the close check sees.
    f.dialog->control<QPushButton>(kCancelButton)->click();
    EXPECT_EQ(f.pairing(0).homeSide.lineup[10], 11);
    EXPECT_TRUE(f.doc.modified);
    EXPECT_TRUE(f.doc.menu.isEnabled(151));
    EXPECT_EQ(f.doc.season->header.changed, "16.12.2026");
}

TEST(LineUpDialog, OkClosesAfterAFailedSubstitutesButton) {
    LineUpFixture f;
    f.open(0);
    f.fill();
    // "x" is not a number, so the button stops at the check of the numbers and no substitutes
    // dialog opens.
    f.homeNr(3)->setText("x");
    EXPECT_FALSE(WithModal<SubstitutesDialog>([&] { f.dialog->control<QPushButton>(82)->click(); },
                                              [](SubstitutesDialog&) {}));
    EXPECT_EQ(f.env.messages.lastText(), kCheckShirtsText);
    f.homeNr(3)->setText("3");
    // The refused attempt must leave nothing behind that keeps OK from storing and closing.
    f.dialog->control<QPushButton>(kOkButton)->click();
    EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(f.dialog->isVisible());
}

TEST(SubstitutesDialog, ChecksInOrderThenWrites) {
    LineUpFixture f;
    // The substitutes are checked against the stored line-up, so one has to be in the pairing
    // before this dialog is used on its own.
    ASSERT_TRUE(StoreLineUp(f.doc, test::Elevens(), kOpsToday).ok());
    f.doc.modified = false;
    SubstitutesDialog s(f.doc, f.env.services, PairingRef{1, 0});
    s.show();
    QComboBox* home1 = s.control<QComboBox>(11);
    // The dialog's own focusWidget() is asked, which doesn't need the window to be active.
    EXPECT_EQ(s.focusWidget(), home1);
    for (int i = 1; i <= 5; ++i) Select(s.control<QComboBox>(10 + i), QStringLiteral("E%1").arg(11 + i));
    // Only four guests are chosen, so box 35, the fifth, is the first field at fault.
    for (int i = 1; i <= 4; ++i) Select(s.control<QComboBox>(30 + i), QStringLiteral("B%1").arg(11 + i));
    // Each refusal puts the focus on the first field at fault.
    QPushButton* ok = s.control<QPushButton>(kOkButton);
    ok->click();
    EXPECT_EQ(s.focusWidget(), s.control<QComboBox>(35));
    // E3 is already in the line-up, yet the empty guest box is still reported: missing entries are
    // checked before players are compared with the line-up.
    Select(home1, "E3");
    ok->click();
    EXPECT_EQ(s.focusWidget(), s.control<QComboBox>(35));
    Select(s.control<QComboBox>(35), "B16");
    ok->click();
    EXPECT_EQ(s.focusWidget(), home1);
    Select(home1, "E12");
    // Number 4 is worn by E4 in the line-up. With the players in order, this is the next check to
    // refuse.
    s.control<QLineEdit>(22)->setText("4");
    ok->click();
    EXPECT_EQ(s.focusWidget(), s.control<QLineEdit>(22));
    EXPECT_EQ(f.env.messages.texts(),
              (std::vector<std::string>{kCheckEntriesText, kCheckEntriesText, kSubstituteInLineUpText,
                                        kShirtOfLineUpText}));
    // Four refusals have written nothing to the pairing.
    EXPECT_EQ(f.pairing(0).homeSide.bench[0], 0);
    EXPECT_FALSE(f.doc.modified);

    // An empty number is allowed and stored as -1, while E13 remains on the bench.
    s.control<QLineEdit>(22)->setText("");
    ok->click();
    EXPECT_EQ(s.result(), QDialog::Accepted);
    EXPECT_EQ(f.pairing(0).homeSide.bench[0], 12);
    EXPECT_EQ(f.pairing(0).homeSide.benchShirts[1], -1);
    EXPECT_EQ(f.pairing(0).guestSide.bench[4], 16);
    EXPECT_TRUE(f.doc.modified);
    s.control<QPushButton>(kHelpButton)->click();
    EXPECT_EQ(f.env.help.topics, (std::vector<int>{144}));
}

}  // namespace
}  // namespace rzk
