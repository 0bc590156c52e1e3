// SPDX-License-Identifier: GPL-3.0-or-later
// The match report: a whole match typed by keys alone within 150 keys and
// stored as the single dialogs store it, with or without a result stored
// before; a fault shows its page and field; Escape asks before losing work.
#include "gui/report/MatchReportDialog.h"

#include <gtest/gtest.h>

#include <iostream>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "core/data/Lookups.h"
#include "core/data/Texts.h"
#include "core/teams/TeamsFixture.h"
#include "gui/season/NewSeason.h"
#include "gui/season/Typing.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

// "Eintracht" - "Borussia" on day 1, ended 3:1 unless not played yet;
// squads "E1".."E16" and "B1".."B16" wearing 1..16.
Document Season(bool played) {
    Document doc = test::NewSeason({"Eintracht", "Borussia", "Dynamo", "Union"});
    test::PutSquad(doc, 1, "E", 16);
    test::PutSquad(doc, 2, "B", 16);
    test::PutPairings(doc, 1, {{1, 2}});
    if (played) {
        doc.season->day(1)[0].homeGoals = 3;
        doc.season->day(1)[0].guestGoals = 1;
    }
    return doc;
}

// The report of day 1's pairing, shown as the active window.
struct ReportFixture {
    Document doc;
    test::ScriptedServices env;
    MatchReportDialog dialog;
    explicit ReportFixture(bool played = true)
        : doc(Season(played)), dialog(doc, env.services, PairingRef{1, 0}) {
        test::ShowActive(&dialog);
    }
};

// Counts every key as the user presses it; a modifier chord is one key.
struct Keys {
    int count = 0;
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        test::Press(key, mods);
        ++count;
    }
    void type(const QString& text) {
        test::Type(text);
        count += static_cast<int>(text.size());
    }
    void entry(const QString& text) {  // typed, then Return
        type(text);
        press(Qt::Key_Return);
    }
};

