// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/stats/Indicators.h"

#include <QFontDatabase>
#include <QLabel>
#include <QVariant>

#include "gui/widgets/RzkDialog.h"

namespace rzk {

namespace {
constexpr const char* kStatusText = "rzkStatus";
constexpr const char* kHolds = "rzkHolds";
}  // namespace

QLabel* MakeFigure(QWidget* parent, int id, bool fixedPitch) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    if (fixedPitch) label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    RzkDialog::setControlId(label, id);
    return label;
}

QLabel* MakeIndicator(QWidget* parent, int id, const QString& text) {
    QLabel* label = MakeFigure(parent, id, false);
    label->setProperty(kStatusText, text);
    SetIndicator(label, false);
    return label;
}

void SetIndicator(QLabel* indicator, bool holds) {
    indicator->setProperty(kHolds, holds);
    indicator->setText(indicator->property(kStatusText).toString() +
                       (holds ? QStringLiteral(": ja") : QStringLiteral(": nein")));
}

bool IndicatorHolds(const QLabel* indicator) { return indicator->property(kHolds).toBool(); }

}  // namespace rzk
