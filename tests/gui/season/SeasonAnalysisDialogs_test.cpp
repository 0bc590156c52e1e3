// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis dialogs: the table after a chosen day, the home and away
// tables, the cross table and the place curve with its shaded zones.
#include "gui/season/SeasonAnalysisDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include "core/season/EnterResults.h"
#include "core/season/SeasonAnalysis.h"
#include "gui/season/NewSeason.h"
#include "gui/season/PlaceCurveDialog.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

// Day 1 A-B 2:0, C-D 1:1; day 2 D-A 3:0, B-C 1:1; day 3 planned only.
Document Season() {
    Document doc = test::NewSeason({"A", "B", "C", "D"});
    test::PutPairings(doc, 1, {{1, 2}, {3, 4}});
    test::PutPairings(doc, 2, {{4, 1}, {2, 3}});
    test::PutPairings(doc, 3, {{1, 3}, {2, 4}});
    EXPECT_TRUE(EnterResults(doc, {1, {{"2", "0"}, {"1", "1"}}}, Date{2, 8, 2026}).ok());
    EXPECT_TRUE(EnterResults(doc, {2, {{"3", "0"}, {"1", "1"}}}, Date{9, 8, 2026}).ok());
    doc.modified = false;
    return doc;
}

QStringList Row(QTableWidget* grid, int row) {
    QStringList cells;
    for (int c = 0; c < grid->columnCount(); ++c)
        cells << (grid->item(row, c) ? grid->item(row, c)->text() : "");
    return cells;
}

QStringList Column(QTableWidget* grid, int column) {
    QStringList cells;
    for (int r = 0; r < grid->rowCount(); ++r) cells << grid->item(r, column)->text();
    return cells;
}

TEST(StandingsAfterDayDialog, StartsAtTheLastPlayedDayAndFollowsTheChoice) {
    Document doc = Season();
    test::ScriptedServices scripted;
    StandingsAfterDayDialog dialog(doc, scripted.services);
    dialog.show();
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* days = dialog.control<QComboBox>(10);
    auto* grid = dialog.control<QTableWidget>(30);
    EXPECT_EQ(dialog.windowTitle(), "Tabelle nach Spieltag");
    ASSERT_EQ(days->count(), 3);
    EXPECT_EQ(days->currentText(), "2");
    EXPECT_EQ(QApplication::focusWidget(), days);
    EXPECT_EQ(Row(grid, 0), QStringList({"1.", "D", "2", "1", "1", "1", "1", "0", "4:1", "3:1", "↑"}));
    EXPECT_EQ(Column(grid, 1), QStringList({"D", "C", "A", "B"}));

    QTest::keyClick(days, Qt::Key_Up);  // day 1: C and D share second place
    EXPECT_EQ(Column(grid, 1), QStringList({"A", "C", "D", "B"}));
    EXPECT_EQ(Column(grid, 0), QStringList({"1.", "2.", "2.", "4."}));
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(doc.modified);

    dialog.control<QPushButton>(kHelpButton)->click();
    EXPECT_EQ(scripted.help.topics, std::vector<int>{133});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }));  // the mnemonic clicks a moment later
}

// A deduction from day 2 marks D there and is listed under the grid; on day 1 neither.
TEST(StandingsAfterDayDialog, ListsTheCorrectionsTheChosenDayCounts) {
    Document doc = Season();
    doc.season->competition.corrections = {{4, -3, "Lizenzverstoß", 2}};
    test::ScriptedServices scripted;
    StandingsAfterDayDialog dialog(doc, scripted.services);
    dialog.show();
    auto* grid = dialog.control<QTableWidget>(30);
    auto* notes = dialog.control<QLabel>(32);
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(Row(grid, 3), QStringList({"4.", "D *", "2", "1", "1", "1", "1", "0", "4:1", "0:1", "↓"}));
    EXPECT_TRUE(notes->isVisible());
    EXPECT_EQ(notes->text(), "* D: 3 Punkte abgezogen (Lizenzverstoß)");
    QTest::keyClick(dialog.control<QComboBox>(10), Qt::Key_Up);
    EXPECT_EQ(Column(grid, 1), QStringList({"A", "C", "D", "B"}));
    EXPECT_FALSE(notes->isVisible());
}

// Side by side, so that both show every row where the screen has the height.
TEST(HomeAwayTableDialog, ShowsBothTablesSideBySide) {
    Document doc = Season();
    test::ScriptedServices scripted;
    HomeAwayTableDialog dialog(doc, scripted.services);
    auto* home = dialog.control<QTableWidget>(30);
    auto* away = dialog.control<QTableWidget>(31);
    EXPECT_EQ(home->geometry().top(), away->geometry().top());
    EXPECT_LT(home->geometry().right(), away->geometry().left());
    EXPECT_EQ(Column(home, 1), QStringList({"D", "A", "B", "C"}));
    EXPECT_EQ(Row(home, 0), QStringList({"1.", "D", "1", "1", "0", "1", "0", "0", "3:0", "2:0", "•"}));
    EXPECT_EQ(Column(away, 1), QStringList({"C", "D", "B", "A"}));
    EXPECT_EQ(Column(away, 0), QStringList({"1.", "1.", "3.", "4."}));
}

TEST(CrossTableDialog, HomeRowsGuestColumnsInStandingsOrder) {
    Document doc = Season();
    test::ScriptedServices scripted;
    CrossTableDialog dialog(doc, scripted.services);
    auto* grid = dialog.control<QTableWidget>(30);
    ASSERT_EQ(grid->rowCount(), 4);
    ASSERT_EQ(grid->columnCount(), 4);
    EXPECT_EQ(grid->verticalHeaderItem(0)->text(), "1. D");
    EXPECT_EQ(grid->verticalHeaderItem(2)->text(), "3. A");
    EXPECT_EQ(Row(grid, 0), QStringList({"", "", "3:0", ""}));  // D against A; against B not yet
    EXPECT_EQ(Row(grid, 1), QStringList({"1:1", "", "", ""}));
    EXPECT_EQ(Row(grid, 2), QStringList({"", "", "", "2:0"}));
}

