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
const QColor kBands[] = {QColor(0xd7, 0xec, 0xd7), QColor(0xd6, 0xe2, 0xf3), QColor(0xf6, 0xd6, 0xd6)};

}  // namespace

void PaintChart(QPainter& p, const ExportChart& c, const std::vector<std::string>& legend, const QRectF& area,
                const QFont& font) {
    p.save();
    p.setFont(font);
    const QFontMetricsF fm(font, p.device());
    const double line = fm.height();
    const std::size_t legendLines = c.series.size() > 1 ? c.series.size() : 0;
    const double left = area.left() + fm.horizontalAdvance(QStringLiteral("888888")) + line * 1.5;
    const double top = area.top() + line / 2;
    const double right = area.right() - (legendLines ? area.width() / 4 : line);
    const double bottom = area.bottom() - 2.5 * line;
    const double x0 = c.yDown ? 1 : 0, y0 = x0;
    const double xSpan = std::max(c.xMax - x0, 1.0), ySpan = std::max(c.yMax - y0, 1.0);
    const auto X = [&](double x) { return left + (x - x0) / xSpan * (right - left); };
    const auto Y = [&](double y) {
        return c.yDown ? top + (y - y0) / ySpan * (bottom - top) : bottom - (y - y0) / ySpan * (bottom - top);
    };
    const double half = (bottom - top) / ySpan / 2;
    for (std::size_t b = 0; b < c.bands.size(); ++b) {
        const double yt = std::max(top, Y(c.bands[b].first) - half);
        const double yb = std::min(bottom, Y(c.bands[b].second) + half);
        p.fillRect(QRectF(left, yt, right - left, yb - yt), kBands[std::clamp(c.bandZones[b], 1, 3) - 1]);
    }
    p.setPen(QPen(Qt::black, line / 10));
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
        if (!c.yDown) curve << QPointF(X(0), Y(0));
        for (const auto& [x, y] : c.series[s]) curve << QPointF(X(x), Y(y));
        p.setPen(QPen(kSeries[s % 8], line / 8));
        p.drawPolyline(curve);
        if (curve.size() == 1) p.drawEllipse(curve.front(), line / 5, line / 5);  // one day: a dot
        if (legendLines) {
            const double y = top + double(s) * line;
            p.drawLine(QPointF(right + line / 2, y + line / 2), QPointF(right + 1.5 * line, y + line / 2));
            p.setPen(Qt::black);
            p.drawText(QRectF(right + 2 * line, y, area.right() - right - 2 * line, line),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       fm.elidedText(qs(c.seriesNames[s]), Qt::ElideRight, area.right() - right - 2 * line));
        }
    }
    // The bands' names under the chart.
    double x = left;
    for (std::size_t b = 0; b < c.bands.size(); ++b) {
        const int zone = std::clamp(c.bandZones[b], 1, 3);
        if (static_cast<std::size_t>(zone) > legend.size()) continue;
        const QString name = qs(legend[static_cast<std::size_t>(zone - 1)]);
        p.fillRect(QRectF(x, area.bottom() - line * 0.8, line * 0.7, line * 0.7),
                   kBands[zone - 1].darker(130));
        p.setPen(Qt::black);
        p.drawText(QPointF(x + line, area.bottom() - line * 0.2), name);
        x += line * 2 + fm.horizontalAdvance(name);
    }
    p.restore();
}

}  // namespace rzk
