// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The read-only statistics dialogs show figures as static texts and the
// season's status as radio buttons that only indicate: the user cannot
// toggle them, and they take no focus.

class QLabel;
class QRadioButton;
class QString;
class QWidget;

namespace rzk {

// A static text with control number `id`, in a fixed-pitch font so that
// right-aligned figures line up.
QLabel* MakeFigure(QWidget* parent, int id, bool fixedPitch = true);

QRadioButton* MakeIndicator(QWidget* parent, int id, const QString& text);

}  // namespace rzk
