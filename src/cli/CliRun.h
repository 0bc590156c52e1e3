// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command-line calls with their output streams made explicit, so that
// they can be run without a process.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/data/Records.h"
#include "core/views/Export.h"

namespace rzk::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadFile = 1;   // unreadable or invalid table file, invalid import JSON
inline constexpr int kExitUsage = 2;     // wrong usage
inline constexpr int kExitRefused = 3;   // an operation was refused
inline constexpr int kExitFindings = 4;  // `check` found something to mend

// What the executable adds to the calls. The window program draws PDF pages
// itself; the program without Qt hands a PDF export to the window program.
struct CallContext {
    using PdfWriter = std::function<bool(const LeagueTable& table, const std::vector<ExportItem>& items,
                                         std::string& bytes, std::string& reason)>;
    PdfWriter pdf;
    // Runs the whole call (arguments without the program name) in the window
    // program and returns its exit status; nullopt when there is none.
    std::function<std::optional<int>(const std::vector<std::string>& args)> handOverPdf;
    bool window = true;                     // whether the executable has the main window
    std::string program = "rasenchronist";  // the name the usage lines call it by
};

// `args` without the program name. Returns the exit status, or nullopt when
// the call asks for the main window (no arguments, FILE, or -- FILE).
std::optional<int> Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       const CallContext& context = {});

// The file the window opens with: `FILE`, or `-- FILE` for a name that
// begins with "-". Nullopt when there is none.
std::optional<std::string> WindowFile(const std::vector<std::string>& args);

// The usage text of every call.
std::string UsageText(const CallContext& context = {});

}  // namespace rzk::cli
