// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One command-line call: its name, arguments, help line and run function,
// and what every call shares (reading files, loading the table file, the
// usage error, writing). One parser reads the arguments of every call
// (Cli.cpp); adding a call is its own file plus one row in CallTable.cpp.

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "cli/CliRun.h"
#include "core/data/Records.h"

namespace rzk::cli {

// The arguments after the call's name, as the parser found them.
struct Arguments {
    std::vector<std::string> files;                         // in the given order
    std::map<std::string, std::string> values;              // --name VALUE
    std::map<std::string, std::vector<std::string>> lists;  // --name VALUE, repeatable
    std::set<std::string> switches;                         // --name

    bool has(const std::string& name) const { return switches.count(name) > 0; }
    const std::string* value(const std::string& name) const {
        const auto it = values.find(name);
        return it == values.end() ? nullptr : &it->second;
    }
};

struct CallIo {
    std::ostream& out;
    std::ostream& err;
    const CallContext& context;
    const std::string& usage;  // the call's usage lines, for its usage errors
};

struct Call {
    std::string name;
    // Its lines in the usage text: the synopsis without the program's name,
    // lines of it that go on (no indent), then the description (indented).
    std::string usage;
    std::set<std::string> valueOptions;  // --name VALUE or --name=VALUE
    std::set<std::string> switches;      // --name
    std::size_t minFiles = 0;
    std::size_t maxFiles = 0;
    int (*run)(const Arguments& args, const CallIo& io) = nullptr;
    std::set<std::string> listOptions = {};  // --name VALUE, as often as given
};

// Every call, in the order of the usage text.
const std::vector<Call>& Calls();

// The calls' descriptions, one per file.
Call ShowCall();
Call ImportCall();
Call ApplyCall();
Call ViewCall();
Call ExportCall();
Call CheckCall();
Call SeasonsViewCall();

// ---- shared by the calls ----

inline constexpr const char* kUsageStatus =
    "Rückgabewerte: 0 Erfolg, 1 Datei nicht lesbar oder ungültig, 2 falscher Aufruf,\n"
    "3 Operation abgelehnt, 4 Prüfung fand Unstimmigkeiten. --help zeigt bei jedem Aufruf diese Hilfe.\n";

// Usage errors of more than one call.
inline constexpr const char* kMissingFileText = "Es fehlt die Datei.";
inline constexpr const char* kMissingOutFileText = "Es fehlt --out DATEI.";

std::string Quoted(const std::string& text);

// --same "Old=New", as often as given, joined over several steps; nullopt and
// `problem` when one is not of that form or an old name gets two new ones.
std::optional<std::map<std::string, std::string>> SameNames(const Arguments& args, std::string& problem);
inline constexpr const char* kSameFormText = "--same erwartet „Alt=Neu“.";

// Prints the problem and the call's usage; returns the usage status.
int UsageError(const CallIo& io, const std::string& problem);

// "Die Datei „X“ kann nicht gelesen werden: <reason>"; returns status 1.
int CannotRead(std::ostream& err, const std::string& path, int error);

// The whole file, but never much more than `limit` bytes, so that an oversized
// input is recognised without holding all of it. On failure `error` is set
// (EFBIG: larger than `limit`).
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit, int& error);

// The table file of a call: one that cannot be opened is named with the
// reason; one that opens but is no valid table file is damaged.
std::optional<LeagueTable> LoadForCall(const std::string& path, std::ostream& err);

// Standard output that cannot take the text (a full disk, a closed stream)
// is a failure, not a silent success.
int Written(std::ostream& out, std::ostream& err);

// Whether `out` is one of `seasons` once links are followed: then says so
// ("Die Ausgabe „X“ ist die Tabellendatei selbst; ...").
bool OverwritesSeason(std::ostream& err, const std::filesystem::path& out,
                      const std::vector<std::string>& seasons);

// Saves the table file; status 0 or 1 with the reason.
int Save(std::ostream& err, const std::string& path, const LeagueTable& table);

}  // namespace rzk::cli
