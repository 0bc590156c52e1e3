// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/Resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitResources() { Q_INIT_RESOURCE(resources); }

namespace rzk {

void EnsureResources() {
    static const bool done = (InitResources(), true);
    (void)done;
}

}  // namespace rzk
