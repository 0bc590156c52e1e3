// SPDX-License-Identifier: GPL-3.0-or-later
// Planning a match day: the day choice, placing and returning teams by mouse
// and by key, the existing-pairing check (also against the first page not yet
// stored), the checks of OK and "&Weiter...", and what OK stores.
#include "gui/season/MatchDayPlanDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

#include "gui/widgets/ScriptedServices.h"
#include "gui/season/NewSeason.h"
#include "core/data/Lookups.h"
#include "core/season/KickoffTimes.h"
#include "core/season/NewTable.h"
#include "gui/widgets/QtText.h"
#include "Typing.h"

namespace rzk {
namespace {

using test::NewSeason;
using test::Press;
using test::PutPairings;

struct PlanFixture {
    Document doc;
    test::ScriptedServices scripted;
    std::unique_ptr<MatchDayPlanDialog> dialog;

    explicit PlanFixture(Document d) : doc(std::move(d)) {
        dialog = std::make_unique<MatchDayPlanDialog>(doc, scripted.services, nullptr);
        test::ShowActive(dialog.get());
    }
    QComboBox* day() const { return dialog->control<QComboBox>(10); }
    QListWidget* choice() const { return dialog->control<QListWidget>(9); }
    QPushButton* button(int id) const { return dialog->control<QPushButton>(id); }
    QLineEdit* tip(int id) const { return dialog->control<QLineEdit>(id); }
    QStringList choiceNames() const {
        QStringList names;
        for (int k = 0; k < choice()->count(); ++k) names << choice()->item(k)->text();
        return names;
    }
    // Clicks the first list entry with that name.
    void choose(const QString& name) {
        const auto items = choice()->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << ss(name);
        choice()->scrollToItem(items.front());
        QTest::mouseClick(choice()->viewport(), Qt::LeftButton, {},
                          choice()->visualItemRect(items.front()).center());
    }
    QString cursor() const { return choice()->currentItem() ? choice()->currentItem()->text() : QString(); }
    void chooseAll(const QStringList& names) {
        for (const QString& n : names) choose(n);
    }
    void ok() { button(kOkButton)->click(); }
};

TEST(MatchDayPlanDialog, OffersUnplannedDaysAndSortedTeams) {
    Document doc = NewSeason({"Köln", "Bremen", "Aachen", "Dortmund"});
    PutPairings(doc, 1, {{1, 2}});
    PlanFixture f(std::move(doc));
    QStringList days;
    for (int k = 0; k < f.day()->count(); ++k) days << f.day()->itemText(k);
    EXPECT_EQ(days, QStringList({"2", "3", "4", "5", "6"}));  // 2 × (4 − 1) days, day 1 planned
    EXPECT_EQ(f.day()->currentText(), "2");
    EXPECT_TRUE(f.day()->isEditable());
    EXPECT_EQ(f.day()->lineEdit()->maxLength(), 2);
    EXPECT_EQ(f.choiceNames(), QStringList({"Aachen", "Bremen", "Dortmund", "Köln"}));
    EXPECT_FALSE(f.button(8)->isEnabled());
    for (int id = 31; id <= 50; ++id) EXPECT_EQ(f.tip(id)->maxLength(), 2);
    EXPECT_EQ(f.dialog->control<QLabel>(51)->text(), "1.");
    EXPECT_EQ(f.dialog->control<QLabel>(60)->text(), "10.");

    PlanFixture none(NewSeason(std::vector<std::string>{}));  // no teams: no day
    EXPECT_EQ(none.day()->count(), 0);
    EXPECT_EQ(none.day()->currentText(), "");
}

// A season with every day planned says so instead of offering an empty list.
TEST(MatchDayPlanDialog, AFullyPlannedSeasonSaysSo) {
    Document doc = NewSeason(4);
    for (int d = 1; d <= 6; ++d) PutPairings(doc, d, {{1, 2}, {3, 4}});
    PlanFixture f(std::move(doc));
    EXPECT_EQ(f.day()->count(), 0);
    auto* full = f.dialog->control<QLabel>(6);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->text(), "Alle 6 Spieltage der Saison sind schon geplant.");
    PlanFixture open(NewSeason(4));
    EXPECT_EQ(open.dialog->control<QLabel>(6), nullptr);
}

TEST(MatchDayPlanDialog, NineRowsWithTipsBecomeTheDay) {
    PlanFixture f(NewSeason(18));
    EXPECT_EQ(f.day()->count(), 34);
    f.day()->setEditText("7");
    for (int i = 1; i <= 18; ++i) f.choose(QStringLiteral("T%1").arg(i, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(f.dialog->slotTeam(11), "T01");
    EXPECT_EQ(f.dialog->slotTeam(12), "T02");
    EXPECT_EQ(f.dialog->slotTeam(28), "T18");
    EXPECT_TRUE(f.choiceNames().isEmpty());
    EXPECT_FALSE(f.day()->isEnabled());
    EXPECT_FALSE(f.button(8)->isEnabled());  // only with all twenty slots full
    QTest::keyClicks(f.tip(31), "2");
    QTest::keyClicks(f.tip(34), "123");  // typing stops at two characters
    EXPECT_EQ(f.tip(34)->text(), "12");

    f.ok();
    EXPECT_TRUE(f.scripted.messages.shown.empty()) << f.scripted.messages.lastText();
    EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
    const MatchDayList& day = f.doc.season->day(7);
    ASSERT_EQ(day.size(), 9u);
    EXPECT_EQ(day[0].homeTeam, 1);
    EXPECT_EQ(day[0].guestTeam, 2);
    EXPECT_EQ(day[8].homeTeam, 17);
    EXPECT_EQ(day[8].guestTeam, 18);
    EXPECT_EQ(day[0].homeTip, 2);
    EXPECT_EQ(day[0].guestTip, -1);
    EXPECT_EQ(day[1].homeTip, -1);
    EXPECT_EQ(day[1].guestTip, 12);
    EXPECT_EQ(day[0].homeGoals, -1);
    EXPECT_EQ(day[0].spectators, -1);
    EXPECT_TRUE(f.doc.modified);
    EXPECT_EQ(f.doc.season->header.changed, "16.12.2026");
    for (int command : {122, 123, 141, 164}) EXPECT_TRUE(f.doc.menu.isEnabled(command)) << command;
}

// The day's kick-off, typed after the day, goes to every pairing; one that
// is no date is refused at its field and nothing is planned.
TEST(MatchDayPlanDialog, EveryPairingTakesTheDaysKickoff) {
    PlanFixture f(NewSeason(4));
    f.chooseAll({"T01", "T02", "T03", "T04"});
    Press(Qt::Key_N, Qt::AltModifier);
    auto* kickoff = f.dialog->control<QLineEdit>(5);
    ASSERT_EQ(QApplication::focusWidget(), kickoff);
    test::Type(QStringLiteral("22.8.26 25:00"));
    f.ok();
    EXPECT_EQ(f.scripted.messages.texts(), std::vector<std::string>{kCheckKickoffText});
    EXPECT_EQ(QApplication::focusWidget(), kickoff);
    EXPECT_TRUE(f.doc.season->day(1).empty());
    kickoff->setText(QStringLiteral("22.8.26 15:30"));
    f.ok();
    EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
    ASSERT_EQ(f.doc.season->day(1).size(), 2u);
    for (const MatchEntry& m : f.doc.season->day(1)) EXPECT_EQ(KickoffInput(m.kickoff), "22.8.2026 15:30");
}

TEST(MatchDayPlanDialog, ExistingPairingIsRefusedWhenPlacingTheTeam) {
    Document doc = NewSeason({"A", "B", "C", "D"});
    PutPairings(doc, 3, {{1, 2}});
    PutPairings(doc, 5, {{3, 4}});
    PlanFixture f(std::move(doc));
    f.chooseAll({"A", "B"});
    ASSERT_EQ(f.scripted.messages.texts(),
              std::vector<std::string>{"Diese Begegnung gibt es schon am 3. Spieltag!"});
    EXPECT_EQ(f.scripted.messages.shown.back().notice.caption, "Hinweis");
    EXPECT_EQ(f.dialog->slotTeam(11), "A");
    EXPECT_EQ(f.dialog->slotTeam(12), "");
    EXPECT_TRUE(f.choiceNames().contains("B"));  // B stays in the selection

    // The reverse pairing is another one.
    f.dialog->control<QPushButton>(11)->click();
    f.chooseAll({"B", "A"});
    EXPECT_EQ(f.dialog->slotTeam(11), "B");
    EXPECT_EQ(f.dialog->slotTeam(12), "A");
    EXPECT_EQ(f.scripted.messages.shown.size(), 1u);
}

TEST(MatchDayPlanDialog, EmptiedSlotReturnsItsTeamAndFreesTheDayChoice) {
    PlanFixture f(NewSeason(4));
    f.chooseAll({"T01", "T02", "T03"});
    EXPECT_FALSE(f.day()->isEnabled());
    QTest::mouseClick(f.dialog->control<QPushButton>(12), Qt::LeftButton);
    EXPECT_EQ(f.dialog->slotTeam(12), "");
    EXPECT_EQ(f.choiceNames(), QStringList({"T02", "T04"}));
    // The next team goes into the first empty slot, the guest slot of row 1.
    f.choose("T04");
    EXPECT_EQ(f.dialog->slotTeam(12), "T04");
    EXPECT_EQ(f.dialog->slotTeam(13), "T03");

    for (int id : {11, 12, 13}) f.dialog->control<QPushButton>(id)->click();
    EXPECT_EQ(f.choiceNames(), QStringList({"T01", "T02", "T03", "T04"}));
    EXPECT_TRUE(f.day()->isEnabled());
    f.dialog->control<QPushButton>(14)->click();  // an empty slot: nothing happens
    EXPECT_EQ(f.choiceNames().size(), 4);
}

TEST(MatchDayPlanDialog, CursorKeysOnlyMoveSpaceAndReturnPlace) {
    PlanFixture f(NewSeason({"Aachen", "Bochum", "Bremen", "Dortmund", "Essen", "Köln"}));
    f.choice()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), f.choice());
    struct Move {
        Qt::Key key;
        const char* typed;
        QString cursor;
    };
    const Move moves[] = {
        {Qt::Key_End, "", "Köln"},          {Qt::Key_Home, "", "Aachen"}, {Qt::Key_Down, "", "Bochum"},
        {Qt::Key_unknown, "d", "Dortmund"}, {Qt::Key_Up, "", "Bremen"},
    };
    for (const Move& m : moves) {
        if (m.key == Qt::Key_unknown)
            test::Type(QString::fromUtf8(m.typed));
        else
            Press(m.key);
        EXPECT_EQ(f.cursor(), m.cursor) << m.key << m.typed;
        EXPECT_EQ(f.choice()->count(), 6);  // nothing placed by moving
    }
    EXPECT_EQ(f.dialog->slotTeam(11), "");
    EXPECT_TRUE(f.day()->isEnabled());

    Press(Qt::Key_Return);  // Bremen home, the cursor stays on the next team
    EXPECT_EQ(f.dialog->slotTeam(11), "Bremen");
    EXPECT_EQ(f.cursor(), "Dortmund");
    EXPECT_FALSE(f.day()->isEnabled());
    Press(Qt::Key_End);
    Press(Qt::Key_Space);  // the last team: the cursor goes to the one before
    EXPECT_EQ(f.dialog->slotTeam(12), "Köln");
    EXPECT_EQ(f.cursor(), "Essen");
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(f.dialog->slotTeam(13), "Essen");
    EXPECT_TRUE(f.dialog->isVisible());  // Return placed a team, it did not press "&Ok"
    EXPECT_TRUE(f.scripted.messages.shown.empty()) << f.scripted.messages.lastText();

    // The last team placed, the tips are next.
    Press(Qt::Key_Return, Qt::NoModifier, 2);
    EXPECT_EQ(QApplication::focusWidget(), f.choice());
    Press(Qt::Key_Return);
    EXPECT_TRUE(f.choiceNames().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f.dialog->control<QWidget>(31));
    EXPECT_TRUE(f.dialog->isVisible());
    EXPECT_TRUE(f.scripted.messages.shown.empty()) << f.scripted.messages.lastText();
    EXPECT_FALSE(f.doc.modified);
}

TEST(MatchDayPlanDialog, AnOddLeagueTakesTwoPairingsOfFiveAndNamesTheTeamThatRests) {
    PlanFixture f(NewSeason({"Aachen", "Bochum", "Bremen", "Dortmund", "Essen"}));
    f.choice()->setFocus();
    Press(Qt::Key_Home);
    Press(Qt::Key_Return, Qt::NoModifier, 3);
    EXPECT_EQ(f.dialog->control<QLabel>(90)->text(), "");
    Press(Qt::Key_Return);  // the fourth team: the fifth rests, the tips are next
    EXPECT_EQ(f.choiceNames(), QStringList({"Essen"}));
    EXPECT_EQ(f.dialog->control<QLabel>(90)->text(), "spielfrei: Essen");
    EXPECT_EQ(QApplication::focusWidget(), f.dialog->control<QWidget>(31));
    test::PressMnemonic(f.button(kOkButton), Qt::Key_O);
    EXPECT_TRUE(f.scripted.messages.shown.empty()) << f.scripted.messages.lastText();
    ASSERT_EQ(f.doc.season->day(1).size(), 2u);
    EXPECT_EQ(f.doc.season->day(1)[1].guestTeam, 4);
}

// Type-ahead searches the whole list from the top, a blank typed at once
// belongs to the name, and Return places the team found.
TEST(MatchDayPlanDialog, TypedNamesWithBlanksPlaceTheRightTeams) {
    PlanFixture f(NewSeason(
        {"FC Bayern", "Fortuna Düsseldorf", "FC Augsburg", "Hertha BSC", "FC Köln", "1. FC Union"}));
    f.day()->setFocus();
    Press(Qt::Key_Tab, Qt::NoModifier, 2);  // past the day's kick-off
    ASSERT_EQ(QApplication::focusWidget(), f.choice());
    Press(Qt::Key_End);  // the search starts at the top whatever the cursor
    for (const char* name : {"FC A", "Fortuna", "hert", "FC K"}) {
        test::Type(QString::fromUtf8(name));
        Press(Qt::Key_Return);
    }
    EXPECT_EQ(f.dialog->slotTeam(11), "FC Augsburg");
    EXPECT_EQ(f.dialog->slotTeam(12), QString::fromUtf8("Fortuna Düsseldorf"));
    EXPECT_EQ(f.dialog->slotTeam(13), "Hertha BSC");
    EXPECT_EQ(f.dialog->slotTeam(14), QString::fromUtf8("FC Köln"));
    // A blank on its own places the team under the cursor.
    test::Type(QStringLiteral("1"));
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    Press(Qt::Key_Space);
    EXPECT_EQ(f.dialog->slotTeam(15), "1. FC Union");
    EXPECT_FALSE(f.choiceNames().contains("1. FC Union"));
}

// Types as on a keyboard: a capital is Shift pressed, the letter, Shift let go.
void TypeWithShift(const QString& text) {
    for (const QChar ch : text) {
        QWidget* w = test::Focused();
        if (!ch.isUpper()) {
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            continue;
        }
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_Shift, QString(), Qt::ShiftModifier);
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::ShiftModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_Shift, QString(), Qt::NoModifier);
    }
}

