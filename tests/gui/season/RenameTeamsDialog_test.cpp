// SPDX-License-Identifier: GPL-3.0-or-later
// Renaming teams: the fields start with the stored names, Return goes from
// field to field (the list scrolling along), and a name another team has is
// refused without a change.
#include "gui/season/RenameTeamsDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "NewSeason.h"
#include "Typing.h"
#include "core/data/Lookups.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

// Finds the name field of a team by adding its index, counted from 0, to the dialog's first edit
// id, so index 39 belongs to team id 40. Both tests walk the fields with Return in an active
// window and press OK by its mnemonic. They then look the names up by id in the document: one
// renames the last of forty teams, the other tries a name already taken.
QLineEdit* Field(const RenameTeamsDialog& dialog, int k) {
    return dialog.control<QLineEdit>(RenameTeamsDialog::kFirstEditId + k);
}

TEST(RenameTeamsDialog, ReturnRunsThroughFortyNamesAndOkRenames) {
    Document doc = test::NewSeason(40);
    test::ScriptedServices env;
    RenameTeamsDialog dialog(doc, env.services);
    test::ShowActive(&dialog);
    EXPECT_EQ(dialog.windowTitle(), "Mannschaften umbenennen");
    ASSERT_EQ(QApplication::focusWidget(), Field(dialog, 0));
    EXPECT_EQ(Field(dialog, 0)->text(), "T01");
    EXPECT_EQ(Field(dialog, 39)->text(), "T40");
    for (int k = 0; k < 39; ++k) test::Press(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), Field(dialog, 39));
    EXPECT_FALSE(Field(dialog, 39)->visibleRegion().isEmpty()) << "the list follows the focus";
    // Selects the old name so that typing replaces "T40" instead of adding to it.
    test::Press(Qt::Key_A, Qt::ControlModifier);
    test::Type(QStringLiteral("Würzburger Kickers"));
    test::PressMnemonic(dialog.findChild<QPushButton*>(ControlName(kOkButton)), Qt::Key_O);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(env.messages.shown.empty()) << env.messages.lastText();
    EXPECT_EQ(TeamNameById(doc.season->teams, 40), "Würzburger Kickers");
    // OK covers all forty fields, so a name left as it was must come through unchanged.
    EXPECT_EQ(TeamNameById(doc.season->teams, 1), "T01");
    EXPECT_TRUE(doc.modified);
}

TEST(RenameTeamsDialog, ANameAnotherTeamHasIsRefusedAndNothingChanges) {
    Document doc = test::NewSeason(4);
    test::ScriptedServices env;
    RenameTeamsDialog dialog(doc, env.services);
    test::ShowActive(&dialog);
    test::Press(Qt::Key_Return);
    test::Press(Qt::Key_A, Qt::ControlModifier);
    test::Type(QStringLiteral("T03"));
    // Moves the focus off the wrong name, so that finding it back on index 1 later proves that the
    // refusal put it there.
    test::Press(Qt::Key_Return);  // on to the third field
    test::PressMnemonic(dialog.findChild<QPushButton*>(ControlName(kOkButton)), Qt::Key_O);
    EXPECT_EQ(env.messages.lastText(), "Die Mannschaft \u201ET03\u201C ist schon in der Tabelle!");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Field(dialog, 1));
    EXPECT_EQ(TeamNameById(doc.season->teams, 2), "T02");
    // The season starts with the flag cleared, so a refused OK that marked the document as changed
    // would show here.
    EXPECT_FALSE(doc.modified);
}

}  // namespace
}  // namespace rzk
