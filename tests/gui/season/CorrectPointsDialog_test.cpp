// SPDX-License-Identifier: GPL-3.0-or-later
// "Punktkorrekturen" by keyboard alone: a correction added with its team,
// points, reason and day, a refusal shown with the entries kept, the
// correction removed from the list with Del.
#include "gui/season/CorrectPointsDialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include "core/data/Lookups.h"
#include "gui/season/NewSeason.h"
#include "gui/season/Typing.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

using test::Press;
using test::Type;

TEST(CorrectPointsDialog, AddsAndRemovesCorrectionsByKeyboard) {
    Document doc = test::NewSeason({"Hertha", "Dortmund", "Bayern", "Köln"});
    doc.modified = false;
    test::ScriptedServices scripted;
    CorrectPointsDialog dialog(doc, scripted.services, nullptr);
    test::ShowActive(&dialog);
    auto* team = dialog.control<QComboBox>(CorrectPointsDialog::kTeamId);
    auto* list = dialog.control<QListWidget>(CorrectPointsDialog::kListId);
    auto* add = dialog.control<QPushButton>(CorrectPointsDialog::kAddId);
    const auto retype = [](Qt::Key letter, const QString& text) {
        Press(letter, Qt::AltModifier);
        Press(Qt::Key_A, Qt::ControlModifier);
        Type(text);
    };

    Press(Qt::Key_Down);  // the second team
    const std::string chosen = team->currentText().toStdString();
    retype(Qt::Key_P, "-3");
    retype(Qt::Key_B, "Lizenzverstoß");
    retype(Qt::Key_S, "2");
    test::PressMnemonic(add, Qt::Key_Z);
    ASSERT_TRUE(scripted.messages.shown.empty()) << scripted.messages.shown[0].notice.text;
    const std::vector<PointCorrection> expected = {
        {TeamIdByName(doc.season->teams, chosen), -3, "Lizenzverstoß", 2}};
    EXPECT_EQ(doc.season->competition.corrections, expected);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text().toStdString(),
              chosen + ": 3 Punkte abgezogen ab dem 2. Spieltag (Lizenzverstoß)");
    EXPECT_TRUE(doc.modified);

    // Zero points are refused; the entries stay for a second try.
    retype(Qt::Key_P, "0");
    test::PressMnemonic(add, Qt::Key_Z);
    ASSERT_EQ(scripted.messages.shown.size(), 1u);
    EXPECT_EQ(scripted.messages.shown[0].notice.caption, "Fehler");
    EXPECT_EQ(scripted.messages.shown[0].notice.text,
              "Die Punktkorrektur muss zwischen -99 und 99 liegen und darf nicht 0 sein!");
    EXPECT_EQ(doc.season->competition.corrections.size(), 1u);

    // Del on the chosen entry removes it.
    Press(Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), list);
    Press(Qt::Key_Home);
    Press(Qt::Key_Delete);
    EXPECT_TRUE(doc.season->competition.corrections.empty());
    EXPECT_EQ(list->count(), 0);

    test::PressMnemonic(dialog.control<QPushButton>(kOkButton), Qt::Key_O);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace rzk
