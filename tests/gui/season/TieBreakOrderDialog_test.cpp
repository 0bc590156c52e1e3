// SPDX-License-Identifier: GPL-3.0-or-later
// "Eigene Reihenfolge": composing the league's own order by keys, the refusal
// of an empty order, and the order reaching the season through "Vorgaben".
#include "gui/season/TieBreakOrderDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "Typing.h"
#include "core/data/TieBreakOrder.h"
#include "gui/season/NewSeason.h"
#include "gui/season/SettingsDialog.h"
#include "gui/widgets/QtText.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

using test::Press;

QStringList Names(const QListWidget* list) {
    QStringList names;
    for (int row = 0; row < list->count(); ++row) names << list->item(row)->text();
    return names;
}

TEST(TieBreakOrderDialog, KeysComposeTheOrder) {
    test::ScriptedServices scripted;
    TieBreakOrderDialog dialog({Criterion::Points}, false, scripted.services, nullptr);
    test::ShowActive(&dialog);
    auto* left = dialog.control<QListWidget>(kCriteriaLeftId);
    auto* order = dialog.control<QListWidget>(kOrderListId);
    ASSERT_EQ(QApplication::focusWidget(), left);
    EXPECT_EQ(left->count(), kCriteria - 1);
    EXPECT_EQ(Names(order), QStringList({"Punkte"}));

    Press(Qt::Key_Return);  // "Punkte je Spiel", the first one left
    Press(Qt::Key_Down, Qt::NoModifier, 2);
    Press(Qt::Key_Space);  // "Siege"
    EXPECT_EQ(Names(order), QStringList({"Punkte", "Punkte je Spiel", "Siege"}));
    EXPECT_TRUE(dialog.isVisible());  // Return moved a criterion, it did not press "&Ok"

    Press(Qt::Key_R, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), order);
    order->setCurrentRow(0);
    Press(Qt::Key_Down, Qt::ControlModifier);
    Press(Qt::Key_End);
    Press(Qt::Key_Return);  // "Siege" goes back among the others, in its place
    EXPECT_EQ(Names(order), QStringList({"Punkte je Spiel", "Punkte"}));
    EXPECT_EQ(left->item(2)->text(), "Siege");

    test::PressMnemonic(dialog.control<QCheckBox>(kReapplyId), Qt::Key_W);  // Alt and the letter tick it
    test::PressMnemonic(dialog.control<QPushButton>(kOkButton), Qt::Key_O);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.criteria(), (std::vector<Criterion>{Criterion::PointsPerGame, Criterion::Points}));
    EXPECT_TRUE(dialog.reapplyHeadToHead());
}

TEST(TieBreakOrderDialog, AnEmptyOrderIsRefused) {
    test::ScriptedServices scripted;
    TieBreakOrderDialog dialog({}, false, scripted.services, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.control<QListWidget>(kCriteriaLeftId)->count(), kCriteria);
    dialog.control<QPushButton>(kOkButton)->click();
    ASSERT_EQ(scripted.messages.shown.size(), 1u);
    EXPECT_EQ(scripted.messages.shown[0].notice,
              (Notice{"Fehler", "Die Reihenfolge braucht mindestens ein Kriterium!", Icon::Exclamation}));
    EXPECT_TRUE(dialog.isVisible());
}

TEST(TieBreakOrderDialog, SettingsStoreTheComposedOrder) {
    Document doc = test::NewSeason(4);
    test::ScriptedServices scripted;
    SettingsDialog settings(doc, scripted.services, nullptr);
    test::ShowActive(&settings);
    bool reached = false;
    QTimer timer;  // dies with this test, so it never fires into a later one
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* d = dynamic_cast<TieBreakOrderDialog*>(QApplication::activeModalWidget());
        if (d == nullptr || reached) return;
        reached = true;
        timer.stop();
        // The named order of the season to start from.
        auto* order = d->control<QListWidget>(kOrderListId);
        EXPECT_EQ(Names(order), QStringList({"Punkte", "Tordifferenz", "Tore"}));
        auto* left = d->control<QListWidget>(kCriteriaLeftId);
        left->setCurrentRow(1);  // "Siege", after "Punkte je Spiel"
        QTest::keyClick(left, Qt::Key_Return);
        d->control<QPushButton>(kOkButton)->click();
    });
    timer.start(10);
    test::PressMnemonic(settings.control<QPushButton>(33), Qt::Key_E);
    ASSERT_TRUE(reached);
    settings.control<QPushButton>(kOkButton)->click();
    EXPECT_TRUE(scripted.messages.shown.empty()) << scripted.messages.lastText();
    EXPECT_EQ(doc.season->competition.order,
              (std::vector<Criterion>{Criterion::Points, Criterion::GoalDifference, Criterion::Goals,
                                      Criterion::Wins}));
}

}  // namespace
}  // namespace rzk
