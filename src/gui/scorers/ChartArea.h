// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawn part of a distribution chart: axes with their marks in black and
// the curve in red, at the chart's own pixel coordinates. The background is
// left as it is.

#include <QWidget>

#include "core/scorers/Charts.h"

class QBoxLayout;
class QLabel;

namespace rzk {

class ChartArea : public QWidget {
    Q_OBJECT
public:
    ChartArea(ChartFigure figure, QWidget* parent);

    const ChartFigure& figure() const { return figure_; }
    // Room around the chart's own area, so that the marks left of the
    // vertical axis and the top of the axis are not cut off.
    static constexpr int kMargin = 4;

    // Where a point of the chart lies in this widget.
    QPoint toWidget(int x, int y) const {
        return {kMargin + figure_.originX + x, kMargin + figure_.originY + y};
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartFigure figure_;
};

// The chart with its scale labels (control numbers 13 to 17, bottom to top,
// each at its mark), the heading over them, the labels under the horizontal
// axis (left to right, every 90 pixels) and the axis caption. Returns the
// panel; the area carries control number `areaId`.
QWidget* MakeChartPanel(QWidget* dialog, ChartFigure figure, int areaId, const QString& heading,
                        const std::vector<std::pair<int, QString>>& axisLabels, const QString& caption,
                        int captionId);

// The heading both charts share: table name (11) and current match day (12).
void AddChartHeading(QWidget* dialog, QBoxLayout* top, const ChartFigure& figure);

}  // namespace rzk
