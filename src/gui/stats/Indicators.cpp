// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/stats/Indicators.h"

#include <QFontDatabase>
#include <QLabel>
#include <QRadioButton>

#include "gui/widgets/RzkDialog.h"

namespace rzk {

QLabel* MakeFigure(QWidget* parent, int id, bool fixedPitch) {
    auto* label = new QLabel(parent);
    // Keeps a team name containing markup characters from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    if (fixedPitch) label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    RzkDialog::setControlId(label, id);
    return label;
}

namespace {
// Never hit, so a click cannot toggle it.
class Indicator : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint&) const override { return false; }
};
}  // namespace

QRadioButton* MakeIndicator(QWidget* parent, int id, const QString& text) {
    auto* radio = new Indicator(text, parent);
    // Radio buttons with the same parent exclude each other by default; here several may be on
    // together, or none.
    radio->setAutoExclusive(false);
    // Without focus the space bar can't toggle it either, which hitButton() alone wouldn't
    // prevent.
    radio->setFocusPolicy(Qt::NoFocus);
    RzkDialog::setControlId(radio, id);
    return radio;
}

}  // namespace rzk
