// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/FocusFrameStyle.h"

#include <QPainter>
#include <QStyleOptionComplex>

namespace rzk {

// The base style paints the control first, and a focused combo box then gets a frame drawn over
// the result.
void FocusFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ComboBox || !(option->state & State_HasFocus)) return;
    painter->save();
    painter->setPen(QPen(option->palette.color(QPalette::Highlight), 2));
    painter->setBrush(Qt::NoBrush);
    // The 2-wide pen is centred on the outline, so insetting by 1 keeps the stroke within the
    // control: 100 by 24 gives a 98 by 22 rectangle.
    painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

}  // namespace rzk