// Without a stored result the report opens on "&Ergebnis"; Return in its
// empty field leaves the result to the goals.
TEST(MatchReportDialog, AWholeMatchByKeysAloneIsStoredInAtMost150Keys) {
    for (const bool played : {true, false}) {
        SCOPED_TRACE(played ? "result stored before" : "no result stored");
        ReportFixture f(played);
        Document& doc = f.doc;
        test::ScriptedServices& env = f.env;
        MatchReportDialog& dialog = f.dialog;
        Keys keys;
        EXPECT_EQ(QApplication::focusWidget(), dialog.control<QWidget>(played ? 11 : 601));
        if (!played) keys.press(Qt::Key_Return);

        // Line-ups by shirt number; each number field takes the squad's number.
        for (int i = 1; i <= 22; ++i) keys.entry(QString::number(i <= 11 ? i : i - 11));
        ASSERT_EQ(dialog.pages()->currentIndex(), 1);
        // Three on each bench; Return in the empty fourth slot moves on.
        for (const char* n : {"12", "13", "14", "", "12", "13", "14", ""}) keys.entry(QString::fromLatin1(n));
        ASSERT_EQ(dialog.pages()->currentIndex(), 2);
        // Two substitutions a side: off from the line-up, on from the bench.
        for (const char* n : {"9", "12", "10", "13", "7", "12", "8", "13"})
            keys.entry(QString::fromLatin1(n));
        ASSERT_EQ(dialog.pages()->currentIndex(), 3);
        keys.entry(QStringLiteral("5g"));    // E5 yellow
        keys.entry(QStringLiteral("13gr"));  // B13, brought on, yellow-red
        ASSERT_EQ(dialog.pages()->currentIndex(), 4);
        // Goals: minute, scorer; the score fills itself in.
        keys.entry(QStringLiteral("12"));
        keys.entry(QStringLiteral("9"));
        keys.entry(QStringLiteral("40"));
        keys.entry(QStringLiteral("g10"));  // the guest's number 10
        keys.entry(QStringLiteral("55"));
        keys.entry(QStringLiteral("13"));  // E13, brought on
        keys.entry(QStringLiteral("77"));
        keys.type(QStringLiteral("g4"));
        keys.press(Qt::Key_Tab);
        keys.press(Qt::Key_Space);  // B4 into his own goal
        keys.press(Qt::Key_Return);
        EXPECT_EQ(dialog.control<QLineEdit>(463)->text(), "3");
        EXPECT_EQ(dialog.control<QLineEdit>(483)->text(), "1");
        keys.press(Qt::Key_Return);  // the empty fifth goal: on to the spectators
        ASSERT_EQ(dialog.pages()->currentIndex(), 5);
        keys.entry(QStringLiteral("31500"));  // Return in the last entry confirms

        ASSERT_TRUE(env.messages.shown.empty()) << env.messages.lastText();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        std::cout << "match report keys: " << keys.count << "\n";
        EXPECT_LE(keys.count, 150);

        const MatchEntry& m = doc.season->day(1)[0];
        for (std::size_t i = 0; i < kLineupSlots; ++i) {
            EXPECT_EQ(m.homeSide.lineup[i], static_cast<int>(i) + 1);
            EXPECT_EQ(m.guestSide.shirts[i], static_cast<int>(i) + 1);
        }
        EXPECT_EQ(m.homeSide.bench, (std::array<std::int16_t, kBenchSlots>{12, 13, 14}));
        EXPECT_EQ(m.guestSide.benchShirts,
                  (std::array<std::int16_t, kBenchSlots>{12, 13, 14, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
        EXPECT_EQ(m.homeSide.playersOff, (std::array<std::int16_t, kSubstitutions>{9, 10}));
        EXPECT_EQ(m.guestSide.playersOn, (std::array<std::int16_t, kSubstitutions>{12, 13}));
        EXPECT_EQ(m.homeSide.cautions[4], 1);
        EXPECT_EQ(m.guestSide.cautions[12], 3);
        EXPECT_EQ(m.runningHome[3], 3);
        EXPECT_EQ(m.runningGuest[1], 1);
        EXPECT_EQ(m.scorer[1], 10);
        EXPECT_EQ(m.scorer[2], 13);
        EXPECT_EQ(m.scorer[3], 4);
        EXPECT_EQ(m.ownGoal[3], 1);
        EXPECT_EQ(m.minute[3], 77);
        EXPECT_EQ(m.spectators, 31500);
        EXPECT_EQ(PlayerByName(doc.season->squad(1), "E13")->seasonGoals, 1);
        EXPECT_EQ(m.homeGoals, 3);
        EXPECT_EQ(m.guestGoals, 1);
        EXPECT_EQ(doc.season->header.changed, "16.12.2026");
        EXPECT_TRUE(doc.modified);
    }
}

TEST(MatchReportDialog, NamesWorkLikeNumbersAndPagesAnswerCtrlTabAndAltLetters) {
    ReportFixture f;
    MatchReportDialog& dialog = f.dialog;
    Keys keys;
    keys.entry(QStringLiteral("e1"));  // the start of a name: the first that fits
    EXPECT_EQ(dialog.control<QLineEdit>(11)->text(), "E1");
    EXPECT_EQ(dialog.control<QLineEdit>(31)->text(), "1");
    EXPECT_EQ(QApplication::focusWidget(), dialog.control<QWidget>(12));
    keys.entry(QStringLiteral("E16"));  // an exact name wins over a longer one
    EXPECT_EQ(dialog.control<QLineEdit>(12)->text(), "E16");
    // Return in a number field goes on as from its player, never to "&Ok".
    keys.press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.control<QWidget>(33));
    keys.press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog.control<QWidget>(14));
    EXPECT_TRUE(dialog.isVisible());

    keys.press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(dialog.pages()->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), dialog.control<QWidget>(111));
    keys.press(Qt::Key_Z, Qt::AltModifier);
    EXPECT_EQ(dialog.pages()->currentIndex(), 5);
    EXPECT_EQ(QApplication::focusWidget(), dialog.control<QWidget>(501));
    keys.press(Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(dialog.pages()->currentIndex(), 0);
}

TEST(MatchReportDialog, AFaultShowsItsPageAndFieldAndWritesNothing) {
    ReportFixture f;
    Document& doc = f.doc;
    test::ScriptedServices& env = f.env;
    MatchReportDialog& dialog = f.dialog;
    for (int i = 0; i < 11; ++i) {
        dialog.control<QLineEdit>(11 + i)->setText(QStringLiteral("E%1").arg(i + 1));
        dialog.control<QLineEdit>(31 + i)->setText(QString::number(i + 1));
        dialog.control<QLineEdit>(51 + i)->setText(QStringLiteral("B%1").arg(i + 1));
        dialog.control<QLineEdit>(71 + i)->setText(QString::number(i + 1));
    }
    dialog.control<QLineEdit>(131)->setText(QStringLiteral("Niemand"));  // in no squad
    dialog.control<QLineEdit>(302)->setText(QStringLiteral("x"));        // a later fault waits its turn
    test::PressMnemonic(dialog.control<QPushButton>(kOkButton), Qt::Key_O);
    EXPECT_EQ(env.messages.texts(),
              std::vector<std::string>{std::string(kCheckEntriesText) +
                                       "\n\nSeite „Auswechselspieler“, Gastteam, Platz 1"});
    EXPECT_EQ(dialog.pages()->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), dialog.control<QWidget>(131));

    dialog.control<QLineEdit>(131)->clear();
    test::PressMnemonic(dialog.control<QPushButton>(kOkButton), Qt::Key_O);
    EXPECT_EQ(env.messages.lastText(), std::string(kCheckCardsText) + "\n\nSeite „Karten“, Gastteam");
    EXPECT_EQ(dialog.pages()->currentIndex(), 3);
    EXPECT_EQ(QApplication::focusWidget(), dialog.control<QWidget>(302));
    EXPECT_EQ(doc.season->day(1)[0].homeSide.lineup[0], 0);
    EXPECT_FALSE(doc.modified);
    EXPECT_TRUE(dialog.isVisible());
}

