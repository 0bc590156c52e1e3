// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/StandingsWindow.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QFontInfo>
#include <QImage>
#include <QMdiArea>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

#include "gui/widgets/QtText.h"

namespace rzk {
namespace {

// Header colours hold red in the lowest byte and blue in the highest, the reverse of QRgb; white
// and black read the same either way.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

// One line of the standings: wins, draws, losses, goals for and against, and the trend, where 0 is
// up, 1 unchanged and 2 down.
struct TeamRow {
    const char* name;
    int w, d, l, gf, ga, trend;
};

// 18 teams after match day 12, already in standings order.
const TeamRow kBundesliga[] = {
    {"Borussia Dortmund", 8, 3, 1, 29, 11, 1},
    {"FC Bayern München", 8, 2, 2, 27, 13, 0},
    {"Borussia Mönchengladbach", 7, 3, 2, 22, 14, 2},
    {"Hamburger SV", 6, 4, 2, 20, 15, 0},
    {"1. FC Kaiserslautern", 5, 5, 2, 17, 12, 2},
    {"VfB Stuttgart", 5, 4, 3, 25, 19, 1},
    {"Bayer Leverkusen", 5, 4, 3, 18, 15, 0},
    {"SV Werder Bremen", 5, 3, 4, 17, 16, 2},
    {"Karlsruher SC", 4, 5, 3, 19, 18, 1},
    {"TSV 1860 München", 4, 4, 4, 16, 16, 0},
    {"FC Schalke 04", 4, 4, 4, 13, 15, 2},
    {"1. FC Köln", 3, 5, 4, 14, 16, 1},
    {"Eintracht Frankfurt", 3, 4, 5, 15, 21, 0},
    {"Fortuna Düsseldorf", 3, 4, 5, 12, 19, 2},
    {"Hansa Rostock", 3, 3, 6, 14, 20, 1},
    {"VfL Bochum", 2, 5, 5, 11, 18, 2},
    {"KFC Uerdingen 05", 2, 4, 6, 10, 19, 0},
    {"FC St. Pauli", 1, 4, 7, 9, 103, 2},
};

// Builds a season from the first teams of the list above. teams must lie between 0 and 18, since
// the index is not checked. Font and point rule are left at the defaults of LeagueTable, which the
// tests count on when they expect 15 pixels and two points for a win.
LeagueTable makeSeason(int teams) {
    LeagueTable s;
    s.header.tableName = "Bundesliga 1995/96";
    s.header.created = "5.3.1996";
    s.header.changed = "16.12.2026";
    s.header.currentDay = teams > 0 ? 12 : 0;
    s.header.textColour = kBlack;
    s.header.backgroundColour = kGreen;
    for (int i = 0; i < teams; ++i) {
        const TeamRow& r = kBundesliga[i];
        TeamEntry t;
        t.id = static_cast<std::int16_t>(i + 1);
        t.name = r.name;
        t.place = static_cast<std::uint8_t>(i + 1);
        t.wins = static_cast<std::int16_t>(r.w);
        t.draws = static_cast<std::int16_t>(r.d);
        t.losses = static_cast<std::int16_t>(r.l);
        t.games = static_cast<std::int16_t>(r.w + r.d + r.l);
        // An odd number of games gives the extra one to the away games; with the 12 games of each
        // team here both are 6.
        t.homeGames = static_cast<std::int16_t>(t.games / 2);
        t.awayGames = static_cast<std::int16_t>(t.games - t.homeGames);
        t.goalsScored = static_cast<std::int16_t>(r.gf);
        t.goalsConceded = static_cast<std::int16_t>(r.ga);
        // Two-point rule: the first team with 8 wins, 3 draws and 1 loss gets 2 * 8 + 3 = 19 plus
        // and 2 * 1 + 3 = 5 minus points, together two for each of its 12 games.
        t.plusPoints = static_cast<std::uint8_t>(2 * r.w + r.d);
        t.minusPoints = static_cast<std::uint8_t>(2 * r.l + r.d);
        t.trend = static_cast<std::uint8_t>(r.trend);
        s.teams.push_back(t);
    }
    return s;
}

// Every character 10 pixels wide: positions can be checked by hand.
int tenPerChar(const QString& s) { return 10 * static_cast<int>(s.size()); }

QStringList texts(const std::vector<PlacedText>& v) {
    QStringList out;
    for (const auto& t : v) out << t.text;
    return out;
}

// Dark pixels = text in black on the light backgrounds these tests use.
bool isInk(QRgb p) { return qGray(p) < 128; }

// Smallest rectangle around the dark pixels of the area. The area is cut to the image first,
// because pixel() must not be asked outside it. Without ink the result stays a null rectangle, so
// isValid() tells whether anything was drawn there.
QRect inkBounds(const QImage& img, QRect area) {
    area &= img.rect();
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(img.pixel(x, y))) found |= QRect(x, y, 1, 1);
    return found;
}

// The windows are built on doc_, so a test first sets the season and then calls window(). Pixel
// tests take the expected places from layoutOf() and compare them with the picture from render().
class StandingsWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<StandingsWindow> window(FontList fonts = FontList()) {
        auto w =
            std::make_unique<StandingsWindow>(doc_, QString::fromUtf8(kUntitledCaption), std::move(fonts));
        // With the attribute left on, close() would delete the window a second time behind the
        // unique_ptr.
        w->setAttribute(Qt::WA_DeleteOnClose, false);  // owned here
        return w;
    }
    static QImage render(const StandingsWindow& w, QSize size = {900, 600}) {
        QImage img(size, QImage::Format_RGB32);
        // Magenta marks what render() leaves unpainted. Its qGray value is 127, so such pixels
        // would also count as ink and not pass as empty background.
        img.fill(Qt::magenta);
        QPainter p(&img);
        w.render(p);
        return img;
    }
    // Repeats the layout with the metrics of the window's own font, so the positions fit the
    // picture that render() gives for the same document.
    StandingsLayout layoutOf(const StandingsWindow& w) const {
        const QFontMetrics fm(w.normalFont());
        return layoutStandings(*doc_.season, drawingFontSize(doc_.season->header.fontSize),
                               [&fm](const QString& s) { return fm.horizontalAdvance(s); });
    }

