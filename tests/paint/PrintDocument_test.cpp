// SPDX-License-Identifier: GPL-3.0-or-later
// The printed pages: the standings on paper drawn as the window draws them,
// long lists continued under their repeated titles.
#include "paint/PrintDocument.h"

#include <gtest/gtest.h>

#include <QImage>

#include "core/views/Palette.h"

#include "core/data/SeasonFixtures.h"
#include "gui/season/NewSeason.h"

namespace rzk {
namespace {

// Pixels of the blue text on yellow, smoothed edges included.
int BlueInk(const QImage& image, QRect area = {}) {
    if (area.isNull()) area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() - c.red() > 100) ++n;
        }
    return n;
}

// How many pixels of an image have this colour.
int Count(const QImage& image, QColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) ++n;
    return n;
}

TEST(PrintDocument, StandingsPageShowsTheWindowsColoursAndLongListsRepeatTheTitles) {
    Document doc = test::NewSeason(18);
    doc.season->header.backgroundColour = 0x00FFFF;  // yellow
    doc.season->header.textColour = 0xFF0000;        // blue
    const QSize a4(794, 1123);                       // A4 at 96 dpi
    const PrintDocument one(*doc.season, ExportItemsOf(*doc.season, {{"standings", {}}}), FontList(),
                            PrintOptions{true, "1.8.2026"});
    QImage image(a4, QImage::Format_RGB32);
    EXPECT_EQ(one.pageCount(image, a4), 1);
    const QImage page = one.pageImage(0, a4);
    EXPECT_GT(Count(page, QColor(255, 255, 0)), a4.width() * 100);  // the background across the width
    EXPECT_GT(BlueInk(page), 500);                                  // the text

    // 40 teams on a short page: several pages, each with the turned titles
    // above its rows.
    doc.season->teams.clear();
    for (int i = 1; i <= 40; ++i)
        doc.season->teams.push_back(test::MakeTeam(i, "Mannschaft " + std::to_string(i)));
    const PrintDocument many(*doc.season, ExportItemsOf(*doc.season, {{"standings", {}}}), FontList(),
                             PrintOptions{true, "1.8.2026"});
    const QSize shortPage(794, 350);
    const int pages = many.pageCount(image, shortPage);
    ASSERT_GE(pages, 3);
    const QImage first = many.pageImage(0, shortPage);
    const QImage last = many.pageImage(pages - 1, shortPage);
    // The titles rise to the upper right of the rows: ink there on every page.
    const QRect titles(shortPage.width() / 4, 0, shortPage.width() / 2, shortPage.height() * 3 / 8);
    EXPECT_GT(BlueInk(first, titles), 200);
    EXPECT_GT(BlueInk(last, titles), 200);
}

TEST(PrintDocument, StandingsCarryZoneBarsAndAManyColumnTableTurnsToLandscape) {
    LeagueTable season = test::MakeSeason(40, 2, 20, 2);
    season.header.relegated = 3;
    const QSize a4(794, 1123);
    const PrintDocument standings(season, ExportItemsOf(season, {{"standings", {}}}), FontList(),
                                  PrintOptions{false, "1.8.2026"});
    QImage probe(a4, QImage::Format_RGB32);
    const int pages = standings.pageCount(probe, a4);
    const auto bar = [](ZoneColour z) { return QColor::fromRgb(static_cast<QRgb>(ZonePaintOf(z).bar)); };
    EXPECT_GT(Count(standings.pageImage(0, a4), bar(ZoneColour::Top)), 20);  // the champion's bar
    // Relegation's bar beside the last rows, and once more in the legend under them.
    EXPECT_GT(Count(standings.pageImage(pages - 1, a4), bar(ZoneColour::Bottom)), 20);

    const PrintDocument cross(season, ExportItemsOf(season, {{"cross-table", {}}}), FontList(),
                              PrintOptions{false, "1.8.2026"});
    const QImage turned = cross.pageImage(0, a4);
    EXPECT_EQ(turned.size(), a4.transposed());
    const PrintDocument narrow(season, ExportItemsOf(season, {{"scorers", {}}}), FontList(),
                               PrintOptions{false, "1.8.2026"});
    EXPECT_EQ(narrow.pageImage(0, a4).size(), a4);
}

}  // namespace
}  // namespace rzk
