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
inline constexpr int kExitFindings = 4; // `check` found something to mend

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

// What every call shares: its usage with the exit statuses, a usage error
// (problem, usage, status 2), a table file loaded with the reason it cannot
// be (the damaged-file message for one that is no table file), and standard
// output checked after writing.
std::string CallUsage(const std::string& call);
int UsageError(std::ostream& err, const std::string& problem, const std::string& usage);
std::optional<LeagueTable> LoadForCall(const std::string& path, std::ostream& err);
int Written(std::ostream& out, std::ostream& err);

// `rasenchronist check FILE [--json]`: lists what the season check finds;
// status 0 when nothing, 4 with findings.
std::string CheckUsage();
int CheckCall(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace rzk::cli