    Document doc_;
};

TEST(StandingsLayout, PositionsDeriveFromFontSizeAndWidths) {
    LeagueTable s = makeSeason(3);
    s.teams[0].name = "Aachen";
    s.teams[1].name = "Borussia Mönchengladbach";  // 24 characters, the longest
    s.teams[1].goalsScored = 103;
    const StandingsLayout l = layoutStandings(s, 15, tenPerChar);

    ASSERT_EQ(l.header.size(), 4u);
    EXPECT_EQ(texts(l.header), QStringList({"Bundesliga 1995/96", "Erstelldatum: 5.3.1996",
                                            "Letzte Änderung: 16.12.2026", "12. Spieltag"}));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(l.header[i].x, 15);
        // With font size F the first line stands at 30 + F and each further one F + 2 lower: for
        // 15 that is 45, 62, 79 and 96.
        EXPECT_EQ(l.header[i].y, 45 + 17 * i);
    }

    // w("88.") = w("888") = 30, w("88") = 20, w(":") = 10, w("   ") = 30, longest name 240.
    using A = PlacedText::Align;
    // Each ratio is three cells around a colon: goals scored end at 697, the colon is centred on
    // 707, goals conceded begin at 719. The points repeat this with 789, 799 and 811.
    const int xs[] = {65, 97, 397, 437, 477, 537, 577, 617, 697, 707, 719, 789, 799, 811};
    const A aligns[] = {A::Right, A::Left,  A::Right,  A::Right, A::Right, A::Right,  A::Right,
                        A::Right, A::Right, A::Centre, A::Left,  A::Right, A::Centre, A::Left};
    ASSERT_EQ(l.rows.size(), 3u);
    for (int r = 0; r < 3; ++r) {
        const StandingsRow& row = l.rows[r];
        // The first row stands five line steps below the first header line, 45 + 5 * 17 = 130,
        // whatever number of teams follows.
        EXPECT_EQ(row.y, 130 + 17 * r);
        ASSERT_EQ(row.cells.size(), 14u);
        for (int c = 0; c < 14; ++c) {
            EXPECT_EQ(row.cells[c].x, xs[c]) << "row " << r << " cell " << c;
            EXPECT_EQ(row.cells[c].y, row.y);
            EXPECT_EQ(row.cells[c].align, aligns[c]) << "cell " << c;
        }
        EXPECT_EQ(row.trendX, 861);
    }
    EXPECT_EQ(l.rows[1].cells[0].text, "2.");
    EXPECT_EQ(l.rows[1].cells[8].text, "103");  // right-aligned at the x of two-digit values

    // Titles once, above the first row, their left bottom corner F/2 = 7 above it.
    const QStringList titles = {
        "Absolvierte Spiele", "Heimspiele",    "Auswärtsspiele",  "Siege",  "Unentschieden",
        "Niederlagen",        "Torverhältnis", "Punktverhältnis", "Tendenz"};
    EXPECT_EQ(texts(l.titles), titles);
    // The titles take the x of cells 2 to 7, then of the two colons, 707 and 799, and last the
    // trend's 861, so a ratio has one title over its middle.
    const int titleXs[] = {397, 437, 477, 537, 577, 617, 707, 799, 861};
    for (std::size_t i = 0; i < l.titles.size(); ++i) {
        EXPECT_EQ(l.titles[i].x, titleXs[i]);
        EXPECT_EQ(l.titles[i].y, 123);
    }

    // Three points for a win: the plus points alone under "Punkte", the trend where it was.
    s.header.pointRule = PointRule::ThreePoints;
    const StandingsLayout three = layoutStandings(s, 15, tenPerChar);
    // Colon and minus points drop out, so 14 cells become 12. The plus points now end where the
    // colon was, at 799, and their title starts one two-digit width to the left, 799 - 20 = 779.
    ASSERT_EQ(three.rows[0].cells.size(), 12u);
    EXPECT_EQ(three.rows[0].cells[11].x, 799);
    EXPECT_EQ(three.rows[0].cells[11].align, A::Right);
    EXPECT_EQ(three.rows[0].cells[11].text, QString::number(s.teams[0].plusPoints));
    EXPECT_EQ(three.titles[7].text, "Punkte");
    EXPECT_EQ(three.titles[7].x, 779);
    EXPECT_EQ(three.rows[0].trendX, 861);
    s.header.pointRule = PointRule::TwoPoints;

    // Another font size moves every line.
    const StandingsLayout big = layoutStandings(s, 20, tenPerChar);
    // Font size 20 gives a line step of 22 and a first line at 50. The rows then start at 50 + 5 *
    // 22 = 160, and the titles stand 20 / 2 = 10 above that.
    EXPECT_EQ(big.header[3].y, 50 + 3 * 22);
    EXPECT_EQ(big.rows[0].y, 160);
    EXPECT_EQ(big.rows[0].cells[0].x, 20 + 30 + 20);
    EXPECT_EQ(big.titles[0].y, 150);
}

