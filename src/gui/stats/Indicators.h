// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The read-only statistics dialogs show figures as static texts, and the
// season's status as plain lines ("Saison abgeschlossen: ja") that nobody
// takes for a choice to make.

class QLabel;
class QString;
class QWidget;

namespace rzk {

// A static text with control number `id`, in a fixed-pitch font so that
// right-aligned figures line up.
QLabel* MakeFigure(QWidget* parent, int id, bool fixedPitch = true);

// A status line with control number `id`; "nein" until set.
QLabel* MakeIndicator(QWidget* parent, int id, const QString& text);
void SetIndicator(QLabel* indicator, bool holds);
bool IndicatorHolds(const QLabel* indicator);

}  // namespace rzk
