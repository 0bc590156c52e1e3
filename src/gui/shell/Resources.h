// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's compiled-in pictures (icons, About picture) live in a static
// library; this links them in and registers them before first use.

namespace rzk {
void EnsureResources();
}
