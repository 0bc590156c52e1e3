// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `import --from football-json|csv FILE --out TABLE`: a season from a
// fixture list of an outside source.

#include "cli/Call.h"

namespace rzk::cli {

int ImportFixtures(const Arguments& args, const CallIo& io);

}  // namespace rzk::cli
