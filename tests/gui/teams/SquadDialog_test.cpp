// SPDX-License-Identifier: GPL-3.0-or-later
// Squad entry: the keyboard path, rows kept while scrolled out of view, the
// shirt check, and each team's own squad when two share a name.
#include "core/data/Texts.h"
#include "gui/teams/SquadDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "core/data/Lookups.h"
#include "core/teams/TeamsFixture.h"
#include "gui/season/NewSeason.h"
#include "gui/season/Typing.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

// Teams "Eintracht" (id 1, 25 players "E1".."E25"), "Borussia" (2, none),
// "Eintracht" (3, only "Fremder").
Document Season() {
    // Ids follow the order of the names, 1 to 4. The repeated "Eintracht" makes the name useless
    // as a key, so the tests tell the two apart by id.
    Document doc = test::NewSeason({"Eintracht", "Borussia", "Eintracht", "Dynamo"});
    test::PutSquad(doc, 1, "E", 25);
    test::PutSquad(doc, 3, "Fremder", 1);
    // PutSquad numbers the names it makes, as in "E1", so the single player is given his plain
    // name afterwards.
    doc.season->squad(3)[0].name = "Fremder";
    return doc;
}

// Members are built in the order they are declared: the document and the services must exist
// before the dialog that is constructed from them, and they are destroyed after it.
struct SquadFixture {
    Document doc = Season();
    test::ScriptedServices env;
    SquadDialog dialog{doc, env.services};

    SquadFixture() {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    QComboBox* teams() const { return dialog.control<QComboBox>(10); }
    // Each visible row takes three consecutive control ids: row 1 has 11, 12 and 13, row 10 has
    // 38, 39 and 40. The k counts rows on screen from 1, not players, so after scrolling the same
    // k stands for another player.
    QLineEdit* name(int k) const { return dialog.control<QLineEdit>(8 + 3 * k); }
    QComboBox* position(int k) const { return dialog.control<QComboBox>(9 + 3 * k); }
    QLineEdit* shirt(int k) const { return dialog.control<QLineEdit>(10 + 3 * k); }
    QScrollBar* bar() const { return dialog.control<QScrollBar>(8); }
    QString label(int k) const { return dialog.control<QLabel>(50 + k)->text(); }
    QWidget* focus() const { return QApplication::focusWidget(); }
    // Keys go to whatever has the focus, not to a named field, so a wrong tab order makes the test
    // fail.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(focus(), static_cast<Qt::Key>(k), mods);
    }
};

TEST(SquadDialog, KeyboardOnlyFromTeamToOk) {
    SquadFixture f;
    EXPECT_EQ(f.dialog.windowTitle(), "Mannschaftskader eingeben");
    // Until a team is chosen there is nothing to edit or store: OK and the name fields are off,
    // while the scroll bar already works.
    EXPECT_FALSE(f.dialog.control<QPushButton>(kOkButton)->isEnabled());
    EXPECT_FALSE(f.name(1)->isEnabled());
    EXPECT_TRUE(f.bar()->isEnabled());
    EXPECT_EQ(f.label(1), "1. Spieler: ");
    ASSERT_EQ(f.focus(), f.teams());
    // The list is sorted by name, not by id: Borussia 0, Dynamo 1, then the two Eintrachts at 2
    // and 3. The later tests choose by these indexes.
    EXPECT_EQ(f.teams()->itemText(0), "Borussia");

    QTest::keyClicks(f.focus(), "B");
    EXPECT_EQ(f.teams()->currentText(), "Borussia");
    f.key(Qt::Key_Tab);
    ASSERT_EQ(f.focus(), f.name(1));
    // A row without a name keeps its position list disabled. The name typed next enables it in
    // time for the following Tab to stop there.
    EXPECT_FALSE(f.position(1)->isEnabled());
    test::TypeText(f.focus(), "Köpke");
    f.key(Qt::Key_Tab);
    ASSERT_EQ(f.focus(), f.position(1));
    QTest::keyClicks(f.focus(), "T");
    EXPECT_EQ(f.position(1)->currentText(), "Torwart");
    f.key(Qt::Key_Tab);
    ASSERT_EQ(f.focus(), f.shirt(1));
    QTest::keyClicks(f.focus(), "1");
    f.key(Qt::Key_Tab);
    ASSERT_EQ(f.focus(), f.name(2));
    QTest::keyClicks(f.focus(), "Reuter");
    f.key(Qt::Key_Tab);
    // The first Tab reaches the position list and the second leaves it untouched for the shirt
    // field.
    f.key(Qt::Key_Tab);  // no position
    QTest::keyClicks(f.focus(), "2");
    ASSERT_EQ(f.focus(), f.shirt(2));
    f.key(Qt::Key_Return);  // "&Ok" is the default button

    EXPECT_TRUE(f.env.messages.shown.empty()) << f.env.messages.lastText();
    EXPECT_EQ(f.dialog.result(), QDialog::Accepted);
    const SquadList& squad = f.doc.season->squad(2);
    ASSERT_EQ(squad.size(), 2u);
    EXPECT_EQ(squad[0].name, "Köpke");
    // The position is stored as its index in the list, 0 for "Torwart". A row where none was
    // chosen is stored as 18, as the next check shows.
    EXPECT_EQ(squad[0].position, 0);
    EXPECT_EQ(squad[1].position, 18);
    EXPECT_EQ(squad[1].shirt, 2);
    // Only the chosen team's squad is written; the 25 players of team 1 are still there.
    EXPECT_EQ(f.doc.season->squad(1).size(), 25u);
    EXPECT_TRUE(f.doc.modified);
    EXPECT_TRUE(f.doc.menu.isEnabled(141));
    // The date comes from the fixed day in ScriptedServices, not from the system clock.
    EXPECT_EQ(f.doc.season->header.changed, "16.12.2026");
}

