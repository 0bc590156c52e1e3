// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint/ChartPainter.h"

#include <QFontMetricsF>
#include <QLine>
#include <QList>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

#include "paint/QtText.h"

namespace rzk {

namespace {

// Draws export charts and the small distribution figures with a QPainter. For an export chart,
// ChartGeometryOf first measures the texts and divides the area into plot and legend. PaintChart
// then maps values through pointOf() and paints in layers: bands, axes and marks, titles, curves
// with their legend, and the band names last. Sizes derive from the font's line height, so a chart
// scales with its font. PaintChartFigure needs no such layout, as its points are already in
// pixels.
QColor Rgb(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// Place charts name every curve, even a single team's; other charts only
// tell several curves apart.
bool HasLegend(const ExportChart& c) { return c.yDown ? !c.series.empty() : c.series.size() > 1; }

}  // namespace

// Maps linearly from the first value and the span. With yDown, yFirst 0.5 and ySpan 18, place 1
// lies 0.5 / 18 of the height below the top edge; otherwise y grows upwards from the bottom.
QPointF ChartGeometry::pointOf(double x, double y) const {
    const double px = plot.left() + (x - xFirst) / xSpan * plot.width();
    const double py = yDown ? plot.top() + (y - yFirst) / ySpan * plot.height()
                            : plot.bottom() - (y - yFirst) / ySpan * plot.height();
    return {px, py};
}

ChartGeometry ChartGeometryOf(const ExportChart& c, const QRectF& area, const QFontMetricsF& fm) {
    const double line = fm.height();
    ChartGeometry g;
    g.yDown = c.yDown;
    if (c.yDown) {
        // Each place and day its own cell, so place 1 and the last day keep
        // clear of the frame and a band covers its places in full.
        g.xFirst = g.yFirst = 0.5;
        // At least 1, because pointOf() divides by the spans.
        g.xSpan = std::max(c.xMax, 1.0);
        g.ySpan = std::max(c.yMax, 1.0);
    } else {
        g.xSpan = std::max(c.xMax, 1.0);
        g.ySpan = std::max(c.yMax, 1.0);
    }
    double legendWidth = 0;
    // The 2.5 lines added to the widest chosen name hold the gap before the legend, the sample
    // stroke, the gap after it and half a line to spare. Names cut short by the width limit are
    // elided in PaintChart.
    if (HasLegend(c)) {
        for (std::size_t s = 0; s < c.seriesNames.size(); ++s)
            if (c.isChosen(s))
                legendWidth = std::max(legendWidth, fm.horizontalAdvance(qs(c.seriesNames[s])));
        // Whole names: the legend may take up to two fifths of the width.
        legendWidth = std::min(legendWidth + 2.5 * line, area.width() * 2 / 5);
    }
    double marks = 0;
    // These are the ticks that PaintChart writes, so the widest figure fits left of the axis.
    for (const double v : ChartTicks(c, false))
        marks = std::max(marks, fm.horizontalAdvance(ChartTickText(v)));
    // The figures, a gap, and the turned axis title with room of its own.
    const double left = area.left() + marks + line * 2;
    const double top = area.top() + line / 2;
    const double right = area.right() - (legendWidth > 0 ? legendWidth : line);
    // Marks and the axis title under the plot, and a line for the bands' names.
    const double bottom = area.bottom() - (c.bands.empty() ? 2.5 : 3.7) * line;
    // In an area too small for the margins the plot shrinks to zero size instead of turning inside
    // out.
    g.plot = QRectF(QPointF(left, top), QPointF(std::max(left, right), std::max(top, bottom)));
    if (legendWidth > 0)
        g.legend = QRectF(right + line / 2, top, area.right() - right - line / 2, area.height());
    return g;
}

// Colours repeat once the palette is used up.
QColor ChartSeriesColour(std::size_t series) { return Rgb(kSeriesPaint[series % kSeriesPaint.size()]); }

QColor ChartBandColour(const ExportChart& c, std::size_t band) {
    const auto& [first, last] = c.bands.at(band);
    // With yMax 18, places 16 to 18 are Bottom, 1 to 3 Top and 4 to 6 Middle. A band from place 1
    // down to the last place counts as Top, because Bottom also asks for first > 1.
    const ZoneColour zone = last >= static_cast<int>(c.yMax) && first > 1 ? ZoneColour::Bottom
                            : first <= 1                                  ? ZoneColour::Top
                                                                          : ZoneColour::Middle;
    return Rgb(ZonePaintOf(zone).band);
}

// The cast drops any fraction, so 2.5 would read as 2.
QString ChartTickText(double v) { return qs(GermanNumber(std::to_string(static_cast<long long>(v)))); }

ChartGeometry PaintChart(QPainter& p, const ExportChart& c, const std::vector<std::string>& legend,
                         const QRectF& area, const QFont& font) {
    p.save();
    p.setFont(font);
    // Read before the first setPen, since the pen changes for axes and curves and the texts need
    // this colour again.
    const QColor ink = p.pen().color();
    // Measured for the painter's device, so that widths fit its resolution.
    const QFontMetricsF fm(font, p.device());
    const double line = fm.height();
    const ChartGeometry g = ChartGeometryOf(c, area, fm);
    const double left = g.plot.left(), right = g.plot.right(), top = g.plot.top(), bottom = g.plot.bottom();
    const auto X = [&](double x) { return g.pointOf(x, g.yFirst).x(); };
    const auto Y = [&](double y) { return g.pointOf(g.xFirst, y).y(); };
    // Half the height of one place. In a plot 360 high with 18 places it is 10, so the band of
    // places 1 to 3 runs from 10 - 10 = 0 to 50 + 10 = 60 below the top.
    const double half = (bottom - top) / g.ySpan / 2;
    // Bands come first, as the later axes and curves must lie over them.
    for (std::size_t b = 0; b < c.bands.size(); ++b) {
        const double yt = std::max(top, Y(c.bands[b].first) - half);
        const double yb = std::min(bottom, Y(c.bands[b].second) + half);
        p.fillRect(QRectF(left, yt, right - left, yb - yt), ChartBandColour(c, b));
    }
    p.setPen(QPen(ink, line / 10));
    p.drawLine(QPointF(left, top), QPointF(left, bottom));
    p.drawLine(QPointF(left, bottom), QPointF(right, bottom));
    for (const double v : ChartTicks(c, false)) {
        p.drawLine(QPointF(left - line / 4, Y(v)), QPointF(left, Y(v)));
        p.drawText(QRectF(area.left(), Y(v) - line / 2, left - area.left() - line / 2, line),
                   Qt::AlignRight | Qt::AlignVCenter, ChartTickText(v));
    }
    for (const double v : ChartTicks(c, true)) {
        p.drawLine(QPointF(X(v), bottom), QPointF(X(v), bottom + line / 4));
        p.drawText(QRectF(X(v) - 2 * line, bottom + line / 4, 4 * line, line), Qt::AlignCenter,
                   QString::number(static_cast<long long>(v)));
    }
    p.drawText(QRectF(left, bottom + 1.3 * line, right - left, line), Qt::AlignCenter, qs(c.xTitle));
    p.save();
    p.translate(area.left() + line / 2, (top + bottom) / 2);
    // After the turn the x direction runs up the page, so the title's rectangle is as wide as the
    // plot is high.
    p.rotate(-90);
    p.drawText(QRectF(-(bottom - top) / 2, -line / 2, bottom - top, line), Qt::AlignCenter, qs(c.yTitle));
    p.restore();
    p.setRenderHint(QPainter::Antialiasing);
    // The grey curves first, so that the chosen ones stay on top; the legend
    // names the chosen ones.
    std::size_t named = 0;
    for (const bool chosen : {false, true})
        for (std::size_t s = 0; s < c.series.size(); ++s) {
            if (c.isChosen(s) != chosen) continue;
            QPolygonF curve;
            // Curves that are not place curves start at the origin, so a single value already
            // gives a line.
            if (!c.yDown) curve << g.pointOf(0, 0);
            for (const auto& [x, y] : c.series[s]) curve << g.pointOf(x, y);
            p.setPen(chosen ? QPen(ChartSeriesColour(s), line / 8) : QPen(Rgb(kOtherCurve), line / 16));
            p.drawPolyline(curve);
            if (curve.size() == 1) p.drawEllipse(curve.front(), line / 5, line / 5);  // one day: a dot
            // named counts only the chosen curves, so the legend has no gaps. Each chosen curve
            // needs its entry in seriesNames.
            if (chosen && !g.legend.isEmpty()) {
                const double y = g.legend.top() + double(named++) * line;
                const double x = g.legend.left();
                p.drawLine(QPointF(x, y + line / 2), QPointF(x + line, y + line / 2));
                // The sample stroke used the curve's pen; the name is written in the ink colour.
                p.setPen(ink);
                const double width = g.legend.right() - x - 1.5 * line;
                p.drawText(QRectF(x + 1.5 * line, y, width, line), Qt::AlignLeft | Qt::AlignVCenter,
                           fm.elidedText(qs(c.seriesNames[s]), Qt::ElideRight, width));
            }
        }
    // The bands' names under the chart.
    p.setPen(ink);
    double x = left;
    for (std::size_t b = 0; b < c.bands.size(); ++b) {
        // bandZones runs parallel to bands, and its zones count from 1: zone 1 takes legend[0]. A
        // zone outside the legend gets no name.
        const int zone = c.bandZones[b];
        if (zone < 1 || static_cast<std::size_t>(zone) > legend.size()) continue;
        const QString name = qs(legend[static_cast<std::size_t>(zone - 1)]);
        p.fillRect(QRectF(x, area.bottom() - line * 0.8, line * 0.7, line * 0.7),
                   ChartBandColour(c, b).darker(130));
        p.drawText(QPointF(x + line, area.bottom() - line * 0.2), name);
        // One line for the square and its gap, the name, and one line of space before the next.
        x += line * 2 + fm.horizontalAdvance(name);
    }
    p.restore();
    return g;
}

void PaintChartFigure(QPainter& painter, const ChartFigure& figure) {
    painter.save();
    painter.setPen(QPen(QColor(0, 0, 0), kChartAxisPenWidth, Qt::SolidLine, Qt::RoundCap));
    for (const ChartLine& line : figure.axes) painter.drawLine(line.x1, line.y1, line.x2, line.y2);
    if (!figure.curve.empty()) {
        QPen curvePen(QColor(255, 0, 0), 1);
        // A cosmetic pen stays one pixel wide when the painter is scaled.
        curvePen.setCosmetic(true);
        painter.setPen(curvePen);
        QList<QLine> segments;
        // Starting at 1 pairs each point with the one before: four points give three segments, a
        // single point none.
        for (std::size_t i = 1; i < figure.curve.size(); ++i)
            segments.append(
                QLine(figure.curve[i - 1].x, figure.curve[i - 1].y, figure.curve[i].x, figure.curve[i].y));
        painter.drawLines(segments);
    }
    painter.restore();
}

}  // namespace rzk
