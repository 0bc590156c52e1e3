// SPDX-License-Identifier: GPL-3.0-or-later
// The goal and spectator charts rendered into an image: the curve's points
// in red at the chart's coordinates, the axes in black, and the labels at
// their marks.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/scorers/ScorersFixture.h"
#include "gui/scorers/ChartArea.h"
#include "gui/scorers/GoalChartDialog.h"
#include "gui/scorers/AttendanceChartDialog.h"
#include "gui/season/NewSeason.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

using test::Goal;
using test::Guest;
using test::Home;

// Renders two chart dialogs and compares single pixels with values worked out by hand. A test
// fills a Document, builds and shows the dialog on it, then reads labels by control id and pixels
// through Render. Pixels and label positions are both given relative to the chart's origin, with x
// running right and larger values at more negative y. That shared origin lets a scale label, an
// axis mark and a point of the curve be checked against the same numbers.
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

struct Rendered {
    QImage image;
    QPoint origin;
    // Takes chart coordinates, so y = -60 lies 60 pixels above the origin. Outside the image Qt
    // returns an invalid colour, which equals neither red nor black: an EXPECT_NE would then pass
    // without having looked at a real pixel.
    QColor at(int x, int y) const { return image.pixelColor(origin + QPoint(x, y)); }
    // Scans the whole image, not just the plot area, and counts exact matches; a red blended with
    // the background would not count.
    int redPixels() const {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == kRed;
        return n;
    }
};

// Image and origin come from the same widget, so they fit together. EXPECT is used because ASSERT
// needs a function returning void.
Rendered Render(RzkDialog& dialog, int areaId) {
    auto* area = dialog.control<ChartArea>(areaId);
    EXPECT_NE(area, nullptr);
    return {area->grab().toImage(), area->toWidget(0, 0)};
}

// Where the vertical middle of a label lies in the chart's coordinates.
QPoint LabelAt(RzkDialog& dialog, int areaId, int labelId) {
    auto* area = dialog.control<ChartArea>(areaId);
    auto* label = dialog.control<QLabel>(labelId);
    const QPoint center = label->mapTo(&dialog, label->rect().center());
    // Goes through the dialog, the common ancestor of label and chart, then subtracts the origin
    // that Render uses, so the result compares directly with the arguments of at().
    return area->mapFrom(&dialog, center) - area->toWidget(0, 0);
}

// Both ends are included, and each id in the range must belong to a QLabel because the pointer is
// used unchecked.
QStringList Texts(RzkDialog& dialog, int first, int last) {
    QStringList texts;
    for (int id = first; id <= last; ++id) texts << dialog.control<QLabel>(id)->text();
    return texts;
}

TEST(GoalChartDialog, DrawsOnePointPerMinuteAndLabelsTheMarks) {
    Document doc = test::NewSeason(4);
    doc.season->header.currentDay = 3;
    test::PutMatch(*doc.season, 1, 1, 2,
                   {{Home, 0, false, 1}, {Guest, 0, false, 45}, {Guest, 0, false, 45}, {Home, 0, false, 45}});
    // The last goal has no minute and must not appear in the curve: six goals are stored, but the
    // expected points add up to five.
    test::PutMatch(*doc.season, 2, 3, 4, {{Home, 0, false, 90}, {Home, 0}});
    test::ScriptedServices scripted;
    GoalChartDialog dialog(doc, scripted.services);
    dialog.show();

    EXPECT_EQ(dialog.windowTitle(), "Torverteilung über 90 Minuten");
    EXPECT_EQ(Texts(dialog, 11, 12), QStringList({"Liga", "3"}));
    EXPECT_EQ(Texts(dialog, 13, 17), QStringList({"2", "4", "6", "8", "10"}));
    // Labels 13 to 17 stand for 2 to 10 goals, 40 pixels apart, which makes 20 pixels a goal. The
    // tolerance of 1 absorbs the rounding of a label's centre.
    for (int k = 1; k <= 5; ++k) EXPECT_NEAR(LabelAt(dialog, 97, 12 + k).y(), -40 * k, 1) << k;

    const Rendered r = Render(dialog, 97);
    EXPECT_EQ(r.origin, QPoint(0, 199) + QPoint(ChartArea::kMargin, ChartArea::kMargin));
    for (int minute = 1; minute <= 90; ++minute) {
        const int goals = minute == 45 ? 3 : minute == 1 || minute == 90 ? 1 : 0;
        EXPECT_EQ(r.at(6 * minute, -20 * goals), kRed) << minute;
    }
    EXPECT_EQ(r.at(0, 0), kRed);
    // The curve rises from minute 44 at (264, 0) to minute 45 at (270, -60), so its middle is
    // (267, -30).
    EXPECT_EQ(r.at(267, -30), kRed);    // half way up to minute 45
    EXPECT_NE(r.at(270, -61), kRed);    // nothing above the highest point
    EXPECT_EQ(r.at(0, -200), kBlack);   // top of the vertical axis
    EXPECT_EQ(r.at(-3, -120), kBlack);  // a scale mark
    EXPECT_EQ(r.at(540, 2), kBlack);    // the last minute mark
    EXPECT_EQ(r.at(30, 2), kBlack);

    dialog.control<QPushButton>(kHelpButton)->click();
    EXPECT_EQ(scripted.help.topics, std::vector<int>{163});
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(doc.modified);
}

