#pragma once
// The command-line mode: show, import, apply. Needs no display.

#include <optional>

namespace rzk::cli {

// Runs a command-line call and returns its exit status, or nullopt when the
// arguments ask for the window (no arguments, or a single FILE).
std::optional<int> RunCli(int argc, char** argv);

}  // namespace rzk::cli
