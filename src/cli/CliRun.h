#pragma once
// The command-line calls with their output streams made explicit, so that
// they can be run without a process.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/data/Records.h"

namespace rzk::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadFile = 1;  // unreadable or invalid table file, invalid import JSON
inline constexpr int kExitUsage = 2;    // wrong usage
inline constexpr int kExitRefused = 3;  // an operation was refused

// `args` without the program name. Returns the exit status, or nullopt when
// the call asks for the main window (no arguments, FILE, or -- FILE).
std::optional<int> Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The file the window opens with: `FILE`, or `-- FILE` for a name that
// begins with "-". Nullopt when there is none.
std::optional<std::string> WindowFile(const std::vector<std::string>& args);

// A table file for a call: one that cannot be opened is named with the
// reason on `err`, one that is no valid table file gives the damaged-file message.
std::optional<LeagueTable> LoadForCall(const std::string& path, std::ostream& err);

// The usage text of every call.
std::string UsageText();

}  // namespace rzk::cli
