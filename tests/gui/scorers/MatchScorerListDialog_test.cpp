// SPDX-License-Identifier: GPL-3.0-or-later
// The goals of one match: heading, five of twenty slots, each scorer in his
// own team's column, empty texts where nothing is stored.
#include "gui/scorers/MatchScorerListDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "core/scorers/ScorersFixture.h"
#include "gui/season/NewSeason.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

using test::Goal;
using test::Guest;
using test::Home;

struct MatchFixture {
    Document doc = test::NewSeason({"Köln", "Bonn", "Aachen", "Essen"});
    test::ScriptedServices scripted;
    std::unique_ptr<MatchScorerListDialog> dialog;

    MatchFixture() {
        LeagueTable& t = *doc.season;
        test::AddPlayers(t, 1, {{"Müller", 0}, {"Jung", 0}});
        test::AddPlayers(t, 3, {{"Alt", 0}});
        test::PutMatch(t, 4, 2, 3, {{Home, 0}});
        // Seventeen goals: Köln scores 1..16 (Jung the 16th without a minute),
        // then Aachen's Alt scores into his own net.
        std::vector<Goal> goals;
        for (int k = 1; k <= 15; ++k) goals.push_back({Home, 1, false, 5 * k});
        goals.push_back({Home, 2});
        goals.push_back({Home, 1, true, 90});
        test::PutMatch(t, 4, 1, 3, goals);
        t.day(4)[1].guestGoals = -1;
        dialog = std::make_unique<MatchScorerListDialog>(doc, scripted.services, PairingRef{4, 1});
        dialog->show();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    QString text(int id) { return dialog->control<QLabel>(id)->text(); }
    // Screen row r (0..4): number, scores, home scorer, guest scorer, minute.
    QStringList row(int r) {
        QStringList texts{text(51 + r)};
        for (int c = 0; c < 5; ++c) texts << text(11 + 5 * r + c);
        return texts;
    }
    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
};

TEST(MatchScorerListDialog, ShowsThePairingAndScrollsByKeyboard) {
    MatchFixture f;
    EXPECT_EQ(f.dialog->windowTitle(), "Torschützen eines Spieles anzeigen");
    EXPECT_EQ(QStringList({f.text(36), f.text(37), f.text(38), f.text(39), f.text(40)}),
              QStringList({"4", "Köln", "Aachen", "17", "0"}));
    EXPECT_EQ(f.row(0), QStringList({"1.", "1", "0", "Müller", "", "5"}));
    EXPECT_EQ(f.row(4), QStringList({"5.", "5", "0", "Müller", "", "25"}));

    auto* bar = f.dialog->control<QScrollBar>(8);
    ASSERT_EQ(QApplication::focusWidget(), bar);
    f.key(Qt::Key_End);
    EXPECT_EQ(f.row(0), QStringList({"16.", "16", "0", "Jung", "", ""}));
    EXPECT_EQ(f.row(1), QStringList({"17.", "17", "0", "", "Alt (ET)", "90"}));  // an own goal, marked
    EXPECT_EQ(f.row(2), QStringList({"18.", "", "", "", "", ""}));
    EXPECT_EQ(f.row(4)[0], "20.");
    f.key(Qt::Key_PageUp);
    EXPECT_EQ(f.row(0), QStringList({"11.", "11", "0", "Müller", "", "55"}));
    f.key(Qt::Key_Up);
    EXPECT_EQ(f.row(0)[0], "10.");

    f.dialog->control<QPushButton>(kHelpButton)->click();
    EXPECT_EQ(f.scripted.help.topics, std::vector<int>{162});
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(f.doc.modified);
}

}  // namespace
}  // namespace rzk