// The widest text of a grid column.
int TextWidth(QTableWidget* grid, int column) {
    int widest = 0;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (const QTableWidgetItem* item = grid->item(r, column))
            widest = std::max(widest, grid->fontMetrics().horizontalAdvance(item->text()));
    return widest;
}

// Each grid asks for room for all 18 rows and every column shown; the dialog
// takes that room as far as the screen allows and stays resizable. The venue
// tables leave out the other venue's games and the trend.
TEST(SeasonAnalysisDialogs, SizedToTheirContentWithinTheScreen) {
    Document doc = test::NewSeason(18);
    test::PutPairings(doc, 1, {{1, 2}});
    ASSERT_TRUE(EnterResults(doc, {1, {{"2", "1"}}}, Date{2, 8, 2026}).ok());
    test::ScriptedServices scripted;
    StandingsAfterDayDialog after(doc, scripted.services);
    HomeAwayTableDialog venues(doc, scripted.services);
    CrossTableDialog cross(doc, scripted.services);
    for (RzkDialog* dialog : std::initializer_list<RzkDialog*>{&after, &venues, &cross}) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        const QSize screen = dialog->screen()->availableGeometry().size();
        EXPECT_EQ(dialog->size(), dialog->sizeHint().boundedTo(screen * 9 / 10));
        EXPECT_LT(dialog->minimumSizeHint().height(), dialog->size().height());
        for (auto* grid : dialog->findChildren<QTableWidget*>()) {
            ASSERT_EQ(grid->rowCount(), 18);
            int rows = grid->horizontalHeader()->height();
            rows += grid->rowCount() * grid->fontMetrics().height();
            int columns =
                grid->verticalHeader()->isVisible() ? grid->verticalHeader()->sizeHint().width() : 0;
            for (int c = 0; c < grid->columnCount(); ++c)
                if (!grid->isColumnHidden(c))
                    columns += std::max(TextWidth(grid, c), grid->horizontalHeader()->sectionSizeHint(c));
            EXPECT_GE(grid->sizeHint().height(), rows);
            EXPECT_GE(grid->sizeHint().width(), columns);
        }
    }
    // Both venue tables of 18 teams get their full height on this screen.
    EXPECT_EQ(venues.height(), venues.sizeHint().height());
    auto* home = venues.control<QTableWidget>(30);
    auto* away = venues.control<QTableWidget>(31);
    EXPECT_TRUE(home->isColumnHidden(4));  // "Auswärts"
    EXPECT_FALSE(home->isColumnHidden(3));
    EXPECT_TRUE(away->isColumnHidden(3));  // "Heim"
    EXPECT_FALSE(away->isColumnHidden(4));
    EXPECT_TRUE(home->isColumnHidden(10));  // "Tendenz"
    EXPECT_TRUE(away->isColumnHidden(10));
    EXPECT_FALSE(after.control<QTableWidget>(30)->isColumnHidden(10));
}

TEST(PlaceCurveDialog, TeamsChosenByKeyboardAndZonesShadedAfterTheSettings) {
    Document doc = Season();
    doc.season->header.relegated = 1;
    test::ScriptedServices scripted;
    PlaceCurveDialog dialog(doc, scripted.services);
    dialog.show();
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* list = dialog.control<QListWidget>(9);
    auto* chart = dialog.findChild<PlaceChart*>("c20");
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Tabellenverlauf");
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(chart->teams(), std::vector<int>{4});  // the leader, D
    EXPECT_EQ(chart->days(), 2);

    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Space);  // and A
    EXPECT_EQ(chart->teams(), (std::vector<int>{4, 1}));
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Space);  // without D
    EXPECT_EQ(chart->teams(), std::vector<int>{1});

    // Place 1 at the top, the last day at the right; the legend right of
    // the plot, clear of every curve and zone.
    const ChartGeometry g = chart->chartGeometry();
    EXPECT_LT(g.pointOf(1, 1).y(), g.pointOf(1, 4).y());
    EXPECT_LT(g.pointOf(1, 1).x(), g.pointOf(2, 1).x());
    EXPECT_GT(g.legend.left(), g.plot.right());
    EXPECT_LE(g.legend.right(), chart->width());
    EXPECT_EQ(chart->chart().seriesNames, std::vector<std::string>{"A"});

    // Without curves, between the days: the leader's place and the relegated
    // place shaded in the print's colours, the places between not.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Space);
    ASSERT_TRUE(chart->teams().empty());
    const ExportChart& shown = chart->chart();
    ASSERT_EQ(shown.bands.size(), 2u);
    const QColor leader = ChartBandColour(shown, 0), relegation = ChartBandColour(shown, 1);
    EXPECT_NE(leader, relegation);
    QImage image(chart->size(), QImage::Format_RGB32);
    chart->render(&image);
    const ChartGeometry plain = chart->chartGeometry();  // wider without a legend
    const int x = static_cast<int>((plain.pointOf(1, 1).x() + plain.pointOf(2, 1).x()) / 2);
    const auto at = [&](int place) {
        return image.pixelColor(x, static_cast<int>(plain.pointOf(1, place).y()));
    };
    EXPECT_EQ(at(1), leader);
    EXPECT_EQ(at(4), relegation);
    for (int place : {2, 3}) {
        EXPECT_NE(at(place), leader) << place;
        EXPECT_NE(at(place), relegation) << place;
    }
}

}  // namespace
}  // namespace rzk