// A real day of eighteen teams, each picked by the shortest start of its name
// that finds it (nothing where the cursor already stands on it), capitals
// typed with Shift.
TEST(MatchDayPlanDialog, NinePairingsTypedWithCapitalsWithinFortyKeys) {
    struct Pick {
        const char* typed;
        const char* team;
    };
    const Pick picks[] = {
        {"FC B", "FC Bayern München"},
        {"F", "FC Augsburg"},
        {"B", "Bayer 04 Leverkusen"},
        {"1", "1. FC Heidenheim 1846"},
        {"V", "VfB Stuttgart"},
        {"", "VfL Bochum 1848"},
        {"B", "Borussia Dortmund"},
        {"S", "SC Freiburg"},
        {"T", "TSG 1899 Hoffenheim"},
        {"R", "RB Leipzig"},
        {"V", "VfL Wolfsburg"},
        {"1", "1. FC Union Berlin"},
        {"E", "Eintracht Frankfurt"},
        {"S", "SV Werder Bremen"},
        {"", "Holstein Kiel"},
        {"1", "1. FSV Mainz 05"},
        {"", "Borussia Mönchengladbach"},
        {"", "FC St. Pauli 1910"},
    };
    std::vector<std::string> teams;
    for (const Pick& p : picks) teams.emplace_back(p.team);
    PlanFixture f(NewSeason(teams));
    f.day()->setFocus();
    Press(Qt::Key_Tab, Qt::NoModifier, 2);  // past the day's kick-off
    ASSERT_EQ(QApplication::focusWidget(), f.choice());
    int keys = 0;
    for (const Pick& p : picks) {
        TypeWithShift(QString::fromUtf8(p.typed));
        Press(Qt::Key_Return);
        keys += static_cast<int>(QString::fromUtf8(p.typed).size()) + 1;
    }
    EXPECT_LE(keys, 40);
    for (int k = 0; k < 18; ++k) EXPECT_EQ(f.dialog->slotTeam(11 + k), QString::fromUtf8(picks[k].team)) << k;
    EXPECT_TRUE(f.scripted.messages.shown.empty()) << f.scripted.messages.lastText();
}