TEST(StandingsLayout, EmptyTeamListShowsOnlyTheHeaderAndDayZero) {
    LeagueTable s = makeSeason(0);
    const StandingsLayout l = layoutStandings(s, 15, tenPerChar);
    EXPECT_EQ(l.header.size(), 4u);
    EXPECT_EQ(l.header[3].text, "0. Spieltag");
    EXPECT_TRUE(l.rows.empty());
    EXPECT_TRUE(l.titles.empty());
}

TEST(StandingsLayout, RowsFollowTheTeamList) {
    LeagueTable s = makeSeason(18);
    // The list is put out of order on purpose: the layout must take the teams as they come and not
    // sort them by place.
    std::swap(s.teams[0], s.teams[17]);
    const StandingsLayout l = layoutStandings(s, 15, tenPerChar);
    ASSERT_EQ(l.rows.size(), 18u);
    for (std::size_t i = 0; i < 18; ++i) {
        EXPECT_EQ(l.rows[i].cells[1].text, qs(s.teams[i].name));
        EXPECT_EQ(l.rows[i].trend, s.teams[i].trend);
    }
    // The number comes from the team's stored place, not from the row: the team moved to the top
    // still shows 18.
    EXPECT_EQ(l.rows[0].cells[0].text, "18.");
}

TEST(StandingsLayout, TrendSymbolsFollowTheInstalledFaces) {
    struct Case {
        QStringList faces;
        TrendStyle style;
    };
    // With both faces installed Wingdings wins over Symbol, and the order of the list does not
    // matter.
    const Case cases[] = {
        {{"Arial", "Symbol", "Wingdings"}, TrendStyle::Wingdings},
        {{"Symbol", "Arial"}, TrendStyle::Symbol},
        {{"wingdings", "symbol"}, TrendStyle::Drawn},  // the names must match exactly
        {{}, TrendStyle::Drawn},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseTrendStyle(FontList(c.faces)), c.style) << c.faces.join(',').toStdString();

    EXPECT_EQ(trendCharacter(TrendStyle::Wingdings, 0), QChar(233));
    EXPECT_EQ(trendCharacter(TrendStyle::Wingdings, 1), QChar('l'));
    EXPECT_EQ(trendCharacter(TrendStyle::Wingdings, 2), QChar(234));
    EXPECT_EQ(trendCharacter(TrendStyle::Symbol, 0), QChar(173));
    EXPECT_EQ(trendCharacter(TrendStyle::Symbol, 1), QChar(168));
    EXPECT_EQ(trendCharacter(TrendStyle::Symbol, 2), QChar(175));
    EXPECT_TRUE(trendCharacter(TrendStyle::Drawn, 0).isNull());
    // Trends run from 0 to 2; for any other stored value, such as 7, there is a null character
    // instead of a wrong symbol.
    EXPECT_TRUE(trendCharacter(TrendStyle::Wingdings, 7).isNull());
}

