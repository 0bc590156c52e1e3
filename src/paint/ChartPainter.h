// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chart of an export drawn with its axes, marks, shaded bands, curves and
// their legend: the window, the PDF pages and the command line draw charts
// through this.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <cstddef>

#include "core/scorers/Charts.h"
#include "core/views/Export.h"

class QFontMetricsF;
class QPainter;

namespace rzk {

// Where a chart's parts lie in the area it is drawn into.
struct ChartGeometry {
    QRectF plot;    // between the axes: the bands and the curves
    QRectF legend;  // the curves' names right of the plot; empty without them
    double xFirst = 0, yFirst = 0, xSpan = 1, ySpan = 1;
    bool yDown = false;
    // Where the curve passes at (x, y), e.g. (day, place).
    QPointF pointOf(double x, double y) const;
};

ChartGeometry ChartGeometryOf(const ExportChart& chart, const QRectF& area, const QFontMetricsF& metrics);
// A curve's colour by its index; a band's colour by what it marks: the top
// places green, the bottom places red, others between blue.
QColor ChartSeriesColour(std::size_t series);
QColor ChartBandColour(const ExportChart& chart, std::size_t band);
// A mark's figure on the vertical axis, grouped as the tables are ("10.000").
QString ChartTickText(double value);

// Draws in the painter's pen colour (axes, marks, names); returns where the
// parts went.
ChartGeometry PaintChart(QPainter& painter, const ExportChart& chart, const std::vector<std::string>& legend,
                         const QRectF& area, const QFont& font);

// A dialog's distribution chart at the chart's own pixel coordinates (the
// painter's origin at the chart's origin): axes in black with a thick pen,
// the curve in red, segment by segment so that each ends on its point.
void PaintChartFigure(QPainter& painter, const ChartFigure& figure);
inline constexpr int kChartAxisPenWidth = 3;

}  // namespace rzk
