#pragma once
// A chart of an export drawn with its axes, marks, shaded bands, curves and
// their legend: the PDF pages draw charts through this.

#include <QFont>
#include <QRectF>

#include "core/views/Export.h"

class QPainter;

namespace rzk {

void PaintChart(QPainter& painter, const ExportChart& chart, const std::vector<std::string>& legend,
                const QRectF& area, const QFont& font);

}  // namespace rzk
