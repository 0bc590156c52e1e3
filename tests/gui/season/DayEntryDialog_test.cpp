// SPDX-License-Identifier: GPL-3.0-or-later
// The day entry with either kind of cell: what each kind keeps of its own
// (caption, help topic, heading, field numbers), and a day that holds more
// pairings than the work list has rows (only a damaged season in memory has
// one): both kinds show and hand on the first twenty and refuse the rest.
#include "gui/season/DayEntryDialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "core/season/EnterResults.h"
#include "core/stats/EnterAttendance.h"
#include "gui/season/NewSeason.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

struct KindCase {
    const char* what;
    DayCells cells;
    const char* caption;
    int helpTopic;
    const char* heading;
    std::vector<int> rowOneFields;  // control numbers of screen row 1's fields
    int nextRowHome;                // control number of screen row 2's home team
    const char* checkText;
};

const KindCase kKinds[] = {
    {"results",
     DayCells::Results,
     "Ergebnisse eintragen oder ändern",
     123,
     "Ergebnis",
     {31, 32},
     13,
     kCheckResultsText},
    {"spectators",
     DayCells::Spectators,
     "Zuschauerzahlen eines Spieltags eingeben",
     164,
     "Zuschauer",
     {13},
     14,
     kCheckSpectatorsText},
};

bool HasLabel(const QWidget& dialog, const QString& text) {
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == text) return true;
    return false;
}

TEST(DayEntryDialog, EachKindKeepsCaptionHelpHeadingAndFieldNumbers) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.what);
        Document doc = test::NewSeason(4);
        test::PutPairings(doc, 3, {{1, 2}, {3, 4}});
        test::ScriptedServices scripted;
        DayEntryDialog dialog(doc, scripted.services, c.cells, nullptr);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_TRUE(HasLabel(dialog, QString::fromUtf8(c.heading)));
        auto* days = dialog.control<QComboBox>(10);
        days->setCurrentIndex(days->findText("3"));
        for (int id : c.rowOneFields) {
            ASSERT_NE(dialog.control<QLineEdit>(id), nullptr) << id;
            EXPECT_TRUE(dialog.control<QLineEdit>(id)->isEnabled()) << id;
        }
        EXPECT_EQ(dialog.control<QLabel>(11)->text(), "T01");
        EXPECT_EQ(dialog.control<QLabel>(12)->text(), "T02");
        EXPECT_EQ(dialog.control<QLabel>(c.nextRowHome)->text(), "T03");
        dialog.control<QPushButton>(kHelpButton)->click();
        EXPECT_EQ(scripted.help.topics, std::vector<int>{c.helpTopic});
    }
}

TEST(DayEntryDialog, MorePairingsThanTheWorkListAreClampedToTwenty) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.what);
        Document doc = test::NewSeason(40);
        for (int k = 1; k <= 20; ++k) test::PutPairings(doc, 1, {{2 * k - 1, 2 * k}});
        test::PutPairings(doc, 1, {{1, 4}, {2, 3}});  // pairings 21 and 22
        test::ScriptedServices scripted;
        DayEntryDialog dialog(doc, scripted.services, c.cells, nullptr);
        dialog.show();
        auto* days = dialog.control<QComboBox>(10);
        days->setCurrentIndex(days->findText("1"));
        auto* bar = dialog.control<QScrollBar>(8);
        ASSERT_TRUE(bar->isEnabled());
        bar->triggerAction(QScrollBar::SliderToMaximum);
        EXPECT_EQ(dialog.control<QLabel>(51)->text(), "11.");
        EXPECT_EQ(dialog.control<QLabel>(60)->text(), "20.");
        EXPECT_EQ(dialog.control<QLabel>(11)->text(), "T21");  // pairing 11 on top
        const int lastRowOffset = (c.nextRowHome - 11) * 9;    // screen row 10
        EXPECT_EQ(dialog.control<QLabel>(11 + lastRowOffset)->text(), "T39");
        for (int id : c.rowOneFields) {
            QLineEdit* field = dialog.control<QLineEdit>(id + lastRowOffset);
            EXPECT_TRUE(field->isEnabled()) << id;
            QTest::keyClicks(field, "1");
        }
        bar->triggerAction(QScrollBar::SliderToMinimum);
        bar->triggerAction(QScrollBar::SliderToMaximum);
        EXPECT_EQ(dialog.control<QLineEdit>(c.rowOneFields.front() + lastRowOffset)->text(), "1");

        // The operation takes one entry per pairing; twenty for twenty-two is refused.
        dialog.control<QPushButton>(kOkButton)->click();
        EXPECT_EQ(scripted.messages.texts(), std::vector<std::string>{c.checkText});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(doc.modified);
        EXPECT_EQ(doc.season->day(1).size(), 22u);
    }
}

}  // namespace
}  // namespace rzk