TEST(GoalChartDialog, MoreThanTwoHundredGoalsInAMinuteShowTheAxesOnly) {
    Document doc = test::NewSeason(2);
    // Eleven matches of 20 goals give 220 in minute 30; ten would just reach 200 and not exceed
    // it.
    for (int j = 0; j < 11; ++j)
        test::PutMatch(*doc.season, 1, 1, 2, std::vector<Goal>(20, Goal{Home, 0, false, 30}));
    test::ScriptedServices scripted;
    GoalChartDialog dialog(doc, scripted.services);
    dialog.show();
    EXPECT_EQ(Texts(dialog, 13, 17), QStringList({"", "", "", "", ""}));
    const Rendered r = Render(dialog, 97);
    // Not even the zero line is drawn in red, unlike a minute without goals in an ordinary chart.
    EXPECT_EQ(r.redPixels(), 0);
    EXPECT_EQ(r.at(0, -100), kBlack);
    EXPECT_EQ(r.at(300, 0), kBlack);
}

TEST(AttendanceChartDialog, DrawsOnePointPerMatchDayAndLabelsBothAxes) {
    struct Case {
        int teams;
        // A day may occur twice; its numbers are then added up, as with 30000 and 20000 on day 2.
        std::vector<std::pair<int, std::int32_t>> spectators;  // day, number
        QStringList scale;
        QStringList days;
        // x is 540 * day / days and y is 200 * sum / top of scale, both cut to whole pixels.
        std::vector<QPoint> points;
    };
    // Four teams play 6 days, so day 2 is at x = 180, and 50000 of 100000 gives y = -100. With two
    // teams the -1 on day 2 is drawn as zero. With 18 teams day 33 is at 524 (540 * 33 / 34 =
    // 524.1), and 399999 of 400000 stays at -199 instead of reaching -200.
    const Case cases[] = {
        {4,
         {{2, 30000}, {2, 20000}, {6, 100000}},
         {"20000", "40000", "60000", "80000", "100000"},
         {"0.", "1.", "2.", "3.", "4.", "5.", "6."},
         {{0, 0}, {90, 0}, {180, -100}, {270, 0}, {360, 0}, {450, 0}, {540, -200}}},
        {2,
         {{1, 150000}, {2, -1}},
         {"40000", "80000", "120000", "160000", "200000"},
         {"0.", "", "", "1.", "", "", "2."},
         {{0, 0}, {270, -150}, {540, 0}}},
        {18,
         {{34, 399999}},
         {"80000", "160000", "240000", "320000", "400000"},
         {"0.", "6.", "11.", "17.", "23.", "28.", "34."},
         {{524, 0}, {540, -199}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.teams);
        Document doc = test::NewSeason(c.teams);
        for (const auto& [day, number] : c.spectators)
            test::PutMatch(*doc.season, day, 1, 2, {}).spectators = number;
        // Made anew for each case, so the help topics checked below hold a single entry.
        test::ScriptedServices scripted;
        AttendanceChartDialog dialog(doc, scripted.services);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "Zuschauerverteilung über die Saison");
        EXPECT_EQ(Texts(dialog, 13, 17), c.scale);
        EXPECT_EQ(Texts(dialog, 18, 24), c.days);
        for (int k = 0; k < 7; ++k) EXPECT_NEAR(LabelAt(dialog, 98, 18 + k).x(), 90 * k, 1) << k;
        const Rendered r = Render(dialog, 98);
        EXPECT_EQ(r.origin, QPoint(1, 200) + QPoint(ChartArea::kMargin, ChartArea::kMargin));
        for (const QPoint& p : c.points) EXPECT_EQ(r.at(p.x(), p.y()), kRed) << p.x() << "," << p.y();
        EXPECT_EQ(r.at(-1, -200), kBlack);
        dialog.control<QPushButton>(kHelpButton)->click();
        EXPECT_EQ(scripted.help.topics, std::vector<int>{165});
    }
}

// Nine well-attended games in one day: the scale grows to hold them.
TEST(AttendanceChartDialog, ABusyDayWidensTheScaleAndNoMatchDaysDrawNoCurve) {
    Document busy = test::NewSeason(18);
    for (int k = 0; k < 9; ++k) test::PutMatch(*busy.season, 1, 1, 2, {}).spectators = 50000;
    test::ScriptedServices scripted;
    AttendanceChartDialog chart(busy, scripted.services);
    chart.show();
    EXPECT_EQ(Texts(chart, 13, 17), (QStringList{"100000", "200000", "300000", "400000", "500000"}));
    const Rendered r = Render(chart, 98);
    EXPECT_GT(r.redPixels(), 0);
    // Day 1 of 34 is at 540 / 34 = 15.88, cut to 15; 200 * 450000 / 500000 gives 180.
    EXPECT_EQ(r.at(15, -180), kRed);  // day 1 at 450000 of 500000

    Document none = test::SeasonOf(1);
    // The spectators are stored on purpose: the curve is missing because a single team has no
    // match days, not because there are no numbers.
    test::PutMatch(*none.season, 1, 1, 1, {}).spectators = 1000;
    AttendanceChartDialog empty(none, scripted.services);
    empty.show();
    EXPECT_EQ(Render(empty, 98).redPixels(), 0);
}

}  // namespace
}  // namespace rzk
