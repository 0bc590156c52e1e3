// SPDX-License-Identifier: GPL-3.0-or-later
// The table of calls: one row per call, in the order of the usage text.

#include "cli/Call.h"

namespace rzk::cli {

const std::vector<Call>& Calls() {
    static const std::vector<Call> calls{
        ShowCall(), ImportCall(), ApplyCall(), ViewCall(), ExportCall(), CheckCall(), SeasonsViewCall(),
    };
    return calls;
}

}  // namespace rzk::cli