TEST(SquadDialog, RowsOutOfViewAreKeptAndEmptiedRowsSkipped) {
    SquadFixture f;
    // Set before the team is chosen. The accessors above reach only name, position and shirt, so
    // these goals can survive OK only if the dialog carries them along with the row.
    f.doc.season->squad(1)[1].seasonGoals = 6;  // E2
    f.teams()->setCurrentIndex(2);              // the first Eintracht (id 1)
    ASSERT_EQ(f.teams()->currentData().toInt(), 1);
    EXPECT_EQ(f.name(2)->text(), "E2");
    EXPECT_EQ(f.shirt(2)->text(), "2");
    EXPECT_EQ(f.position(2)->currentIndex(), -1);

    f.name(1)->setText("Erster");
    f.position(1)->setCurrentIndex(5);
    // Thirty rows with ten in view put the last first row at 21. Field k now shows row 20 + k: k =
    // 5 is player 25 and k = 6 is the first free row, 26.
    f.bar()->triggerAction(QScrollBar::SliderToMaximum);
    EXPECT_EQ(f.label(1), "21. Spieler: ");
    EXPECT_EQ(f.label(10), "30. Spieler: ");
    EXPECT_EQ(f.name(5)->text(), "E25");
    EXPECT_EQ(f.name(6)->text(), "");
    EXPECT_FALSE(f.position(6)->isEnabled());
    // Naming the free row switches on its other two fields at once, without leaving the name
    // field.
    f.name(6)->setText("Neu");
    EXPECT_TRUE(f.position(6)->isEnabled());
    EXPECT_TRUE(f.shirt(6)->isEnabled());
    f.shirt(6)->setText("26");
    // Filled in before the name is cleared, so the row still holds a number when it is emptied.
    // The name alone decides whether a row counts.
    f.shirt(5)->setText("25");
    f.name(5)->clear();  // emptied: skipped, whatever it still holds
    EXPECT_FALSE(f.shirt(5)->isEnabled());
    // Scrolling back puts rows 21 to 30 out of view before OK, so their edits must come from what
    // was saved on scrolling. Row 1 proves the same for the opposite direction.
    f.bar()->triggerAction(QScrollBar::SliderToMinimum);
    EXPECT_EQ(f.name(1)->text(), "Erster");
    f.dialog.control<QPushButton>(kOkButton)->click();

    EXPECT_TRUE(f.env.messages.shown.empty()) << f.env.messages.lastText();
    const SquadList& squad = f.doc.season->squad(1);
    // 25 players, less the emptied row 25, plus the new row 26, make 25 again.
    ASSERT_EQ(squad.size(), 25u);
    EXPECT_EQ(squad[0].name, "Erster");
    EXPECT_EQ(squad[0].position, 5);
    EXPECT_EQ(squad[1].seasonGoals, 6);
    // Ids stay tied to the rows: the gap at 25 is not closed and the new player keeps 26, so
    // numbers stored elsewhere do not shift to another player.
    EXPECT_EQ(PlayerNameById(squad, 25), "");
    EXPECT_EQ(PlayerNameById(squad, 26), "Neu");
}

