// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Return in a field of a list of names moves on to the next control, as Tab
// does, instead of confirming the whole dialog half filled.

class QWidget;

namespace rzk {

void AdvanceOnReturn(QWidget* field);

}  // namespace rzk