TEST_F(StandingsWindowTest, WindowPicksItsTrendFontFromTheList) {
    doc_.season = makeSeason(2);
    EXPECT_EQ(window(FontList({"Wingdings", "Liberation Serif"}))->trendStyle(), TrendStyle::Wingdings);
    EXPECT_EQ(window(FontList({"Symbol"}))->trendStyle(), TrendStyle::Symbol);
    // This machine has neither face under that name: drawn symbols.
    EXPECT_EQ(window()->trendStyle(), TrendStyle::Drawn);
}

TEST_F(StandingsWindowTest, BackgroundFillsTheFixedRectangleOnly) {
    doc_.season = makeSeason(18);
    doc_.season->header.backgroundColour = 0x0000FF;  // red
    auto w = window();
    const QRgb red = qRgb(255, 0, 0);
    // The second round is scrolled in both directions. The text moves then, but the background
    // must stay on the same pixels.
    for (int scroll : {0, 5}) {
        auto* canvas = qobject_cast<QAbstractScrollArea*>(w->widget());
        ASSERT_NE(canvas, nullptr);
        canvas->horizontalScrollBar()->setValue(scroll);
        canvas->verticalScrollBar()->setValue(scroll);
        const QImage img = render(*w);
        EXPECT_EQ(img.pixel(0, 0), red);
        // The rectangle is 784 by 462 pixels, so 783 and 461 are the last coloured column and row,
        // and the checks below start one pixel further out.
        EXPECT_EQ(img.pixel(783, 461), red);
        EXPECT_EQ(img.pixel(783, 5), red);
        EXPECT_NE(img.pixel(784, 10), red);
        EXPECT_NE(img.pixel(785, 10), red);
        EXPECT_NE(img.pixel(10, 462), red);
        EXPECT_NE(img.pixel(899, 599), qRgb(255, 0, 255)) << "the rest is painted too";
    }
}

TEST_F(StandingsWindowTest, EmptyTeamListDrawsOnlyTheHeaderLines) {
    doc_.season = makeSeason(0);
    doc_.season->header.backgroundColour = kWhite;
    auto w = window();
    const QImage img = render(*w);
    const QRect ink = inkBounds(img, QRect(0, 0, 784, 462));
    ASSERT_TRUE(ink.isValid());
    // The first line starts at 45. The fourth starts at 45 + 3 * 17 = 96 and is 17 high, so no ink
    // may lie below 113.
    EXPECT_GE(ink.top(), 45);
    EXPECT_LE(ink.bottom(), 45 + 3 * 17 + 17);  // four lines
    EXPECT_EQ(layoutOf(*w).header[3].text, "0. Spieltag");
}