TEST(SquadDialog, ShirtCheckKeepsDialogOpenAndOtherTeamsEditsAreDropped) {
    SquadFixture f;
    f.teams()->setCurrentIndex(2);
    // Switching the team without OK discards this edit. The last check of the test finds "E1"
    // unchanged in team 1.
    f.name(1)->setText("Verworfen");
    // The second Eintracht keeps its own squad.
    f.teams()->setCurrentIndex(3);
    ASSERT_EQ(f.teams()->currentData().toInt(), 3);
    EXPECT_EQ(f.name(1)->text(), "Fremder");
    // A name without a shirt number is enough to make OK refuse.
    f.name(2)->setText("Ohne Nummer");
    f.dialog.control<QPushButton>(kOkButton)->click();
    EXPECT_EQ(f.env.messages.texts(), (std::vector<std::string>{kCheckShirtsText}));
    EXPECT_EQ(f.env.messages.shown[0].notice.caption, "Hinweis");
    EXPECT_TRUE(f.dialog.isVisible());
    EXPECT_FALSE(f.doc.modified);

    // QLineEdit::setText() does not run a validator, so both texts reach the check behind OK,
    // which refuses a sign of either kind.
    for (const char* typed : {"-5", "+7"}) {
        f.shirt(2)->setText(typed);
        f.dialog.control<QPushButton>(kOkButton)->click();
        EXPECT_EQ(f.env.messages.lastText(), kCheckShirtsText) << typed;
    }
    // A leading blank is tolerated where a sign is not, so this is taken as 7 and the dialog
    // closes.
    f.shirt(2)->setText(" 7");
    f.dialog.control<QPushButton>(kOkButton)->click();
    EXPECT_EQ(f.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(f.doc.season->squad(3).size(), 2u);
    EXPECT_EQ(f.doc.season->squad(1)[0].name, "E1");
}

TEST(SquadDialog, AsksBeforeAPlayerWithGoalsIsRenamed) {
    SquadFixture f;
    f.doc.season->squad(1)[1].seasonGoals = 6;  // E2
    f.teams()->setCurrentIndex(2);
    f.name(2)->setText("Zwei");
    // The answer must be queued before the click: the scripted messages fail the test when a
    // question finds the queue empty.
    f.env.messages.answers = {Messages::Answer::No};
    f.dialog.control<QPushButton>(kOkButton)->click();
    ASSERT_EQ(f.env.messages.shown.size(), 1u);
    EXPECT_EQ(f.env.messages.shown[0].notice, RenamedPlayerQuestion("E2"));
    EXPECT_EQ(f.env.messages.shown[0].kind, test::Shown::YesNo);
    EXPECT_TRUE(f.dialog.isVisible());  // "Nein": everything typed stays
    EXPECT_EQ(f.name(2)->text(), "Zwei");
    EXPECT_FALSE(f.doc.modified);

    // The first answer was used up, and the second OK asks the same question again.
    f.env.messages.answers = {Messages::Answer::Yes};
    f.dialog.control<QPushButton>(kOkButton)->click();
    EXPECT_EQ(f.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(f.doc.season->squad(1)[1].name, "Zwei");
    EXPECT_EQ(f.doc.season->squad(1)[1].seasonGoals, 6);  // the goals went with the row
}

TEST(SquadDialog, CancelWritesNothing) {
    SquadFixture f;
    f.teams()->setCurrentIndex(2);
    // With OK this would remove the player, so a squad still at 25 shows that Cancel dropped the
    // edit.
    f.name(1)->clear();
    f.dialog.control<QPushButton>(kCancelButton)->click();
    EXPECT_EQ(f.dialog.result(), QDialog::Rejected);
    EXPECT_EQ(f.doc.season->squad(1).size(), 25u);
    EXPECT_FALSE(f.doc.modified);
    // Cancel only hides the dialog; the object lives as long as the fixture, so its Help button
    // can still be clicked.
    f.dialog.control<QPushButton>(kHelpButton)->click();
    EXPECT_EQ(f.env.help.topics, (std::vector<int>{143}));
}

}  // namespace
}  // namespace rzk
