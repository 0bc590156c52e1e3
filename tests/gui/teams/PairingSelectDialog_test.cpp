// SPDX-License-Identifier: GPL-3.0-or-later
// Pairing selection: the planned days, rows scrolled over a day's pairings,
// which rows each purpose offers, and that a click opens the pairing of its
// row even when another one carries the same names.
#include "gui/teams/PairingSelectDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "gui/season/NewSeason.h"
#include "gui/season/Typing.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

// Day 1: T01-T02, T03-T04 (2:1, scorers entered), T05-T06 (0:0),
// T07-T08 (both line-ups stored), T09-T10 (1:- half a result),
// ... T21-T22, T01-T02 again as pairing 12. Day 3: 20 pairings.
Document Season() {
    Document doc = test::NewSeason(24);
    for (int k = 1; k <= 11; ++k) test::PutPairings(doc, 1, {{2 * k - 1, 2 * k}});
    test::PutPairings(doc, 1, {{1, 2}});
    for (int k = 1; k <= 20; ++k) test::PutPairings(doc, 3, {{k, k + 1}});
    MatchDayList& day = doc.season->day(1);
    day[1].homeGoals = 2;
    day[1].guestGoals = 1;
    day[1].scorersEntered = 1;
    day[2].homeGoals = day[2].guestGoals = 0;
    day[3].homeSide.lineup[0] = day[3].guestSide.lineup[0] = 1;
    day[4].homeGoals = 1;
    return doc;
}

struct SelectFixture {
    Document doc = Season();
    test::ScriptedServices env;
    std::vector<PairingRef> opened;
    bool answer = false;
    std::unique_ptr<PairingSelectDialog> dialog;

    explicit SelectFixture(PairingPurpose purpose) {
        dialog =
            std::make_unique<PairingSelectDialog>(doc, env.services, purpose, [this](const PairingRef& ref) {
                // The box of the clicked row is unchecked while the dialog runs.
                for (int k = 1; k <= 10; ++k) {
                    if (text(50 + k) == QStringLiteral("%1.").arg(ref.index + 1)) {
                        EXPECT_FALSE(box(k)->isChecked());
                    }
                }
                opened.push_back(ref);
                return answer;
            });
        dialog->show();
    }
    QComboBox* days() const { return dialog->control<QComboBox>(10); }
    QScrollBar* bar() const { return dialog->control<QScrollBar>(8); }
    QCheckBox* box(int k) const { return dialog->control<QCheckBox>(60 + k); }
    QString text(int id) const { return dialog->control<QLabel>(id)->text(); }
    void choose(const QString& day) { days()->setCurrentIndex(days()->findText(day)); }
};

// The next selection starts at the day and pairing opened last, its box
// focused, so Space opens it again; scrolled into view if need be.
TEST(PairingSelectDialog, RemembersTheLastPairingWhileTheProgramRuns) {
    Document doc = Season();
    test::ScriptedServices env;
    std::vector<PairingRef> opened;
    const auto open = [&opened](const PairingRef& ref) {
        opened.push_back(ref);
        return true;
    };
    {
        PairingSelectDialog first(doc, env.services, PairingPurpose::LineUp, open);
        test::ShowActive(&first);
        test::Press(Qt::Key_Down);  // day 1
        test::Press(Qt::Key_Tab);
        test::Press(Qt::Key_Tab);
        test::Press(Qt::Key_Space);  // pairing 2
        first.accept();
    }
    EXPECT_EQ(doc.lastPairing.day, 1);
    EXPECT_EQ(doc.lastPairing.index, 1);
    PairingSelectDialog next(doc, env.services, PairingPurpose::Substitutions, open);
    test::ShowActive(&next);
    EXPECT_EQ(next.control<QComboBox>(10)->currentText(), "1");
    EXPECT_EQ(QApplication::focusWidget(), next.control<QCheckBox>(62));
    test::Press(Qt::Key_Space);
    EXPECT_EQ(opened, (std::vector<PairingRef>{{1, 1}, {1, 1}}));
    next.accept();

    doc.lastPairing = {1, 11};  // pairing 12: scrolled to
    PairingSelectDialog far(doc, env.services, PairingPurpose::LineUp, open);
    far.show();
    EXPECT_EQ(far.control<QLabel>(51)->text(), "3.");
    EXPECT_EQ(far.focusWidget(), far.control<QCheckBox>(70));
}