TEST_F(StandingsWindowTest, TitlesRiseFromAboveTheFirstRow) {
    doc_.season = makeSeason(18);
    doc_.season->header.backgroundColour = kWhite;
    auto w = window();
    const StandingsLayout l = layoutOf(*w);
    const QImage img = render(*w);
    const int rowTop = l.rows[0].y;
    // Half the font size of 15, rounded down to 7, as in the layout: with the first row at 130 the
    // titles are anchored at 123.
    const int anchor = rowTop - 7;
    // Nothing between the titles and the first row; the titles' ink rises above their anchor.
    EXPECT_FALSE(inkBounds(img, QRect(0, anchor + 1, 784, rowTop - anchor - 1)).isValid());
    for (const PlacedText& t : l.titles) {
        // A narrow strip over the anchor, 14 wide and 40 high, catches just the beginning of this
        // title. Its lowest ink has to lie within a few pixels of the anchor.
        const QRect ink = inkBounds(img, QRect(t.x - 2, anchor - 40, 14, 40));
        ASSERT_TRUE(ink.isValid()) << t.text.toStdString();
        EXPECT_LE(ink.bottom(), anchor) << t.text.toStdString();
        EXPECT_GE(ink.bottom(), anchor - 6) << t.text.toStdString();
    }
    // The long titles reach far up and to the right: they are turned, not flat.
    const QRect first = inkBounds(img, QRect(l.titles[0].x - 2, 0, 120, anchor + 1));
    // Flat text of 15 pixels would be far lower than 50, so this height can only come from turned
    // text.
    EXPECT_GT(first.height(), 50);
}

TEST_F(StandingsWindowTest, GoalsEndAtTheSameColumnWhateverTheirDigits) {
    doc_.season = makeSeason(18);  // the last team has conceded 103 goals
    doc_.season->teams[0].goalsScored = 103;
    doc_.season->header.backgroundColour = kWhite;
    auto w = window();
    const StandingsLayout l = layoutOf(*w);
    const QImage img = render(*w);
    // Looks 60 pixels to the left of the cell's x and a little beyond it. Ink of a neighbouring
    // column may fall into the strip, but it lies further left and does not change the right edge.
    auto rightEdge = [&](int row, int cell) {
        const PlacedText& t = l.rows[row].cells[cell];
        return inkBounds(img, QRect(t.x - 60, t.y, 62, 15)).right();
    };
    // The mirror image for left-aligned cells: the strip starts one pixel before x, and the left
    // edge is not touched by whatever stands further right.
    auto leftEdge = [&](int row, int cell) {
        const PlacedText& t = l.rows[row].cells[cell];
        return inkBounds(img, QRect(t.x - 1, t.y, 60, 15)).left();
    };
    EXPECT_NEAR(rightEdge(0, 8), rightEdge(1, 8), 1);  // 103 and 27 scored
    // Right-aligned text ends just before its x, so the last ink is expected at x - 1; one pixel
    // of tolerance allows for the shape of the digit.
    EXPECT_NEAR(rightEdge(0, 8), l.rows[0].cells[8].x - 1, 1);
    EXPECT_NEAR(leftEdge(17, 10), leftEdge(16, 10), 1);  // 103 and 19 conceded
    EXPECT_EQ(l.rows[17].cells[10].text, "103");
}

