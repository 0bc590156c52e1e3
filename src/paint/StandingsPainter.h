// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing the standings: header lines, column titles turned 45 degrees, one
// row per team with place and trend. The standings window and printing both
// draw through this, so paper shows what the window shows.

#include <QColor>
#include <QFont>
#include <QString>
#include <cstddef>
#include <functional>
#include <vector>

#include "core/data/Records.h"
#include "paint/FontList.h"

class QFontMetrics;
class QPainter;

namespace rzk {

// How trend symbols are written: in Wingdings or Symbol when such a face is
// installed, otherwise drawn as arrows and a dot.
enum class TrendStyle { Wingdings, Symbol, Drawn };
TrendStyle chooseTrendStyle(const FontList& fonts);
// The character for trend 0 (up), 1 (unchanged) or 2 (down) in the trend
// font; a null character for drawn symbols and unknown trends.
QChar trendCharacter(TrendStyle style, int trend);

// The font size the standings are drawn with: a damaged file may hold 0, a
// negative or a huge size, which must not break drawing. The header keeps its value.
int drawingFontSize(int headerSize);

// Where every text of the standings goes; all positions derive from the font
// size and the widths the normal font measures. Paint draws exactly this.
struct PlacedText {
    enum class Align { Left, Right, Centre };  // x is the start, the end or the centre
    QString text;
    int x = 0;
    int y = 0;  // top of the text; for column titles the left bottom corner
    Align align = Align::Left;
};

struct StandingsRow {
    int y = 0;                      // top of the row
    std::vector<PlacedText> cells;  // place, name, games ... points
    int trendX = 0;                 // centre of the trend symbol, drawn at y + 1
    int trend = 1;
};

struct StandingsLayout {
    std::vector<PlacedText> header;  // the four header lines
    std::vector<PlacedText> titles;  // turned 45 degrees, rising to the upper right
    std::vector<StandingsRow> rows;  // team list order
    std::vector<PlacedText> notes;   // the point corrections counted, a line apart below the rows
};

using TextWidth = std::function<int(const QString&)>;
StandingsLayout layoutStandings(const LeagueTable& season, int fontSize, const TextWidth& width);

// The background colour fills this rectangle at the window's top left,
// whatever the window's size or scroll position.
inline constexpr int kBackgroundWidth = 784;
inline constexpr int kBackgroundHeight = 462;

// The header stores colours as red + 256 * green + 65536 * blue.
QColor fromColourRef(std::uint32_t c);

class StandingsPainter {
public:
    // Fonts, trend style and colours from the season's header (defaults without one).
    StandingsPainter(const LeagueTable* season, const FontList& fonts);

    const QFont& normalFont() const { return normalFont_; }
    TrendStyle trendStyle() const { return trendStyle_; }
    QColor background() const { return background_; }
    int fontSize() const { return fontSize_; }

    // Black text on white, as printing does unless asked for the window's colours.
    void usePaperColours() {
        background_ = Qt::white;
        text_ = Qt::black;
    }

    // Laid out with the metrics of normalFont() on the device drawn on.
    StandingsLayout layout(const LeagueTable& season, const QFontMetrics& fm) const;

    // Draws the rows [firstRow, endRow) moved up so that firstRow stands where
    // the first row does; the header lines only with `headerLines`, the column
    // titles always. Coordinates are the window's content coordinates.
    void paint(QPainter& painter, const StandingsLayout& layout, std::size_t firstRow, std::size_t endRow,
               bool headerLines) const;

    // The notes of the layout, as the window shows them under the rows (print
    // puts them under its own legend).
    void paintNotes(QPainter& painter, const StandingsLayout& layout) const;

    // Rightmost and topmost ink of the layout (turned titles included).
    int right(const StandingsLayout& layout, const QFontMetrics& fm) const;
    int top(const StandingsLayout& layout, const QFontMetrics& fm) const;

private:
    void drawTrend(QPainter& painter, const StandingsRow& row, int dy) const;

    int fontSize_;
    QFont normalFont_;
    QFont trendFont_;
    TrendStyle trendStyle_ = TrendStyle::Drawn;
    QColor background_;
    QColor text_;
};

}  // namespace rzk
