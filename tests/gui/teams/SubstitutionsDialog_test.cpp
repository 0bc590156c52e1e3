// SPDX-License-Identifier: GPL-3.0-or-later
// The substitutions dialog: what its lists offer and show, the keyboard path
// to OK, a refusal that keeps the dialog open, and Cancel.

#include "gui/teams/SubstitutionsDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/teams/EventFixture.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

struct SubstitutionsFixture {
    // Stored() is static because it runs while the fixture is still being built. The substitution
    // must be in the document before the dialog reads it.
    Document doc = Stored();
    test::ScriptedServices env;
    // This has to name the same pairing as test::FirstPairing(), because home() reads the results
    // from there.
    SubstitutionsDialog dialog{doc, env.services, PairingRef{1, 0}};

    // Home substitution 2 is stored: player 4 off, player 7 (no number) on.
    static Document Stored() {
        Document doc = test::EventSeason();
        // Index 1 is substitution 2; index 0 stays free for the tests to fill.
        test::FirstPairing(doc).homeSide.playersOff[1] = 4;
        test::FirstPairing(doc).homeSide.playersOn[1] = 7;
        // Cautions run on from the line-up: indexes 0 to 10 are its eleven slots, 11 and 12 the
        // players brought on. Index 12 is therefore the card of player 7, who came on in
        // substitution 2.
        test::FirstPairing(doc).homeSide.cautions[12] = 1;
        return doc;
    }
    SubstitutionsFixture() {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // On the home side 11 and 12 choose who goes off, 15 and 16 who comes on; the guest lists are
    // ten higher. The number belonging to a list sits two ids above it, so list 12 goes with field
    // 14.
    QComboBox* list(int id) const { return dialog.control<QComboBox>(id); }
    QString number(int id) const { return dialog.control<QLineEdit>(id)->text(); }
    QStringList items(int id) const {
        QStringList texts;
        for (int k = 0; k < list(id)->count(); ++k) texts << list(id)->itemText(k);
        return texts;
    }
    // findText() gives -1 for a name that is not offered, which clears the choice without an
    // error. A wrong name shows up only in the checks that follow.
    void choose(int id, const QString& name) { list(id)->setCurrentIndex(list(id)->findText(name)); }
    const MatchSide& home() { return test::FirstPairing(doc).homeSide; }
};

TEST(SubstitutionsDialog, OffersTheLineUpAndTheBenchAndShowsTheStoredNumbers) {
    SubstitutionsFixture f;
    EXPECT_EQ(f.dialog.windowTitle(), "Auswechslungen eingeben");
    EXPECT_EQ(f.dialog.control<QLabel>(8)->text(), "1");
    EXPECT_EQ(f.dialog.control<QLabel>(9)->text(), "A");
    EXPECT_EQ(f.dialog.control<QLabel>(10)->text(), "B");
    // The blank first entry means no substitution, so real players start at index 1.
    for (int id : {11, 12}) EXPECT_EQ(f.items(id), (QStringList{"", "A1", "A2", "A3", "A4", "A5"}));
    for (int id : {15, 16}) EXPECT_EQ(f.items(id), (QStringList{"", "A6", "A7"}));
    for (int id : {25, 26}) EXPECT_EQ(f.items(id), (QStringList{"", "B6", "B7"}));
    EXPECT_EQ(f.list(12)->currentText(), "A4");
    EXPECT_EQ(f.number(14), "4");
    EXPECT_EQ(f.list(16)->currentText(), "A7");
    // Player 7 has no shirt number, so the field stays empty although he is chosen.
    EXPECT_EQ(f.number(18), "");
    EXPECT_EQ(f.list(11)->currentIndex(), 0);
    // The number fields only display what the lists choose and take no input of their own.
    for (int id : {13, 14, 17, 18, 23, 24, 27, 28})
        EXPECT_FALSE(f.dialog.control<QLineEdit>(id)->isEnabled());

    f.choose(21, "B3");
    EXPECT_EQ(f.number(23), "3");
    f.choose(25, "B6");
    EXPECT_EQ(f.number(27), "6");
    // Going back to the blank entry must also clear the number, or the old one would stay beside
    // an empty choice.
    f.list(21)->setCurrentIndex(0);
    EXPECT_EQ(f.number(23), "");
}

TEST(SubstitutionsDialog, KeyboardAloneRecordsASubstitution) {
    SubstitutionsFixture f;
    ASSERT_EQ(QApplication::focusWidget(), f.list(11));
    // The list starts on the blank entry, so two steps down pass A1 and stop at A2, whose number
    // is 2.
    QTest::keyClick(f.list(11), Qt::Key_Down);
    QTest::keyClick(f.list(11), Qt::Key_Down);
    EXPECT_EQ(f.number(13), "2");
    QTest::keyClick(f.list(11), Qt::Key_Tab);
    // Tab goes from the player going off to the one coming on in the same substitution, past list
    // 12 and the disabled number field.
    ASSERT_EQ(QApplication::focusWidget(), f.list(15));
    // One step from the blank entry reaches A6, the first player on the bench.
    QTest::keyClick(f.list(15), Qt::Key_Down);
    QTest::keyClick(f.list(15), Qt::Key_Return);

    EXPECT_EQ(f.dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(f.env.messages.shown.empty());
    // The new pair fills index 0 and the stored one keeps index 1, in both arrays.
    EXPECT_EQ(f.home().playersOff, (std::array<std::int16_t, kSubstitutions>{2, 4}));
    EXPECT_EQ(f.home().playersOn, (std::array<std::int16_t, kSubstitutions>{6, 7}));
    EXPECT_EQ(f.home().cautions[12], 1);  // substitution 2 unchanged: its card stays
    EXPECT_TRUE(f.doc.modified);
    EXPECT_EQ(f.doc.season->header.changed, "16.12.2026");
}

TEST(SubstitutionsDialog, ARefusalKeepsTheChoicesAndCancelWritesNothing) {
    SubstitutionsFixture f;
    f.choose(11, "A1");
    f.choose(15, "A7");  // also brought on in substitution 2
    QTest::mouseClick(f.dialog.control<QPushButton>(kOkButton), Qt::LeftButton);
    ASSERT_EQ(f.env.messages.shown.size(), 1u);
    EXPECT_EQ(f.env.messages.shown[0].notice, (Notice{"Fehler", kTwiceSubstitutedText, Icon::Exclamation}));
    EXPECT_TRUE(f.dialog.isVisible());
    EXPECT_EQ(f.list(11)->currentText(), "A1");

    f.list(15)->setFocus();
    // A closed combo box lets Escape through to the dialog, which QDialog answers with a
    // rejection.
    QTest::keyClick(f.list(15), Qt::Key_Escape);
    EXPECT_EQ(f.dialog.result(), QDialog::Rejected);
    // Zero marks an unused substitution: the refused A1 was never written, and the stored player 4
    // is still there.
    EXPECT_EQ(f.home().playersOff, (std::array<std::int16_t, kSubstitutions>{0, 4}));
    EXPECT_FALSE(f.doc.modified);

    QTest::mouseClick(f.dialog.control<QPushButton>(kHelpButton), Qt::LeftButton);
    EXPECT_EQ(f.env.help.topics, std::vector<int>{142});
}

}  // namespace
}  // namespace rzk