TEST_F(StandingsWindowTest, TrendSymbolsAreDrawnWithoutSymbolFonts) {
    doc_.season = makeSeason(3);  // trends: unchanged, up, down
    doc_.season->header.backgroundColour = kWhite;
    // The list names neither Wingdings nor Symbol, so the window has to draw the symbols itself,
    // whatever the machine has installed.
    auto w = window(FontList({"Liberation Serif"}));
    ASSERT_EQ(w->trendStyle(), TrendStyle::Drawn);
    const StandingsLayout l = layoutOf(*w);
    const QImage img = render(*w);
    std::vector<QImage> cells;
    for (const StandingsRow& row : l.rows) {
        // 17 pixels from trendX - 8 to trendX + 8, so trendX is the exact middle and the centring
        // can be read from the ink.
        const QRect cell(row.trendX - 8, row.y, 17, 17);
        const QRect ink = inkBounds(img, cell);
        ASSERT_TRUE(ink.isValid()) << "trend " << row.trend;
        EXPECT_NEAR(ink.center().x(), row.trendX, 1) << "centred";
        cells.push_back(img.copy(cell));
    }
    EXPECT_NE(cells[0], cells[1]);
    EXPECT_NE(cells[1], cells[2]);
    EXPECT_NE(cells[0], cells[2]);
    // Up: widest at the bottom of the head, which is above the middle; down the other way.
    auto inkRow = [&](const QImage& c, int y) {
        int n = 0;
        for (int x = 0; x < c.width(); ++x) n += isInk(c.pixel(x, y));
        return n;
    };
    // The second row has trend 0, up, and the third trend 2, down. The first is unchanged and has
    // no direction to test, just its difference from the other two.
    const QRect up = inkBounds(cells[1], cells[1].rect());
    EXPECT_GT(inkRow(cells[1], up.top() + up.height() / 3), inkRow(cells[1], up.bottom() - 1));
    const QRect down = inkBounds(cells[2], cells[2].rect());
    EXPECT_GT(inkRow(cells[2], down.bottom() - down.height() / 3), inkRow(cells[2], down.top() + 1));
}

TEST_F(StandingsWindowTest, ScrollingMovesTheStandingsByItsUnits) {
    doc_.season = makeSeason(18);
    doc_.season->header.backgroundColour = kWhite;
    // The larger font makes the table wider than the background, which the check on before.right()
    // relies on.
    doc_.season->header.fontSize = 20;
    auto w = window();
    auto* canvas = qobject_cast<QAbstractScrollArea*>(w->widget());
    ASSERT_NE(canvas, nullptr);
    for (QScrollBar* bar : {canvas->horizontalScrollBar(), canvas->verticalScrollBar()}) {
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 30);
        EXPECT_EQ(bar->singleStep(), 1);
    }
    // The standings reach beyond the background here; outside it they stand on the window's colour.
    const QSize size(1200, 800);
    const QRect before = inkBounds(render(*w, size), QRect(QPoint(0, 0), size));
    canvas->horizontalScrollBar()->setValue(1);
    canvas->verticalScrollBar()->setValue(2);
    const QRect after = inkBounds(render(*w, size), QRect(QPoint(0, 0), size));
    ASSERT_GT(before.right(), 784);
    // One horizontal unit is 30 pixels and one vertical unit 20. The bars are set to different
    // values, 1 and 2, so mixed-up axes or units would show in the numbers.
    EXPECT_EQ(after.right(), before.right() - 30);
    EXPECT_EQ(after.bottom(), before.bottom() - 2 * 20);
}

TEST_F(StandingsWindowTest, DamagedFontSizesDrawWithoutHarm) {
    struct Case {
        int stored, drawn;
    };
    // 6 is small but drawn as stored; 0 and negative sizes fall back to 15, and too large ones are
    // cut to 200.
    for (const Case c : {Case{15, 15}, Case{6, 6}, Case{0, 15}, Case{-40, 15}, Case{32767, 200}}) {
        doc_.season = makeSeason(18);
        doc_.season->header.fontSize = static_cast<std::int16_t>(c.stored);
        EXPECT_EQ(drawingFontSize(c.stored), c.drawn);
        auto w = window();
        EXPECT_EQ(QFontInfo(w->normalFont()).pixelSize(), c.drawn);
        // The picture is not looked at; the drawing just has to get through with the damaged size.
        render(*w);
        EXPECT_EQ(doc_.season->header.fontSize, c.stored) << "the header keeps its value";
    }
}

