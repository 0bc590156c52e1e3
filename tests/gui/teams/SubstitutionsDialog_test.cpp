// SPDX-License-Identifier: GPL-3.0-or-later
// The substitutions dialog: what its lists offer and show, as many rows as
// the season allows with their minutes, the keyboard path to OK, a refusal
// that keeps the dialog open, and Cancel.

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
    Document doc;
    test::ScriptedServices env;
    SubstitutionsDialog dialog{doc, env.services, PairingRef{1, 0}};

    explicit SubstitutionsFixture(int substitutions = 2) : doc(Stored(substitutions)) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // Home substitution 2 is stored: player 4 off, player 7 (no number) on.
    static Document Stored(int substitutions) {
        Document doc = test::EventSeason();
        doc.season->extension.substitutions = static_cast<std::uint8_t>(substitutions);
        test::FirstPairing(doc).homeSide.playersOff[1] = 4;
        test::FirstPairing(doc).homeSide.playersOn[1] = 7;
        test::FirstPairing(doc).homeSide.cautions[12] = 1;
        return doc;
    }
    QComboBox* list(int id) const { return dialog.control<QComboBox>(id); }
    QString number(int id) const { return dialog.control<QLineEdit>(id)->text(); }
    QStringList items(int id) const {
        QStringList texts;
        for (int k = 0; k < list(id)->count(); ++k) texts << list(id)->itemText(k);
        return texts;
    }
    void choose(int id, const QString& name) { list(id)->setCurrentIndex(list(id)->findText(name)); }
    const MatchSide& home() { return test::FirstPairing(doc).homeSide; }
};

TEST(SubstitutionsDialog, OffersTheLineUpAndTheBenchAndShowsTheStoredNumbers) {
    SubstitutionsFixture f;
    EXPECT_EQ(f.dialog.windowTitle(), "Auswechslungen eingeben");
    EXPECT_EQ(f.dialog.control<QLabel>(8)->text(), "1");
    EXPECT_EQ(f.dialog.control<QLabel>(9)->text(), "A");
    EXPECT_EQ(f.dialog.control<QLabel>(10)->text(), "B");
    for (int id : {11, 12}) EXPECT_EQ(f.items(id), (QStringList{"", "A1", "A2", "A3", "A4", "A5"}));
    for (int id : {21, 22}) EXPECT_EQ(f.items(id), (QStringList{"", "A6", "A7"}));
    for (int id : {71, 72}) EXPECT_EQ(f.items(id), (QStringList{"", "B6", "B7"}));
    EXPECT_EQ(f.list(12)->currentText(), "A4");
    EXPECT_EQ(f.number(17), "4");
    EXPECT_EQ(f.list(22)->currentText(), "A7");
    EXPECT_EQ(f.number(27), "");
    EXPECT_EQ(f.list(11)->currentIndex(), 0);
    for (int id : {16, 17, 26, 27, 66, 67, 76, 77})
        EXPECT_FALSE(f.dialog.control<QLineEdit>(id)->isEnabled());

    f.choose(61, "B3");
    EXPECT_EQ(f.number(66), "3");
    f.choose(71, "B6");
    EXPECT_EQ(f.number(76), "6");
    f.list(61)->setCurrentIndex(0);
    EXPECT_EQ(f.number(66), "");
}

// Five substitutions a side when the season allows them; a minute is typed
// as "90+4", and one out of range is refused at its field.
TEST(SubstitutionsDialog, ShowsTheSeasonsCountWithMinutes) {
    SubstitutionsFixture f(5);
    ASSERT_NE(f.list(15), nullptr);
    ASSERT_NE(f.list(65), nullptr);
    EXPECT_EQ(f.dialog.control<QLineEdit>(42)->text(), "");
    f.choose(13, "A2");
    f.choose(23, "A6");
    auto* minute = f.dialog.control<QLineEdit>(43);
    minute->setText("121");
    QTest::mouseClick(f.dialog.control<QPushButton>(kOkButton), Qt::LeftButton);
    EXPECT_EQ(f.env.messages.lastText(), kCheckSubstitutionText);
    EXPECT_EQ(QApplication::focusWidget(), minute);
    minute->setText("90+4");
    QTest::mouseClick(f.dialog.control<QPushButton>(kOkButton), Qt::LeftButton);
    ASSERT_EQ(f.dialog.result(), QDialog::Accepted) << f.env.messages.lastText();
    EXPECT_EQ(f.home().playersOn, (std::array<std::int16_t, kSubstitutions>{0, 7, 6}));
    EXPECT_EQ(f.home().substitutionMinute[2], 90);
    EXPECT_EQ(f.home().substitutionAdded[2], 4);
}

TEST(SubstitutionsDialog, KeyboardAloneRecordsASubstitution) {
    SubstitutionsFixture f;
    ASSERT_EQ(QApplication::focusWidget(), f.list(11));
    QTest::keyClick(f.list(11), Qt::Key_Down);
    QTest::keyClick(f.list(11), Qt::Key_Down);
    EXPECT_EQ(f.number(16), "2");
    QTest::keyClick(f.list(11), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f.list(21));
    QTest::keyClick(f.list(21), Qt::Key_Down);
    QTest::keyClick(f.list(21), Qt::Key_Return);

    EXPECT_EQ(f.dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(f.env.messages.shown.empty());
    EXPECT_EQ(f.home().playersOff, (std::array<std::int16_t, kSubstitutions>{2, 4}));
    EXPECT_EQ(f.home().playersOn, (std::array<std::int16_t, kSubstitutions>{6, 7}));
    EXPECT_EQ(f.home().cautions[12], 1);  // substitution 2 unchanged: its card stays
    EXPECT_TRUE(f.doc.modified);
    EXPECT_EQ(f.doc.season->header.changed, "16.12.2026");
}

TEST(SubstitutionsDialog, ARefusalKeepsTheChoicesAndCancelWritesNothing) {
    SubstitutionsFixture f;
    f.choose(11, "A1");
    f.choose(21, "A7");  // also brought on in substitution 2
    QTest::mouseClick(f.dialog.control<QPushButton>(kOkButton), Qt::LeftButton);
    ASSERT_EQ(f.env.messages.shown.size(), 1u);
    EXPECT_EQ(f.env.messages.shown[0].notice, (Notice{"Fehler", kTwiceSubstitutedText, Icon::Exclamation}));
    EXPECT_TRUE(f.dialog.isVisible());
    EXPECT_EQ(f.list(11)->currentText(), "A1");

    f.list(21)->setFocus();
    QTest::keyClick(f.list(21), Qt::Key_Escape);
    EXPECT_EQ(f.dialog.result(), QDialog::Rejected);
    EXPECT_EQ(f.home().playersOff, (std::array<std::int16_t, kSubstitutions>{0, 4}));
    EXPECT_FALSE(f.doc.modified);

    QTest::mouseClick(f.dialog.control<QPushButton>(kHelpButton), Qt::LeftButton);
    EXPECT_EQ(f.env.help.topics, std::vector<int>{142});
}

}  // namespace
}  // namespace rzk