// Whatever the case typed, the same team; a start no name has places nothing
// and the list says so.
TEST(MatchDayPlanDialog, TypeAheadIgnoresCaseAndShowsWhenNothingMatches) {
    PlanFixture f(NewSeason({"FC Augsburg", "SC Freiburg", "SV Nord", "VfB Seeufer"}));
    f.choice()->setFocus();
    auto* line = f.dialog->control<QLabel>(7);
    for (const char* typed : {"sv n", "SV N", "sV n"}) {
        TypeWithShift(QString::fromUtf8(typed));
        EXPECT_EQ(f.cursor(), "SV Nord") << typed;
        f.choice()->setCurrentRow(0);  // the next search starts elsewhere
        Press(Qt::Key_Left);           // a key that is no letter ends the search
    }
    TypeWithShift(QStringLiteral("SV X"));
    EXPECT_EQ(f.choice()->currentItem(), nullptr);
    EXPECT_EQ(line->text(), QString::fromUtf8("Kein Name beginnt mit \u201ESV X\u201C"));
    Press(Qt::Key_Return);
    EXPECT_EQ(f.dialog->slotTeam(11), "");
    EXPECT_EQ(f.choice()->count(), 4);
    EXPECT_TRUE(f.dialog->isVisible());    // nor did Return press "&Ok"
    EXPECT_FALSE(line->text().isEmpty());  // still saying why nothing happened
    TypeWithShift(QStringLiteral("vfb"));  // a new search after Return
    Press(Qt::Key_Return);
    EXPECT_EQ(f.dialog->slotTeam(11), "VfB Seeufer");
    EXPECT_TRUE(line->text().isEmpty());
}

