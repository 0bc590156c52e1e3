#pragma once
// The standings of the open season inside the main window: header lines,
// diagonal column titles, one row per team with place and trend.

#include <QColor>
#include <QFont>
#include <QMdiSubWindow>
#include <QString>
#include <functional>
#include <vector>

#include "core/data/Document.h"
#include "gui/widgets/FontList.h"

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
struct StandingsText {
    enum class Align { Left, Right, Centre };  // x is the start, the end or the centre
    QString text;
    int x = 0;
    int y = 0;  // top of the text; for column titles the left bottom corner
    Align align = Align::Left;
};

struct StandingsRow {
    int y = 0;                         // top of the row
    std::vector<StandingsText> cells;  // place, name, games ... minus points
    int trendX = 0;                    // centre of the trend symbol, drawn at y + 1
    int trend = 1;
};

struct StandingsLayout {
    std::vector<StandingsText> header;  // the four header lines
    std::vector<StandingsText> titles;  // turned 45 degrees, rising to the upper right
    std::vector<StandingsRow> rows;     // team list order
};

using TextWidth = std::function<int(const QString&)>;
StandingsLayout layoutStandings(const LeagueTable& season, int fontSize, const TextWidth& width);

// The background colour fills this rectangle at the window's top left,
// whatever the window's size or scroll position.
inline constexpr int kBackgroundWidth = 784;
inline constexpr int kBackgroundHeight = 462;

class StandingsWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    StandingsWindow(Document& doc, const QString& caption, QWidget* parent = nullptr);
    // With a given list of faces instead of the installed ones (tests).
    StandingsWindow(Document& doc, const QString& caption, FontList fonts, QWidget* parent = nullptr);

    // Asked when the window is closed (close box or close()); true lets the
    // season close. The window then emits closedByUser() and deletes itself.
    void setCloseCheck(std::function<bool()> check) { closeCheck_ = std::move(check); }

    // Remake fonts and colours from the header and repaint (after settings,
    // font or any change of the season).
    void refresh();

    // Draws the standings exactly as the window shows them (for tests and printing later),
    // the painter's device standing for the window's content area.
    using QMdiSubWindow::render;
    void render(QPainter& painter) const;

    const FontList& fontList() const { return fonts_; }
    TrendStyle trendStyle() const { return trendStyle_; }
    const QFont& normalFont() const { return normalFont_; }

signals:
    void closedByUser();  // the close check passed; the season is gone

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void paintStandings(QPainter& painter, const QRect& area) const;
    void drawTrend(QPainter& painter, const StandingsRow& row) const;
    int fontSize() const;

    Document& doc_;
    std::function<bool()> closeCheck_;
    class Canvas;
    Canvas* canvas_ = nullptr;
    FontList fonts_;
    QFont normalFont_;
    QFont trendFont_;
    TrendStyle trendStyle_ = TrendStyle::Drawn;
    QColor background_;
};

}  // namespace rzk
