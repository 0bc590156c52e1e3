// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's style with one addition: a drop-down list that has the focus
// is framed in the highlight colour. Some styles (Fusion, the default on a
// bare Linux desktop) show no focus on it at all, so keyboard users lose
// track of where they are.

#include <QProxyStyle>

namespace rzk {

class FocusFrameStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

}  // namespace rzk
