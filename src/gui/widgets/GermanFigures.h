// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Figures as a German reader writes them: "50,00", "22.022", "3.369.500".
// The season logic gives them in the plain form that scripts read; the
// window turns them round here.

#include <QString>
#include <string>

namespace rzk {

// A figure text ("50.00", "22022", "   -1.5") in German form, keeping its
// leading blanks for alignment; any other text (dashes, names) unchanged.
QString GermanFigure(const std::string& text);

}  // namespace rzk
