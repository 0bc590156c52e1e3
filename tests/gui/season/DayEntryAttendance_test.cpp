// SPDX-License-Identifier: GPL-3.0-or-later
// Spectator entry: the keyboard path through a day of twelve pairings, rows
// scrolled out of view, the check on OK and a stored value longer than the field.
#include "gui/season/DayEntryDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "gui/season/NewSeason.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

// 24 teams "T01".."T24". Day 1: T01-T02, T03-T04, ... (12 pairings); day 2:
// T02-T01 with 1234567 spectators, more than the field takes.
Document Season() {
    // The loop builds day 1 one pairing at a time: k = 1 gives T01-T02, k = 12 gives T23-T24.
    // Nothing here resets doc.modified, so the tests that expect it to be false rely on the
    // helpers leaving it that way.
    Document doc = test::NewSeason(24);
    for (int k = 1; k <= 12; ++k) test::PutPairings(doc, 1, {{2 * k - 1, 2 * k}});
    test::PutPairings(doc, 2, {{2, 1}});
    // Written straight into the entry, because the entry field with its limit of six characters
    // could not produce seven digits.
    doc.season->day(2)[0].spectators = 1234567;
    return doc;
}

// The dialog is built from doc and scripted.services, so it has to be declared after them: members
// are initialised in order of declaration and destroyed in reverse.
struct SpectatorFixture {
    Document doc = Season();
    test::ScriptedServices scripted;
    DayEntryDialog dialog{doc, scripted.services, DayCells::Spectators, nullptr};

