// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon in the sizes we ship.

#include <QIcon>

namespace rzk {

// Each size is decoded when a window system first asks for it: Qt decodes
// every file added to an icon at once, which cost the start a tenth of its
// time although an offscreen or Wayland window never shows the pixmaps.
QIcon AppIcon();

}  // namespace rzk
