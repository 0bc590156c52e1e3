// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command-line mode: every call but the window. Needs no display.

#include <optional>

#include "cli/CliRun.h"

namespace rzk::cli {

// Runs a command-line call and returns its exit status, or nullopt when the
// arguments ask for the window (no arguments, or a single FILE).
std::optional<int> RunCli(int argc, char** argv, const CallContext& context = {});

}  // namespace rzk::cli