TEST(MatchDayPlanDialog, TabRunsThroughDayListSlotsTipsAndButtonsWithoutEmptyingSlots) {
    PlanFixture f(NewSeason(4));
    f.day()->setFocus();
    Press(Qt::Key_Tab, Qt::NoModifier, 2);  // past the day's kick-off
    ASSERT_EQ(QApplication::focusWidget(), f.choice());
    Press(Qt::Key_Space, Qt::NoModifier, 2);  // entering the list put the cursor on its first team
    // Row by row: home and guest slot, then that pairing's tips.
    QList<QWidget*> expected;
    for (int r = 0; r < 10; ++r)
        for (int id : {11 + 2 * r, 12 + 2 * r, 31 + 2 * r, 32 + 2 * r})
            expected << f.dialog->control<QWidget>(id);
    expected << f.button(kOkButton) << f.button(kCancelButton)
             << f.button(kHelpButton);  // "&Weiter..." is disabled
    for (QWidget* next : expected) {
        Press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), next) << ss(next->objectName());
    }
    EXPECT_EQ(f.dialog->slotTeam(11), "T01");  // passing a slot leaves its team there
    EXPECT_EQ(f.dialog->slotTeam(12), "T02");

    // Return or Space on a filled slot sends its team back, as a click does.
    f.button(12)->setFocus();
    Press(Qt::Key_Return);
    EXPECT_EQ(f.dialog->slotTeam(12), "");
    f.button(11)->setFocus();
    Press(Qt::Key_Space);
    EXPECT_EQ(f.dialog->slotTeam(11), "");
    EXPECT_EQ(f.choiceNames(), QStringList({"T01", "T02", "T03", "T04"}));
    EXPECT_TRUE(f.dialog->isVisible());
    EXPECT_TRUE(f.day()->isEnabled());
}