    // QApplication::focusWidget() gives a widget only while a window of the application is active,
    // so the focus checks need this wait.
    SpectatorFixture() {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    QComboBox* days() { return dialog.control<QComboBox>(10); }
    QScrollBar* bar() { return dialog.control<QScrollBar>(8); }
    QPushButton* ok() { return dialog.control<QPushButton>(kOkButton); }
    // Each screen row takes three control numbers from 11 on: home name, guest name, field. Row 1
    // has 11, 12 and 13, row 2 has 14, 15 and 16. The parameter r is the screen row 1 to 10, not
    // the pairing, which depends on the scroll position.
    QLineEdit* edit(int r) { return dialog.control<QLineEdit>(10 + 3 * r); }
    QString text(int id) { return dialog.control<QLabel>(id)->text(); }
    void choose(const QString& day) { days()->setCurrentIndex(days()->findText(day)); }
    // The field is emptied first, so an empty text leaves it empty. The text goes in as key
    // strokes and is thus subject to the field's length limit.
    void type(int r, const QString& text) {
        edit(r)->setFocus();
        edit(r)->selectAll();
        QTest::keyClick(edit(r), Qt::Key_Delete);
        QTest::keyClicks(edit(r), text);
    }
    // The numbers come in pairing order, with -1 where no number is stored.
    std::vector<std::int32_t> stored(int day) {
        std::vector<std::int32_t> numbers;
        for (const MatchEntry& e : doc.season->day(day)) numbers.push_back(e.spectators);
        return numbers;
    }
};

TEST(DayEntryAttendance, KeyboardPathThroughScrolledRows) {
    SpectatorFixture f;
    EXPECT_EQ(f.dialog.windowTitle(), "Zuschauerzahlen eines Spieltags eingeben");
    EXPECT_FALSE(f.ok()->isEnabled());
    EXPECT_FALSE(f.edit(1)->isEnabled());
    ASSERT_EQ(QApplication::focusWidget(), f.days());

    // No day is chosen at first, so one step down lands on the first day in the list.
    QTest::keyClick(f.days(), Qt::Key_Down);
    EXPECT_EQ(f.days()->currentText(), "1");
    EXPECT_TRUE(f.ok()->isEnabled());
    EXPECT_TRUE(f.bar()->isEnabled());
    EXPECT_EQ(f.text(11), "T01");
    EXPECT_EQ(f.text(12), "T02");
    EXPECT_EQ(f.edit(1)->maxLength(), 6);
    // alignment() also carries a vertical flag; the mask leaves just the horizontal part to
    // compare.
    EXPECT_EQ(f.edit(1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // Tab past the scroll bar into the first field, then field after field.
    QTest::keyClick(f.days(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.bar());
    QTest::keyClick(f.bar(), Qt::Key_Tab);
    for (int r = 1; r <= 10; ++r) {
        ASSERT_EQ(QApplication::focusWidget(), f.edit(r)) << r;
        QTest::keyClicks(f.edit(r), QString::number(1000 * r));
        QTest::keyClick(f.edit(r), Qt::Key_Tab);
    }

    // A page down shows pairings 11 and 12 at the top; the rest stay blank.
    f.bar()->setFocus();
    // One page is ten rows, so the top pairing goes from 1 to 11. Screen row 1 then shows pairing
    // 11, whose home team is number 2 * 11 - 1 = 21.
    QTest::keyClick(f.bar(), Qt::Key_PageDown);
    EXPECT_EQ(f.text(51), "11.");
    EXPECT_EQ(f.text(60), "20.");
    EXPECT_EQ(f.text(11), "T21");
    EXPECT_EQ(f.edit(1)->text(), "");
    EXPECT_FALSE(f.edit(3)->isEnabled());
    f.type(1, QStringLiteral("999999"));
    f.type(2, QStringLiteral("-1"));
    f.bar()->setFocus();
    // One step up makes pairing 10 the top row, so pairings 11 and 12, typed in rows 1 and 2, move
    // to rows 2 and 3.
    QTest::keyClick(f.bar(), Qt::Key_Up);
    EXPECT_EQ(f.text(51), "10.");
    EXPECT_EQ(f.edit(1)->text(), "10000");  // typed before scrolling
    EXPECT_EQ(f.edit(2)->text(), "999999");
    EXPECT_EQ(f.edit(3)->text(), "");  // "-1" is shown as an empty field
    // Return inside a field acts like OK, and pairings 1 to 9 are out of view at that moment.
    QTest::keyClick(f.edit(2), Qt::Key_Return);

    EXPECT_TRUE(f.scripted.messages.shown.empty()) << f.scripted.messages.lastText();
    EXPECT_EQ(f.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(f.stored(1), (std::vector<std::int32_t>{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000,
                                                      10000, 999999, -1}));
    EXPECT_TRUE(f.doc.modified);
    EXPECT_EQ(f.doc.season->header.changed, "16.12.2026");
    EXPECT_TRUE(f.doc.menu.isEnabled(165));
}

TEST(DayEntryAttendance, NoNumberInAHiddenRowKeepsTheDialogOpen) {
    // The first text is no number at all. The second is a number but negative, and -1 is the one
    // negative value that passes, as "no number".
    for (const QString& typed : {QStringLiteral("12a"), QStringLiteral("-5")}) {
        SpectatorFixture f;
        f.choose("1");
        f.type(1, QStringLiteral("500"));
        f.bar()->triggerAction(QScrollBar::SliderToMaximum);
        f.type(2, typed);  // pairing 12
        // Back to the top, so that the bad entry is out of view when OK is pressed: the check has
        // to cover all twelve pairings, not just the ten on screen.
        f.bar()->triggerAction(QScrollBar::SliderToMinimum);
        f.ok()->click();
        ASSERT_EQ(f.scripted.messages.texts(),
                  std::vector<std::string>{"Bitte überprüfen Sie die Zuschauerzahlen!"});
        EXPECT_EQ(f.scripted.messages.shown.back().notice.caption, "Hinweis");
        EXPECT_TRUE(f.dialog.isVisible());
        EXPECT_EQ(f.edit(1)->text(), "500");
        // Even the valid 500 of pairing 1 is not stored; a refused day is left wholly as it was.
        EXPECT_EQ(f.stored(1), std::vector<std::int32_t>(12, -1));
        EXPECT_FALSE(f.doc.modified);
    }
}

TEST(DayEntryAttendance, AnotherDayStartsAtTheTopAndKeepsALongValue) {
    SpectatorFixture f;
    f.choose("1");
    f.type(1, QStringLiteral("77"));
    f.bar()->triggerAction(QScrollBar::SliderToMaximum);
    f.choose("2");
    // The scroll bar counts from 1, the number of the top pairing. Day 2 has a single pairing, so
    // there is nothing to scroll.
    EXPECT_EQ(f.bar()->value(), 1);
    EXPECT_FALSE(f.bar()->isEnabled());
    EXPECT_EQ(f.text(51), "1.");
    EXPECT_EQ(f.text(11), "T02");
    // QLineEdit also cuts text set from code at its maximum length, so seven digits can appear
    // only with a limit above the usual six.
    EXPECT_EQ(f.edit(1)->text(), "1234567");
    EXPECT_FALSE(f.edit(2)->isEnabled());
    EXPECT_EQ(f.text(14), "");
    f.ok()->click();
    EXPECT_TRUE(f.scripted.messages.shown.empty()) << f.scripted.messages.lastText();
    EXPECT_EQ(f.stored(2), std::vector<std::int32_t>{1234567});
    EXPECT_EQ(f.stored(1), std::vector<std::int32_t>(12, -1));  // typing for day 1 was dropped
}

TEST(DayEntryAttendance, EmptyFieldAndCancel) {
    {
        // The inner block destroys this dialog before the second fixture opens its own and waits
        // for it to become active.
        SpectatorFixture f;
        f.choose("2");
        f.type(1, QString());
        f.ok()->click();
        EXPECT_EQ(f.stored(2), std::vector<std::int32_t>{-1});
    }
    SpectatorFixture f;
    f.choose("2");
    f.type(1, QStringLiteral("5"));
    QTest::keyClick(f.edit(1), Qt::Key_Escape);
    EXPECT_EQ(f.dialog.result(), QDialog::Rejected);
    EXPECT_EQ(f.stored(2), std::vector<std::int32_t>{1234567});
    EXPECT_FALSE(f.doc.modified);
}

}  // namespace
}  // namespace rzk
