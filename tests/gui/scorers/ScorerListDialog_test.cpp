// SPDX-License-Identifier: GPL-3.0-or-later
// The season and match-day rankings: ten of twenty ranks at a time, the
// scroll bar only when more than ten are ranked, another day from rank 1.
#include "gui/scorers/ScorerListDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "core/scorers/ScorersFixture.h"
#include "gui/season/NewSeason.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

using test::Guest;
using test::Home;

// Runs the season and the match-day ranking through one fixture, whose template parameter is the
// dialog class. The fixture takes over a prepared Document, opens the dialog on it and waits for
// the window to become active, so that keys reach the focused control. Ten screen rows show a
// window onto twenty slots: row r has its rank in label 51 + r and its goals, player and team from
// label 11 + 3 * r on. Tests read the rows, scroll or choose another day, and read them again.
template <class D>
struct RankingFixture {
    Document doc;
    test::ScriptedServices scripted;
    // Declared after the document and the services, so it is destroyed before them.
    std::unique_ptr<D> dialog;

    explicit RankingFixture(Document season) : doc(std::move(season)) {
        // Gets the member doc, not the parameter that has been moved from; checks on
        // f.doc.modified therefore see the dialog's own document.
        dialog = std::make_unique<D>(doc, scripted.services);
        dialog->show();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    // The word template is needed because the dialog's type depends on D; without it the < would
    // be read as less-than.
    QScrollBar* bar() { return dialog->template control<QScrollBar>(8); }
    QString text(int id) { return dialog->template control<QLabel>(id)->text(); }
    // Screen row r (0..9): rank, goals, player, team.
    QStringList row(int r) { return {text(51 + r), text(11 + 3 * r), text(12 + 3 * r), text(13 + 3 * r)}; }
    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
};

// 25 players with 1..25 goals, spread over teams 1..5.
Document TwentyFiveScorers() {
    Document doc = test::NewSeason(6);
    // Player p joins team 1 + p % 5, so S25 is in T01, S24 in T05 and S16 in T02; the goals are
    // all different, which makes the order certain.
    for (int p = 1; p <= 25; ++p)
        test::AddPlayers(*doc.season, 1 + p % 5, {{std::string("S").append(std::to_string(p)), p}});
    return doc;
}

// Six players with 7 goals all stand first, the next one seventh, also
// after scrolling by key.
TEST(SeasonScorerListDialog, EqualGoalsShareARank) {
    Document doc = test::NewSeason(4);
    for (int p = 1; p <= 6; ++p) test::AddPlayers(*doc.season, 1 + p % 4, {{"A" + std::to_string(p), 7}});
    // B1 to B6 have 6 down to 1 goals. With the six A players that makes twelve ranked, enough for
    // the scroll bar to work.
    for (int p = 1; p <= 6; ++p) test::AddPlayers(*doc.season, 1 + p % 4, {{"B" + std::to_string(p), 7 - p}});
    RankingFixture<SeasonScorerListDialog> f(std::move(doc));
    QStringList ranks;
    for (int r = 0; r < 10; ++r) ranks << f.text(51 + r);
    EXPECT_EQ(ranks, QStringList({"1.", "1.", "1.", "1.", "1.", "1.", "7.", "8.", "9.", "10."}));
    f.key(Qt::Key_Down);
    f.key(Qt::Key_Down);
    ranks.clear();
    for (int r = 0; r < 10; ++r) ranks << f.text(51 + r);
    // Slots 3 to 12 are in view. Ranks come from the whole list, so the four A players left still
    // stand first and B1 stays seventh.
    EXPECT_EQ(ranks, QStringList({"1.", "1.", "1.", "1.", "7.", "8.", "9.", "10.", "11.", "12."}));
}

TEST(SeasonScorerListDialog, EmptySeasonShowsRankLabelsOnly) {
    RankingFixture<SeasonScorerListDialog> f(test::NewSeason(4));
    EXPECT_EQ(f.dialog->windowTitle(), "Torschützenliste der Saison");
    EXPECT_EQ(f.text(9), "Liga");
    // A slot without a player still shows its own position as rank.
    EXPECT_EQ(f.row(0), QStringList({"1.", "", "", ""}));
    EXPECT_EQ(f.row(9), QStringList({"10.", "", "", ""}));
    EXPECT_FALSE(f.bar()->isEnabled());
    EXPECT_EQ(f.dialog->template control<QPushButton>(kCancelButton), nullptr);
    f.dialog->template control<QPushButton>(kHelpButton)->click();
    EXPECT_EQ(f.scripted.help.topics, std::vector<int>{162});
}

TEST(SeasonScorerListDialog, KeysScrollTheTwentyBestAndEnterCloses) {
    RankingFixture<SeasonScorerListDialog> f(TwentyFiveScorers());
    EXPECT_EQ(f.row(0), QStringList({"1.", "25", "S25", "T01"}));
    EXPECT_EQ(f.row(9), QStringList({"10.", "16", "S16", "T02"}));
    ASSERT_TRUE(f.bar()->isEnabled());
    ASSERT_EQ(QApplication::focusWidget(), f.bar());
    f.key(Qt::Key_Down);
    EXPECT_EQ(f.row(0), QStringList({"2.", "24", "S24", "T05"}));
    f.key(Qt::Key_PageDown);
    // From slot 2 a full page would lead to 12, but the last window starts at 11. The players with
    // 1 to 5 goals lie beyond the twenty slots.
    EXPECT_EQ(f.row(0), QStringList({"11.", "15", "S15", "T01"}));
    EXPECT_EQ(f.row(9), QStringList({"20.", "6", "S6", "T02"}));
    f.key(Qt::Key_Home);
    EXPECT_EQ(f.row(0)[0], "1.");

    f.key(Qt::Key_Return);
    EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(f.doc.modified);
}

// Day 3: two scorers; day 5: thirteen, T01's player with three goals.
Document TwoDays() {
    Document doc = test::NewSeason(26);
    LeagueTable& t = *doc.season;
    for (int team = 1; team <= 26; ++team)
        test::AddPlayers(t, team, {{std::string("N").append(std::to_string(team)), 0}});
    test::PutMatch(t, 3, 1, 2, {{Home, 1}, {Guest, 1}, {Guest, 1}});
    // The home teams are 2, 4, up to 24, giving twelve scorers with one goal each.
    for (int j = 0; j < 12; ++j) test::PutMatch(t, 5, 2 * j + 2, 2 * j + 3, {{Home, 1}});
    // The own goal of N26 must not count, or the day would have fourteen scorers instead of
    // thirteen.
    test::PutMatch(t, 5, 1, 26, {{Home, 1}, {Home, 1}, {Home, 1}, {Guest, 1, true}});
    return doc;
}

TEST(DayScorerListDialog, ChosenByKeyboardAndBackToRankOneOnAnotherDay) {
    RankingFixture<DayScorerListDialog> f(TwoDays());
    auto* days = f.dialog->template control<QComboBox>(10);
    EXPECT_EQ(f.dialog->windowTitle(), "Torschützenliste eines Spieltages");
    // Days without a match are not offered.
    ASSERT_EQ(days->count(), 2);
    EXPECT_EQ(days->itemText(0), "3");
    EXPECT_EQ(days->itemText(1), "5");
    EXPECT_EQ(days->currentIndex(), -1);
    EXPECT_EQ(f.row(0), QStringList({"1.", "", "", ""}));
    EXPECT_FALSE(f.bar()->isEnabled());
    ASSERT_EQ(QApplication::focusWidget(), days);

    QTest::keyClicks(days, "5");
    ASSERT_EQ(days->currentText(), "5");
    EXPECT_EQ(f.row(0), QStringList({"1.", "3", "N1", "T01"}));
    EXPECT_EQ(f.row(1), QStringList({"2.", "1", "N24", "T24"}));  // the last met of equal counts first
    ASSERT_TRUE(f.bar()->isEnabled());
    f.key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f.bar());
    f.key(Qt::Key_End);
    // N1 fills slot 1 and the others follow from N24 downwards in steps of two, so slot 11 is N6
    // and slot 13 is N2. Slot 14 is empty and shows its position again.
    EXPECT_EQ(f.row(0), QStringList({"2.", "1", "N6", "T06"}));  // every one goal shares rank 2
    EXPECT_EQ(f.row(2), QStringList({"2.", "1", "N2", "T02"}));
    EXPECT_EQ(f.row(3), QStringList({"14.", "", "", ""}));

    days->setFocus();
    f.key(Qt::Key_Up);
    ASSERT_EQ(days->currentText(), "3");
    // The bar stood at its end for day 5; left there, the two scorers of day 3 would be out of
    // view.
    EXPECT_EQ(f.bar()->value(), f.bar()->minimum());
    EXPECT_FALSE(f.bar()->isEnabled());
    EXPECT_EQ(f.row(0), QStringList({"1.", "2", "N2", "T02"}));
    EXPECT_EQ(f.row(1), QStringList({"2.", "1", "N1", "T01"}));
    EXPECT_EQ(f.row(2), QStringList({"3.", "", "", ""}));
    EXPECT_FALSE(f.doc.modified);
}

}  // namespace
}  // namespace rzk