TEST(MatchDayPlanDialog, OkRefusesBadEntriesAndWritesNothing) {
    struct Case {
        const char* what;
        QString day;
        QStringList teams;
        int tipId;
        QString tip;
        std::string message;
    };
    const Case cases[] = {
        {"day planned already",
         "1",
         {"T01", "T02"},
         0,
         "",
         "Bitte geben Sie einen noch nicht geplanten Spieltag ein!"},
        {"day 0", "0", {"T01", "T02"}, 0, "", "Bitte geben Sie einen noch nicht geplanten Spieltag ein!"},
        {"day not a number",
         "x",
         {"T01", "T02"},
         0,
         "",
         "Bitte geben Sie einen noch nicht geplanten Spieltag ein!"},
        {"no team placed", "2", {}, 0, "", "Bitte überprüfen Sie die Spielpaarungen!"},
        {"day above 78", "79", {"T01", "T02"}, 0, "", "Spieltag außerhalb des gültigen Bereichs!"},
        {"a row with one team",
         "2",
         {"T01", "T02", "T03"},
         0,
         "",
         "Bitte überprüfen Sie die Spielpaarungen!"},
        {"a tip not a number", "2", {"T01", "T02"}, 32, "x", "Bitte überprüfen Sie die Ergebnistipps!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc = NewSeason(4);
        PutPairings(doc, 1, {{3, 4}});
        PlanFixture f(std::move(doc));
        f.day()->setEditText(c.day);
        f.chooseAll(c.teams);
        if (c.tipId != 0) QTest::keyClicks(f.tip(c.tipId), c.tip);
        f.ok();
        EXPECT_EQ(f.scripted.messages.texts(), std::vector<std::string>{c.message});
        EXPECT_TRUE(f.dialog->isVisible());
        EXPECT_EQ(f.dialog->slotTeam(11), c.teams.value(0));  // everything stays as entered
        EXPECT_FALSE(f.doc.modified);
        for (int d = 2; d <= kMaxDays; ++d) EXPECT_TRUE(f.doc.season->day(d).empty());
    }
}

TEST(MatchDayPlanDialog, DaysUpTo78AreAccepted) {
    for (const char* dayText : {"78", "10"}) {  // 10 lies beyond the 6 days of four teams
        PlanFixture f(NewSeason(4));
        f.day()->setEditText(dayText);
        f.chooseAll({"T01", "T02"});
        f.ok();
        EXPECT_TRUE(f.scripted.messages.shown.empty()) << f.scripted.messages.lastText();
        EXPECT_EQ(f.doc.season->day(std::atoi(dayText)).size(), 1u);
    }
}

// 22 teams: the first page takes twenty of them.
QStringList FirstPageTeams() {
    QStringList names;
    for (int i = 1; i <= 20; ++i) names << QStringLiteral("T%1").arg(i, 2, 10, QLatin1Char('0'));
    return names;
}

TEST(MatchDayPlanDialog, SecondPageTakesTheEleventhPairingAndOkStoresBoth) {
    PlanFixture f(NewSeason(22));
    const QStringList first = FirstPageTeams();
    f.chooseAll(first.mid(0, 19));
    EXPECT_FALSE(f.button(8)->isEnabled());
    f.choose(first[19]);
    EXPECT_TRUE(f.button(8)->isEnabled());
    f.dialog->control<QPushButton>(30)->click();
    EXPECT_FALSE(f.button(8)->isEnabled());
    f.choose(first[19]);
    QTest::keyClicks(f.tip(49), "1");
    QTest::keyClicks(f.tip(50), "0");

    f.button(8)->click();
    EXPECT_TRUE(f.scripted.messages.shown.empty()) << f.scripted.messages.lastText();
    EXPECT_TRUE(f.dialog->onSecondPage());
    EXPECT_EQ(f.dialog->control<QLabel>(51)->text(), "11.");
    EXPECT_EQ(f.dialog->control<QLabel>(60)->text(), "20.");
    EXPECT_EQ(f.dialog->slotTeam(11), "");
    EXPECT_EQ(f.tip(49)->text(), "");
    EXPECT_FALSE(f.button(8)->isEnabled());
    EXPECT_FALSE(f.day()->isEnabled());
    EXPECT_TRUE(f.doc.season->day(1).empty());  // nothing stored before OK
    EXPECT_FALSE(f.doc.modified);

    f.chooseAll({"T22", "T21"});
    f.dialog->control<QPushButton>(11)->click();  // returning a team keeps the day fixed
    EXPECT_FALSE(f.day()->isEnabled());
    f.choose("T22");
    f.ok();
    EXPECT_TRUE(f.scripted.messages.shown.empty()) << f.scripted.messages.lastText();
    const MatchDayList& day = f.doc.season->day(1);
    ASSERT_EQ(day.size(), 11u);
    EXPECT_EQ(day[9].homeTeam, 19);
    EXPECT_EQ(day[9].homeTip, 1);
    EXPECT_EQ(day[9].guestTip, 0);
    EXPECT_EQ(day[10].homeTeam, 22);
    EXPECT_EQ(day[10].guestTeam, 21);
}

TEST(MatchDayPlanDialog, WeiterRefusalKeepsTheFirstPage) {
    PlanFixture f(NewSeason(22));
    f.chooseAll(FirstPageTeams());
    QTest::keyClicks(f.tip(35), "-");
    f.button(8)->click();
    EXPECT_EQ(f.scripted.messages.texts(),
              std::vector<std::string>{"Bitte überprüfen Sie die Ergebnistipps!"});
    EXPECT_FALSE(f.dialog->onSecondPage());
    EXPECT_EQ(f.dialog->slotTeam(30), "T20");
    EXPECT_TRUE(f.button(8)->isEnabled());
    EXPECT_EQ(f.dialog->control<QLabel>(51)->text(), "1.");
}

TEST(MatchDayPlanDialog, CancelOnTheSecondPageWritesNothing) {
    PlanFixture f(NewSeason(22));
    f.chooseAll(FirstPageTeams());
    f.button(8)->click();
    ASSERT_TRUE(f.dialog->onSecondPage());
    f.chooseAll({"T21", "T22"});
    f.button(kCancelButton)->click();
    EXPECT_EQ(f.dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(f.doc.season->day(1).empty());
    EXPECT_FALSE(f.doc.modified);
}

TEST(MatchDayPlanDialog, SecondPageSeesTheFirstPagesPairings) {
    // Names repeat, so the second page can offer a pairing the first page holds.
    std::vector<std::string> names;
    for (int i = 1; i <= 20; ++i) names.push_back(std::string(i < 10 ? "T0" : "T").append(std::to_string(i)));
    names.push_back("T01");
    names.push_back("T02");
    PlanFixture f(NewSeason(names));
    f.chooseAll(FirstPageTeams());  // takes the first "T01" and "T02" of the list
    f.button(8)->click();
    ASSERT_TRUE(f.dialog->onSecondPage()) << f.scripted.messages.lastText();
    f.chooseAll({"T01", "T02"});
    EXPECT_EQ(f.scripted.messages.texts(),
              std::vector<std::string>{"Diese Begegnung gibt es schon am 1. Spieltag!"});
    EXPECT_EQ(f.dialog->slotTeam(12), "");
}

TEST(MatchDayPlanDialog, HelpButtonAndF1ShowItsTopic) {
    PlanFixture f(NewSeason(4));
    f.button(kHelpButton)->click();
    EXPECT_EQ(f.scripted.help.topics, std::vector<int>{121});
    f.choice()->setFocus();
    Press(Qt::Key_F1);  // wherever the focus is in the dialog
    EXPECT_EQ(f.scripted.help.topics, std::vector<int>({121, 121}));
    EXPECT_EQ(f.dialog->windowTitle(), "Spieltag planen");
}

}  // namespace
}  // namespace rzk
