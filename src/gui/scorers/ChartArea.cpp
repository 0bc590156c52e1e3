// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/scorers/ChartArea.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

#include "gui/widgets/QtText.h"
#include "paint/ChartPainter.h"
#include "gui/widgets/RzkDialog.h"

namespace rzk {

namespace {
// Draws a chart figure and lays out the texts around it. MakeChartPanel moves the figure into a
// ChartArea, which sizes itself from the figure's origin, then places the scale and axis labels by
// asking toWidget where a chart point lies and adding the area's position in the panel. No layout
// manages these children, so the panel's own fixed size has to cover them all.
constexpr int kLabelsWidth = 70;  // left of the chart, for the scale labels
constexpr int kTop = 24;          // above the chart, for the heading
constexpr int kLabelHeight = 18;
constexpr int kAxisLabelStep = kChartWidth / 6;

QLabel* MakeText(QWidget* parent, const QString& text, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}
}  // namespace

ChartArea::ChartArea(ChartFigure figure, QWidget* parent) : QWidget(parent), figure_(std::move(figure)) {
    // Room for the axes, the marks under the horizontal one and the thick pen.
    const QPoint corner = toWidget(kChartWidth, 3);
    setFixedSize(corner.x() + kChartAxisPenWidth, corner.y() + kChartAxisPenWidth);
}

void ChartArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Whole coordinates at pixel centres, so every point of the chart is its pixel.
    painter.translate(QPointF(toWidget(0, 0)) + QPointF(0.5, 0.5));
    PaintChartFigure(painter, figure_);
}

QWidget* MakeChartPanel(QWidget* dialog, ChartFigure figure, int areaId, const QString& heading,
                        const std::vector<std::pair<int, QString>>& axisLabels, const QString& caption,
                        int captionId) {
    auto* panel = new QWidget(dialog);
    auto* area = new ChartArea(std::move(figure), panel);
    RzkDialog::setControlId(area, areaId);
    area->move(kLabelsWidth - ChartArea::kMargin, kTop);
    // The parameter has been moved from by now, so the scale labels must be read from the area's
    // copy.
    const ChartFigure& f = area->figure();

    MakeText(panel, heading, Qt::AlignRight)->setGeometry(0, 0, kLabelsWidth - 8, kLabelHeight);
    for (int k = 1; k <= kScaleMarks; ++k) {
        QLabel* label = MakeText(panel, qs(f.scaleLabels[static_cast<std::size_t>(k - 1)]), Qt::AlignRight);
        RzkDialog::setControlId(label, 12 + k);
        // Negative y points up from the horizontal axis. The division comes before the
        // multiplication, so all marks are the same whole number of pixels apart: k = 2 lies
        // exactly two steps up.
        const QPoint mark = area->toWidget(0, -kChartHeight / kScaleMarks * k) + area->pos();
        label->setGeometry(0, mark.y() - kLabelHeight / 2, kLabelsWidth - 8, kLabelHeight);
    }
    const int below = kTop + area->height() + 2;
    for (std::size_t i = 0; i < axisLabels.size(); ++i) {
        QLabel* label = MakeText(panel, axisLabels[i].second, Qt::AlignHCenter);
        // Zero means the label gets no control number, as with the minute labels of the goal
        // chart.
        if (axisLabels[i].first) RzkDialog::setControlId(label, axisLabels[i].first);
        const QPoint at = area->toWidget(kAxisLabelStep * static_cast<int>(i), 0) + area->pos();
        label->setGeometry(at.x() - 30, below, 60, kLabelHeight);
    }
    QLabel* axis = MakeText(panel, caption, Qt::AlignHCenter);
    if (captionId) RzkDialog::setControlId(axis, captionId);
    axis->setGeometry(area->x() + kChartWidth / 2 - 60, below + kLabelHeight, 120, kLabelHeight);
    // An axis label reaches 30 pixels to each side of its point, so the extra 30 keep one at the
    // right end of the axis from being cut off.
    panel->setFixedSize(area->x() + area->width() + 30, below + 2 * kLabelHeight + 4);
    return panel;
}

// Appends to the end of `top`, so it has to be called before the panel is added for the heading to
// stand above the chart.
void AddChartHeading(QWidget* dialog, QBoxLayout* top, const ChartFigure& figure) {
    auto* row = new QHBoxLayout;
    auto* name = new QLabel(qs(figure.tableName), dialog);
    name->setTextFormat(Qt::PlainText);
    RzkDialog::setControlId(name, 11);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    auto* day = new QLabel(qs(figure.currentDay), dialog);
    day->setTextFormat(Qt::PlainText);
    RzkDialog::setControlId(day, 12);
    row->addWidget(name);
    row->addStretch(1);
    row->addWidget(new QLabel(QStringLiteral("Spieltag:"), dialog));
    row->addWidget(day);
    top->addLayout(row);
}

}  // namespace rzk
