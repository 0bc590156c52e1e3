#include "paint/ChartPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

#include "paint/QtText.h"

namespace rzk {

namespace {

const QColor kSeries[] = {QColor(0x15, 0x65, 0xc0), QColor(0xc6, 0x28, 0x28), QColor(0x2e, 0x7d, 0x32),
                          QColor(0x8e, 0x24, 0xaa), QColor(0xef, 0x6c, 0x00), QColor(0x00, 0x83, 0x8f),
                          QColor(0x6d, 0x4c, 0x41), QColor(0x54, 0x6e, 0x7a)};
const QColor kTopBand(0xd7, 0xec, 0xd7), kMiddleBand(0xd6, 0xe2, 0xf3), kBottomBand(0xf6, 0xd6, 0xd6);

// Place charts name every curve, even a single team's; other charts only
// tell several curves apart.
bool HasLegend(const ExportChart& c) { return c.yDown ? !c.series.empty() : c.series.size() > 1; }

}  // namespace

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
        g.xSpan = std::max(c.xMax, 1.0);
        g.ySpan = std::max(c.yMax, 1.0);
    } else {
        g.xSpan = std::max(c.xMax, 1.0);
        g.ySpan = std::max(c.yMax, 1.0);
    }
    double legendWidth = 0;
    if (HasLegend(c)) {
        for (const std::string& name : c.seriesNames)
            legendWidth = std::max(legendWidth, fm.horizontalAdvance(qs(name)));
        legendWidth = std::min(legendWidth + 2.5 * line, area.width() / 4);
    }
    const double left = area.left() + fm.horizontalAdvance(QStringLiteral("888888")) + line * 1.5;
    const double top = area.top() + line / 2;
    const double right = area.right() - (legendWidth > 0 ? legendWidth : line);
    // Marks and the axis title under the plot, and a line for the bands' names.
    const double bottom = area.bottom() - (c.bands.empty() ? 2.5 : 3.7) * line;
    g.plot = QRectF(QPointF(left, top), QPointF(std::max(left, right), std::max(top, bottom)));
    if (legendWidth > 0)
        g.legend = QRectF(right + line / 2, top, area.right() - right - line / 2, area.height());
    return g;
}

QColor ChartSeriesColour(std::size_t series) { return kSeries[series % std::size(kSeries)]; }

QColor ChartBandColour(const ExportChart& c, std::size_t band) {
    const auto& [first, last] = c.bands.at(band);
    if (last >= static_cast<int>(c.yMax) && first > 1) return kBottomBand;
    return first <= 1 ? kTopBand : kMiddleBand;
}

ChartGeometry PaintChart(QPainter& p, const ExportChart& c, const std::vector<std::string>& legend,
                         const QRectF& area, const QFont& font) {
    p.save();
    p.setFont(font);
    const QColor ink = p.pen().color();
    const QFontMetricsF fm(font, p.device());
    const double line = fm.height();
    const ChartGeometry g = ChartGeometryOf(c, area, fm);
    const double left = g.plot.left(), right = g.plot.right(), top = g.plot.top(), bottom = g.plot.bottom();
    const auto X = [&](double x) { return g.pointOf(x, g.yFirst).x(); };
    const auto Y = [&](double y) { return g.pointOf(g.xFirst, y).y(); };
    const double half = (bottom - top) / g.ySpan / 2;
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
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(static_cast<long long>(v)));
    }
    for (const double v : ChartTicks(c, true)) {
        p.drawLine(QPointF(X(v), bottom), QPointF(X(v), bottom + line / 4));
        p.drawText(QRectF(X(v) - 2 * line, bottom + line / 4, 4 * line, line), Qt::AlignCenter,
                   QString::number(static_cast<long long>(v)));
    }
    p.drawText(QRectF(left, bottom + 1.3 * line, right - left, line), Qt::AlignCenter, qs(c.xTitle));
    p.save();
    p.translate(area.left() + line / 2, (top + bottom) / 2);
    p.rotate(-90);
    p.drawText(QRectF(-(bottom - top) / 2, -line / 2, bottom - top, line), Qt::AlignCenter, qs(c.yTitle));
    p.restore();
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t s = 0; s < c.series.size(); ++s) {
        QPolygonF curve;
        if (!c.yDown) curve << g.pointOf(0, 0);
        for (const auto& [x, y] : c.series[s]) curve << g.pointOf(x, y);
        p.setPen(QPen(ChartSeriesColour(s), line / 8));
        p.drawPolyline(curve);
        if (curve.size() == 1) p.drawEllipse(curve.front(), line / 5, line / 5);  // one day: a dot
        if (!g.legend.isEmpty()) {
            const double y = g.legend.top() + double(s) * line;
            const double x = g.legend.left();
            p.drawLine(QPointF(x, y + line / 2), QPointF(x + line, y + line / 2));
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
        const int zone = c.bandZones[b];
        if (zone < 1 || static_cast<std::size_t>(zone) > legend.size()) continue;
        const QString name = qs(legend[static_cast<std::size_t>(zone - 1)]);
        p.fillRect(QRectF(x, area.bottom() - line * 0.8, line * 0.7, line * 0.7),
                   ChartBandColour(c, b).darker(130));
        p.drawText(QPointF(x + line, area.bottom() - line * 0.2), name);
        x += line * 2 + fm.horizontalAdvance(name);
    }
    p.restore();
    return g;
}

}  // namespace rzk
