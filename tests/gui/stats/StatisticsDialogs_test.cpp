// SPDX-License-Identifier: GPL-3.0-or-later
// The read-only statistics dialogs: general statistics, remaining fixtures
// and the qualification overview with the leader drawn large.
#include <gtest/gtest.h>

#include <QApplication>
#include <array>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/season/EnterResults.h"
#include "gui/season/NewSeason.h"
#include "gui/stats/GeneralStatisticsDialog.h"
#include "gui/stats/QualificationDialog.h"
#include "gui/stats/RemainingFixturesDialog.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

// Shows the dialog and waits until its window is active, because QApplication::focusWidget()
// returns null while no window of the program is active, and the key tests send their keys there.
// The ASSERT leaves only this helper: the calling test goes on after a failure.
void Activate(QDialog& dialog) {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

// The pointer from control<QLabel>() is used unchecked, so id has to belong to a QLabel of this
// dialog; Marked() needs a radio button in the same way.
QString Text(const RzkDialog& dialog, int id) { return dialog.control<QLabel>(id)->text(); }
bool Marked(const RzkDialog& dialog, int id) { return dialog.control<QRadioButton>(id)->isChecked(); }

// Four teams; T01 beat T02 3:1 at home on day 1, T03-T04 planned without result.
Document FourTeams() {
    // The teams are named T01 to T04 and addressed by number, so {1, 2} below means T01 at home to
    // T02.
    Document doc = test::NewSeason(4);
    test::PutPairings(doc, 1, {{1, 2}, {3, 4}});
    // The scores are listed in pairing order, and the pair of empty strings leaves T03-T04
    // unplayed. EXPECT is used because ASSERT can't stand in a function that returns a value.
    EXPECT_TRUE(EnterResults(doc, {1, {{"3", "1"}, {"", ""}}}, Date{2, 8, 2026}).ok());
    // Entering the result counts as a change; clearing the flag lets a test see whether a dialog
    // makes one of its own.
    doc.modified = false;
    return doc;
}

TEST(GeneralStatisticsDialog, ShowsTheFiguresAndClosesByKey) {
    Document doc = test::NewSeason(18);
    test::ScriptedServices scripted;
    GeneralStatisticsDialog dialog(doc, scripted.services);
    Activate(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Allgemeine Statistik und Informationen zur Liga");
    EXPECT_EQ(Text(dialog, 11), "-----------");
    EXPECT_EQ(Text(dialog, 19), "--------------------");
    EXPECT_EQ(Text(dialog, 43), "0");
    // 306 is 18 × 17: each of the 18 teams is at home to the 17 others once.
    EXPECT_EQ(Text(dialog, 44), "306");
    EXPECT_EQ(Text(dialog, 45), " 0.00");
    // Comparing the four marks as one vector shows the whole pattern on failure. Buttons 32 and 33
    // are checked at the same time, so the four can't form one exclusive group.
    EXPECT_EQ(
        (std::vector<bool>{Marked(dialog, 31), Marked(dialog, 32), Marked(dialog, 33), Marked(dialog, 34)}),
        (std::vector<bool>{false, true, true, false}));
    // Indicators only: a click changes nothing.
    QTest::mouseClick(dialog.control<QRadioButton>(31), Qt::LeftButton);
    EXPECT_FALSE(Marked(dialog, 31));

    dialog.control<QPushButton>(kHelpButton)->click();
    EXPECT_EQ(scripted.help.topics, std::vector<int>{167});
    // click() on the help button doesn't move the focus, so Return goes to the widget that had it
    // before and has to close the dialog from there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(doc.modified);
}

TEST(GeneralStatisticsDialog, AfterAPlayedGame) {
    Document doc = FourTeams();
    test::ScriptedServices scripted;
    GeneralStatisticsDialog dialog(doc, scripted.services);
    // The only result is 3:1, so 3 + 1 = 4 goals.
    EXPECT_EQ(Text(dialog, 11), "4");
    // Four teams play 4 × 3 = 12 games, and one of them is played: 1 / 12 = 8.33 percent. The
    // leading space pads the figure to five characters, as in " 0.00" for the empty season.
    EXPECT_EQ(Text(dialog, 12), " 8.33");
    // With a single game played, that game holds the record: label 15 names its home team and
    // label 18 its guest goals.
    EXPECT_EQ(Text(dialog, 15), "T01");
    EXPECT_EQ(Text(dialog, 18), "1");
    EXPECT_EQ(Text(dialog, 39), "0");
    // Button 31 is unmarked for the season without results and marked here, while 33 is marked in
    // both.
    EXPECT_TRUE(Marked(dialog, 31));
    EXPECT_TRUE(Marked(dialog, 33));
}

// The top-scoring game reads "home – guest 3:1" on one line, the names whole
// and apart, however long they are.
TEST(GeneralStatisticsDialog, TheRecordGamesReadAsHomeDashGuestAndScore) {
    Document doc = test::NewSeason({"FC Schalke 04", "Hannover 96", "T3", "T4"});
    test::PutPairings(doc, 1, {{1, 2}});
    ASSERT_TRUE(EnterResults(doc, {1, {{"4", "3"}}}, Date{2, 8, 2026}).ok());
    // Days count from 1 and the pairings of a day from 0. The attendance is set directly, since
    // the call above passes goals only.
    doc.season->day(1)[0].spectators = 61000;
    test::ScriptedServices scripted;
    GeneralStatisticsDialog dialog(doc, scripted.services);
    Activate(dialog);
    // Each row holds the label ids of one record game: home, guest, home goals, guest goals. The
    // second game has no score labels, which the two zeros mark. As only one game is played, both
    // rows must name the same teams.
    for (const auto [home, guest, homeGoals, guestGoals] :
         {std::array{15, 16, 17, 18}, std::array{22, 23, 0, 0}}) {
        QLabel* h = dialog.control<QLabel>(home);
        QLabel* g = dialog.control<QLabel>(guest);
        EXPECT_EQ(h->text(), "FC Schalke 04");
        EXPECT_EQ(g->text(), "Hannover 96");
        // Label positions are relative to their parent widget; mapTo() brings both into the
        // dialog's coordinates so that they can be compared.
        const QRect hr(h->mapTo(&dialog, QPoint()), h->size());
        const QRect gr(g->mapTo(&dialog, QPoint()), g->size());
        // A label narrower than the drawn width of its text would cut the name off.
        EXPECT_GE(hr.width(), h->fontMetrics().horizontalAdvance(h->text()));
        EXPECT_GE(gr.width(), g->fontMetrics().horizontalAdvance(g->text()));
        // The gap between the names has to exceed half the width of " – " in the label's font, so
        // the check follows the font size instead of a fixed pixel count.
        EXPECT_GT(gr.left(), hr.right() + h->fontMetrics().horizontalAdvance(QStringLiteral(" – ")) / 2);
        // Equal vertical centres mean one line, even if the labels differ in height.
        EXPECT_EQ(hr.center().y(), gr.center().y());
        if (!homeGoals) continue;
        QLabel* score = dialog.control<QLabel>(homeGoals);
        EXPECT_EQ(score->text(), "4");
        EXPECT_EQ(dialog.control<QLabel>(guestGoals)->text(), "3");
        // The score has to start to the right of the guest's name, not merely exist.
        EXPECT_GT(score->mapTo(&dialog, QPoint()).x(), gr.right());
        EXPECT_EQ(QRect(score->mapTo(&dialog, QPoint()), score->size()).center().y(), gr.center().y());
    }
}

TEST(RemainingFixturesDialog, ChoosingTeamsByKeyFillsBothHalves) {
    Document doc = FourTeams();
    test::ScriptedServices scripted;
    RemainingFixturesDialog dialog(doc, scripted.services);
    Activate(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Restliche Begegnungen zweier Mannschaften");
    auto* first = dialog.control<QComboBox>(11);
    auto* second = dialog.control<QComboBox>(17);
    auto* firstGames = dialog.control<QListWidget>(16);
    auto* secondGames = dialog.control<QListWidget>(22);
    ASSERT_EQ(QApplication::focusWidget(), first);
    EXPECT_EQ(first->count(), 4);
    EXPECT_EQ(first->itemText(0), "T01");
    EXPECT_EQ(Text(dialog, 12), "");
    EXPECT_EQ(firstGames->count(), 0);

    // The box selects by incremental search: the typed letters build up "T", "T0", "T01", and the
    // selection follows.
    QTest::keyClicks(first, QStringLiteral("T01"));
    EXPECT_EQ(first->currentText(), "T01");
    // The 3:1 win gives T01 2:0 points and 3:1 goals.
    EXPECT_EQ((QStringList{Text(dialog, 12), Text(dialog, 13), Text(dialog, 14), Text(dialog, 15)}),
              (QStringList{"2", "0", "3", "1"}));
    QStringList games;
    for (int i = 0; i < firstGames->count(); ++i) games << firstGames->item(i)->text();
    // Three opponents, home and away, make six games. The home game against T02 is played, so five
    // remain and T02 appears only as "(A)".
    EXPECT_EQ(games, (QStringList{"T03 (H)", "T03 (A)", "T04 (H)", "T04 (A)", "T02 (A)"}));
    EXPECT_TRUE(firstGames->isEnabled());

    // One tab stop lies between the two team boxes, hence two Tabs.
    QTest::keyClick(first, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), second);
    QTest::keyClicks(second, QStringLiteral("T02"));
    EXPECT_EQ(Text(dialog, 18), "0");
    EXPECT_EQ(Text(dialog, 21), "3");
    // T02 also has 6 - 1 = 5 games left; the one missing is its away game at T01, which the next
    // check confirms.
    EXPECT_EQ(secondGames->count(), 5);
    EXPECT_TRUE(secondGames->findItems(QStringLiteral("T01 (A)"), Qt::MatchExactly).isEmpty());

    // Another team replaces the half completely; the same team twice shows the same.
    QTest::keyClick(second, Qt::Key_Up);
    EXPECT_EQ(second->currentText(), "T01");
    EXPECT_EQ(Text(dialog, 18), Text(dialog, 12));
    EXPECT_EQ(secondGames->count(), firstGames->count());
    QTest::keyClick(second, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// leaderTitle 0 gives the champion mode and 1 the promotion mode. Two UEFA places starting at
// place 2 cover places 2 and 3, which leaves place 4 of the four teams for the one relegated.
Document Qualifying(int leaderTitle) {
    Document doc = FourTeams();
    TableHeader& h = doc.season->header;
    h.leaderTitle = static_cast<std::uint8_t>(leaderTitle);
    h.uefaCount = 2;
    h.uefaFirstPlace = 2;
    h.promoted = 1;
    h.relegated = 1;
    return doc;
}

// Renders the button into an image, so two states can be compared pixel by pixel; it also works
// for a dialog that was never shown.
QImage Leader(const QualificationDialog& dialog) { return dialog.control<QPushButton>(94)->grab().toImage(); }

TEST(QualificationDialog, ChampionModeDrawsTheLeader) {
    Document doc = Qualifying(0);
    test::ScriptedServices scripted;
    // The font list is passed in, so the choice of face doesn't depend on the fonts of the machine
    // running the test.
    const FontList withoutDecorativeFace(QStringList{QStringLiteral("DejaVu Sans")});
    QualificationDialog dialog(doc, scripted.services, withoutDecorativeFace);
    Activate(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Qualifikationen und Absteiger");
    // The expected names come from the computed table order: order[0] leads, order[1] and order[2]
    // take the UEFA places, order[3] goes down.
    const std::vector<std::string> order = test::Order(doc);
    EXPECT_EQ(Text(dialog, 20), "Deutscher Meister");
    EXPECT_EQ(Text(dialog, 11), "UEFA-Cup-Qualifikanten");
    EXPECT_EQ(Text(dialog, 12), QString::fromStdString(order[1]));
    EXPECT_EQ(Text(dialog, 13), QString::fromStdString(order[2]));
    // Only two UEFA places are set, so the third line shows dashes.
    EXPECT_EQ(Text(dialog, 14), "--------------------");
    EXPECT_EQ(Text(dialog, 26), "Absteiger");
    EXPECT_EQ(Text(dialog, 27), QString::fromStdString(order[3]));
    EXPECT_EQ(Text(dialog, 28), "--------------------");
    EXPECT_TRUE(Marked(dialog, 24));
    EXPECT_FALSE(Marked(dialog, 25));
    EXPECT_EQ(dialog.leaderFont().family(), "Times New Roman");  // the decorative face is missing
    EXPECT_EQ(dialog.leaderFont().pixelSize(), 60);
    EXPECT_TRUE(scripted.messages.shown.empty());

    // The name is drawn: the button differs from itself showing nothing.
    auto* leader = dialog.findChild<LeaderButton*>(QStringLiteral("c94"));
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(leader->leader(), QString::fromStdString(order[0]));
    // This picture has to be taken before the name is cleared, as both come from the same button.
    const QImage drawn = Leader(dialog);
    leader->setLeader(QString());
    EXPECT_NE(drawn, Leader(dialog));

    // Promotion mode and a season without teams draw nothing.
    Document promoted = Qualifying(1);
    QualificationDialog plain(promoted, scripted.services, withoutDecorativeFace);
    Document empty = test::NewSeason(std::vector<std::string>{});
    QualificationDialog noTeams(empty, scripted.services, withoutDecorativeFace);
    EXPECT_EQ(plain.findChild<LeaderButton*>(QStringLiteral("c94"))->leader(), "");
    EXPECT_EQ(noTeams.findChild<LeaderButton*>(QStringLiteral("c94"))->leader(), "");
    // Neither dialog is shown, so focus or activation can't make the two empty buttons look
    // different.
    EXPECT_EQ(Leader(noTeams), Leader(plain));

    // The two later dialogs were never shown, so the focus is still in the first one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(QualificationDialog, PromotionModeAndTheDecorativeFace) {
    Document doc = Qualifying(1);
    test::ScriptedServices scripted;
    const FontList fonts(
        QStringList{QStringLiteral("Times New Roman"), QStringLiteral("ZurichCalligraphic")});
    QualificationDialog dialog(doc, scripted.services, fonts);
    EXPECT_EQ(Text(dialog, 20), "");
    EXPECT_EQ(Text(dialog, 11), "Aufsteiger");
    // Place 1 is the one promotion place here, and the line after it is filled with dashes.
    EXPECT_EQ(Text(dialog, 12), "T01");
    EXPECT_EQ(Text(dialog, 13), "--------------------");
    // Both faces are in the list, and the decorative one is preferred although it comes second.
    EXPECT_EQ(dialog.leaderFont().family(), "ZurichCalligraphic");
}

}  // namespace
}  // namespace rzk