// Cautions: Tab from the day reaches the first pairing with both line-ups,
// never "&Ok" with nothing chosen.
TEST(PairingSelectDialog, TabFromTheDayReachesTheFirstChoosablePairing) {
    Document doc = Season();
    test::ScriptedServices env;
    std::vector<PairingRef> opened;
    PairingSelectDialog dialog(doc, env.services, PairingPurpose::Cautions, [&opened](const PairingRef& ref) {
        opened.push_back(ref);
        return true;
    });
    test::ShowActive(&dialog);
    test::Press(Qt::Key_Down);
    test::Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.control<QCheckBox>(64));  // T07-T08
    test::Press(Qt::Key_Space);
    EXPECT_EQ(opened, (std::vector<PairingRef>{{1, 3}}));

    // Below the shown rows: scrolled into view.
    MatchEntry& fifteenth = doc.season->day(3)[14];
    fifteenth.homeSide.lineup[0] = fifteenth.guestSide.lineup[0] = 1;
    dialog.control<QComboBox>(10)->setFocus();
    test::Press(Qt::Key_Down);  // day 3
    test::Press(Qt::Key_Tab);
    EXPECT_EQ(dialog.control<QLabel>(51)->text(), "6.");
    EXPECT_EQ(QApplication::focusWidget(), dialog.control<QCheckBox>(70));
    test::Press(Qt::Key_Space);
    EXPECT_EQ(opened.back(), (PairingRef{3, 14}));
}

TEST(PairingSelectDialog, PlannedDaysAndScrolledRows) {
    SelectFixture f(PairingPurpose::LineUp);
    EXPECT_EQ(f.dialog->windowTitle(), "Spielpaarung auswählen");
    ASSERT_EQ(f.days()->count(), 2);
    EXPECT_EQ(f.days()->itemText(0), "1");
    EXPECT_EQ(f.days()->itemText(1), "3");
    EXPECT_EQ(f.days()->currentIndex(), -1);
    EXPECT_EQ(f.dialog->focusWidget(), f.days());
    EXPECT_FALSE(f.bar()->isEnabled());
    for (int k = 1; k <= 10; ++k) EXPECT_FALSE(f.box(k)->isEnabled());
    EXPECT_EQ(f.dialog->control<QPushButton>(kCancelButton), nullptr);  // no cancel: closing is "&Ok"

    f.choose("1");
    EXPECT_TRUE(f.bar()->isEnabled());
    EXPECT_EQ(f.text(51), "1.");
    EXPECT_EQ(f.text(11), "T01");
    EXPECT_EQ(f.text(12), "T02");
    EXPECT_EQ(f.text(31), "-------");
    EXPECT_EQ(f.text(32), "-------");
    EXPECT_EQ(f.text(33), "2");
    EXPECT_EQ(f.text(34), "1");
    f.bar()->triggerAction(QScrollBar::SliderToMaximum);
    EXPECT_EQ(f.text(51), "11.");
    EXPECT_EQ(f.text(60), "20.");
    EXPECT_EQ(f.text(11), "T21");
    EXPECT_EQ(f.text(13), "T01");  // pairing 12
    for (int k = 3; k <= 10; ++k) {
        EXPECT_EQ(f.text(9 + 2 * k), "") << k;
        EXPECT_EQ(f.text(29 + 2 * k), "") << k;
        EXPECT_FALSE(f.box(k)->isEnabled()) << k;
    }

    // Another day starts at its top.
    f.choose("3");
    EXPECT_EQ(f.bar()->value(), f.bar()->minimum());
    EXPECT_EQ(f.text(51), "1.");
    EXPECT_EQ(f.text(11), "T01");
    f.bar()->triggerAction(QScrollBar::SliderSingleStepAdd);
    EXPECT_EQ(f.text(51), "2.");
    EXPECT_EQ(f.text(11), "T02");
    f.bar()->triggerAction(QScrollBar::SliderPageStepAdd);
    EXPECT_EQ(f.text(51), "11.");
    EXPECT_EQ(f.text(29), "T20");
    EXPECT_TRUE(f.box(10)->isEnabled());
}