// Spectators alone need no line-ups; a typed result shows in the header
// and is stored with them as one change.
TEST(MatchReportDialog, SpectatorsAndResultAloneAreStoredWithoutLineUps) {
    ReportFixture f(false);
    Keys keys;
    EXPECT_EQ(f.dialog.control<QLabel>(603)->text(), QStringLiteral("Ergebnis: –:–"));
    keys.entry(QStringLiteral("2"));
    keys.type(QStringLiteral("2"));
    EXPECT_EQ(f.dialog.control<QLabel>(603)->text(), QStringLiteral("Ergebnis: 2:2"));
    keys.press(Qt::Key_Z, Qt::AltModifier);
    keys.entry(QStringLiteral("900"));
    ASSERT_TRUE(f.env.messages.shown.empty()) << f.env.messages.lastText();
    EXPECT_EQ(f.dialog.result(), QDialog::Accepted);
    const MatchEntry& m = f.doc.season->day(1)[0];
    EXPECT_EQ(m.spectators, 900);
    EXPECT_EQ(m.homeGoals, 2);
    EXPECT_EQ(m.guestGoals, 2);
    EXPECT_EQ(m.homeSide.lineup[0], 0);
    EXPECT_LE(keys.count, 8);
}

// Escape closes an untouched report at once; after a change it asks first,
// and "Nein" keeps the report open with what was typed.
TEST(MatchReportDialog, EscapeAfterChangesAsksBeforeThrowingThemAway) {
    {
        ReportFixture f;
        test::Press(Qt::Key_Escape);
        EXPECT_TRUE(f.env.messages.shown.empty());
        EXPECT_EQ(f.dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(f.dialog.isVisible());
    }
    ReportFixture f;
    test::Type(QStringLiteral("5"));
    f.env.messages.answers = {Messages::Answer::No, Messages::Answer::Yes};
    test::Press(Qt::Key_Escape);
    EXPECT_EQ(f.env.messages.lastText(), "Spielbericht verwerfen?");
    EXPECT_TRUE(f.dialog.isVisible());
    EXPECT_EQ(f.dialog.control<QLineEdit>(11)->text(), "5");
    test::Press(Qt::Key_Escape);
    EXPECT_FALSE(f.dialog.isVisible());
    EXPECT_EQ(f.dialog.result(), QDialog::Rejected);
    EXPECT_EQ(f.doc.season->day(1)[0].homeSide.lineup[0], 0);
    EXPECT_FALSE(f.doc.modified);
}

}  // namespace
}  // namespace rzk