TEST_F(StandingsWindowTest, DefaultFontsWorkOnThisMachineWithoutWarnings) {
    // Static because qInstallMessageHandler takes a plain function pointer, so the lambda cannot
    // capture a local list. It is cleared for the case that the test is run repeatedly in one
    // process.
    static QStringList warnings;
    warnings.clear();
    auto previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        // Debug and info output does not count, nor does the message about propagateSizeHints,
        // which comes from the platform plugin and not from the fonts.
        if (type != QtDebugMsg && type != QtInfoMsg && !msg.contains("propagateSizeHints")) warnings << msg;
    });
    doc_.season = makeSeason(18);  // "Times New Roman", 15 pixels
    doc_.season->header.fontFace = "Keine Solche Schrift";
    {
        // The inner block destroys the window while the handler is still in place, so warnings
        // from its destruction are caught as well.
        auto w = window();
        render(*w);
        const QFontInfo info(w->normalFont());
        EXPECT_EQ(info.pixelSize(), 15);
        EXPECT_FALSE(info.family().isEmpty());
        // Which family replaces the unknown face depends on the machine. It is checked just where
        // Times New Roman is absent and Liberation Serif present; elsewhere a non-empty family is
        // enough.
        if (w->fontList().find("Times New Roman") < 0 && w->fontList().find("Liberation Serif") >= 0) {
            EXPECT_EQ(info.family(), "Liberation Serif");
        }
    }
    // The old handler is put back before the check, so it is in place again for the tests that
    // follow even if this one fails.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(StandingsWindowTest, RefreshTakesNewColoursAndFont) {
    doc_.season = makeSeason(18);
    auto w = window();
    EXPECT_EQ(render(*w).pixel(5, 5), qRgb(0, 255, 0));
    doc_.season->header.backgroundColour = 0xFF0000;  // blue
    doc_.season->header.fontSize = 20;
    // The window reads the header of doc_ itself, so the changed values need not be handed over;
    // refresh() makes it take up the new font.
    w->refresh();
    EXPECT_EQ(render(*w).pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(QFontInfo(w->normalFont()).pixelSize(), 20);
}

TEST_F(StandingsWindowTest, SitsAtTheTopLeftOfTheMdiArea) {
    doc_.season = makeSeason(18);
    QMdiArea area;
    area.resize(1000, 700);
    // Created with new and given to the area, which deletes it as its parent. The unique_ptr of
    // window() would be a second owner here.
    auto* w = new StandingsWindow(doc_, "/home/liga/bl9596.rzk", &area);
    area.addSubWindow(w);
    area.show();
    w->show();
    // No one sets a geometry in this test, so position and size come from the window itself.
    EXPECT_EQ(w->geometry(), QRect(0, 0, 792, 481));
    EXPECT_EQ(w->windowTitle(), "/home/liga/bl9596.rzk");
}

TEST_F(StandingsWindowTest, CloseAsksTheCloseCheck) {
    doc_.season = makeSeason(2);
    QMdiArea area;
    // WA_DeleteOnClose is left as the window sets it, unlike in window(). The QPointer turns null
    // when the window is deleted, so the test can ask for it without touching freed memory.
    QPointer<StandingsWindow> w = new StandingsWindow(doc_, "Ohne Namen", &area);
    area.addSubWindow(w);
    area.show();
    int asked = 0, closed = 0;
    bool allow = false;
    // Returning false refuses the close. allow is captured by reference, so the test can change
    // the answer between the two attempts.
    w->setCloseCheck([&] {
        ++asked;
        return allow;
    });
    QObject::connect(w, &StandingsWindow::closedByUser, [&] { ++closed; });

    EXPECT_FALSE(w->close());
    // deleteLater() takes effect through a posted event, and no event loop runs here to deliver
    // it. Sending these events by hand proves that a refused close has not left a deletion
    // waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(closed, 0);

    allow = true;
    EXPECT_TRUE(w->close());
    EXPECT_EQ(asked, 2);
    // Still one signal after two attempts: closedByUser belongs to the close that was allowed, not
    // to the one refused.
    EXPECT_EQ(closed, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull()) << "the window deletes itself";
}

}  // namespace
}  // namespace rzk