TEST(PairingSelectDialog, PurposeDecidesTheChoosableRowsAndHelp) {
    struct Case {
        PairingPurpose purpose;
        std::array<bool, 5> enabled;  // pairings 1..5 of day 1
        int topic;
    };
    using P = PairingPurpose;
    const Case cases[] = {
        {P::LineUp, {true, true, true, true, true}, 102},
        {P::Substitutions, {true, true, true, true, true}, 102},
        {P::Cautions, {false, false, false, true, false}, 102},
        {P::ScorerEntry, {false, true, true, false, false}, 102},
        {P::MatchScorers, {false, true, true, false, true}, 162},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.purpose));
        SelectFixture f(c.purpose);
        f.choose("1");
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(f.box(k)->isEnabled(), c.enabled[k - 1]) << k;
        // Only goal entry shows which pairings have their scorers.
        EXPECT_EQ(f.box(2)->isChecked(), c.purpose == P::ScorerEntry);
        EXPECT_FALSE(f.box(3)->isChecked());
        f.dialog->control<QPushButton>(kHelpButton)->click();
        EXPECT_EQ(f.env.help.topics, (std::vector<int>{c.topic}));
    }
}

TEST(PairingSelectDialog, TheClickedRowsPlaceDecidesThePairing) {
    SelectFixture f(PairingPurpose::LineUp);
    f.choose("1");
    f.box(1)->click();
    f.bar()->triggerAction(QScrollBar::SliderToMaximum);
    // Pairing 12 has the names of pairing 1; chosen with the keyboard.
    f.box(2)->setFocus();
    QTest::keyClick(f.box(2), Qt::Key_Space);
    EXPECT_EQ(f.opened, (std::vector<PairingRef>{{1, 0}, {1, 11}}));
    EXPECT_FALSE(f.box(2)->isChecked());
    EXPECT_TRUE(f.dialog->isVisible());  // open for the next pairing
    f.dialog->control<QPushButton>(kOkButton)->click();
    EXPECT_FALSE(f.dialog->isVisible());
    EXPECT_FALSE(f.doc.modified);
}

TEST(PairingSelectDialog, ScorerEntryMarksConfirmedPairingsOnly) {
    SelectFixture f(PairingPurpose::ScorerEntry);
    f.choose("1");
    f.answer = false;  // cancelled: the stored flag shows again
    f.box(2)->click();
    EXPECT_TRUE(f.box(2)->isChecked());
    f.box(3)->click();
    EXPECT_FALSE(f.box(3)->isChecked());
    EXPECT_EQ(f.doc.season->day(1)[2].scorersEntered, 0);
    f.answer = true;  // confirmed: the flag is set and shown
    f.box(3)->click();
    EXPECT_TRUE(f.box(3)->isChecked());
    EXPECT_EQ(f.doc.season->day(1)[2].scorersEntered, 1);
    EXPECT_EQ(f.opened, (std::vector<PairingRef>{{1, 1}, {1, 2}, {1, 2}}));
    f.bar()->triggerAction(QScrollBar::SliderSingleStepAdd);
    EXPECT_TRUE(f.box(2)->isChecked());  // pairing 3, after scrolling
}

}  // namespace
}  // namespace rzk
