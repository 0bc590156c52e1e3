// SPDX-License-Identifier: GPL-3.0-or-later
// The one parser and dispatcher of every command-line call.

#include "cli/Cli.h"

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/Call.h"
#include "cli/Version.h"

namespace rzk::cli {

namespace {

constexpr const char* kUsageWindow =
    "[DATEI]\n"
    "      Öffnet das Hauptfenster, mit DATEI geladen.\n";
constexpr const char* kUsageVersion =
    "--version\n"
    "      Zeigt die Version des Programms.\n";

// Usage lines under the program's name: the synopsis after it, the lines that
// continue the synopsis aligned with it, the description as it is.
std::string UsageLines(const std::string& usage, const CallContext& context) {
    // For "rasenchronist" this is 16 characters long: two spaces, 13 letters and one space. Lines
    // that continue the synopsis are indented by as much.
    const std::string name = "  " + context.program + " ";
    const std::string indent(name.size(), ' ');
    std::string text;
    std::size_t start = 0;
    while (start < usage.size()) {
        std::size_t end = usage.find('\n', start);
        // Moves past the line break, so each line is copied with its own; a last line without one
        // ends with the text.
        end = end == std::string::npos ? usage.size() : end + 1;
        // A line that begins with a space is description and stays as it is. Otherwise the first
        // line gets the program's name and a later one the indent.
        if (usage[start] != ' ' && usage[start] != '\n') text += start == 0 ? name : indent;
        text.append(usage, start, end - start);
        start = end;
    }
    return text;
}

// --help or -h before a "--" (after it, every word is a file).
bool AsksForHelp(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        if (a == "--") return false;
        if (a == "--help" || a == "-h") return true;
    }
    return false;
}

// Reads the arguments after the call's name; an empty text means success.
std::string Parse(const std::vector<std::string>& args, const Call& call, Arguments& parsed) {
    // Starts at 1 below because args[0] is the call's name. Once "--" has been read, even "--json"
    // is a file.
    bool optionsEnd = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A single "-" and an empty word are files as well, since an option needs at least two
        // characters.
        if (optionsEnd || a.size() < 2 || a[0] != '-') {
            parsed.files.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnd = true;
            continue;
        }
        // Only the first "=" divides name and value: "--same=A=B" gives the name "--same" and the
        // value "A=B". Without "=" the name is the whole word.
        const std::size_t eq = a.find('=');
        const std::string name = a.substr(0, eq);
        if (call.listOptions.count(name)) {
            std::string value;
            if (eq != std::string::npos) {
                value = a.substr(eq + 1);
            } else if (i + 1 < args.size()) {
                // The next word is taken as the value whatever it looks like, and the increment
                // keeps the loop from reading it again.
                value = args[++i];
            }
            if (value.empty()) return "Zu " + name + " fehlt der Wert.";
            parsed.lists[name].push_back(value);
        } else if (call.valueOptions.count(name)) {
            std::string value;
            if (eq != std::string::npos) {
                value = a.substr(eq + 1);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                return "Zu " + name + " fehlt der Wert.";
            }
            if (value.empty()) return "Zu " + name + " fehlt der Wert.";
            // emplace does not replace an existing entry, so a second value for the same option is
            // reported instead of quietly winning or losing.
            if (!parsed.values.emplace(name, value).second) return name + " ist mehrfach angegeben.";
        } else if (call.switches.count(name) && eq == std::string::npos) {
            parsed.switches.insert(name);
        } else {
            // Also reached by a switch with a value, such as "--json=1", because switches are
            // accepted only without "=".
            return "Unbekannte Option " + Quoted(a) + " für " + call.name + ".";
        }
    }
    if (parsed.files.size() < call.minFiles) return kMissingFileText;
    // Names the first file too many: with maxFiles 1 and the files "a" and "b" it is "b".
    if (parsed.files.size() > call.maxFiles)
        return "Zu viele Dateien angegeben: " + Quoted(parsed.files[call.maxFiles]) + ".";
    return {};
}

// `usage` has to outlive the call's run, because CallIo holds only a reference to it.
int RunCall(const Call& call, const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const CallContext& context) {
    const std::string usage = UsageLines(call.usage, context);
    const CallIo io{out, err, context, usage};
    // Comes before Parse, so help is shown even when the other arguments are wrong or missing.
    if (AsksForHelp(args)) {
        out << "Aufruf:\n" << usage << "\n" << kUsageStatus;
        return kExitOk;
    }
    Arguments parsed;
    if (std::string problem = Parse(args, call, parsed); !problem.empty()) return UsageError(io, problem);
    return call.run(parsed, io);
}

}  // namespace

// Accepts one word that does not begin with "-", or "--" followed by one word. A file whose name
// begins with "-" therefore needs the "--" in front, as in "-- -style".
std::optional<std::string> WindowFile(const std::vector<std::string>& args) {
    if (args.size() == 1 && !args[0].empty() && args[0][0] != '-') return args[0];
    if (args.size() == 2 && args[0] == "--" && !args[1].empty()) return args[1];
    return std::nullopt;
}

std::string UsageText(const CallContext& context) {
    std::string text = "Aufruf:\n";
    // The line about the window appears only for a program that can open one.
    if (context.window) text += UsageLines(kUsageWindow, context);
    for (const Call& call : Calls()) text += UsageLines(call.usage, context);
    text += UsageLines(kUsageVersion, context);
    return text + "\n" + kUsageStatus;
}

// An empty result means that this is no command-line call and the caller decides what happens
// next; otherwise it is the exit status.
std::optional<int> Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       const CallContext& context) {
    if (args.empty()) return std::nullopt;
    if (args[0] == "--version") {
        out << kVersionText << "\n";
        return kExitOk;
    }
    // Calls come before files, so "check" alone runs the call, and a file of that name is opened
    // with "-- check".
    for (const Call& call : Calls())
        if (call.name == args[0]) return RunCall(call, args, out, err, context);
    // Reached only when the first word is no call; a call shows its own help in RunCall.
    if (AsksForHelp(args)) {
        out << UsageText(context);
        return kExitOk;
    }
    if (WindowFile(args)) return std::nullopt;
    err << "Unbekannter Aufruf.\n\n" << UsageText(context);
    return kExitUsage;
}

std::optional<int> RunCli(int argc, char** argv, const CallContext& context) {
    // Leaves out the program's name, and also copes with argc 0, where there is no name to skip.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    try {
        return Run(args, std::cout, std::cerr, context);
    } catch (const std::exception& e) {
        // Nothing has been written yet; say so rather than abort.
        std::cerr << "Interner Fehler, es wurde nichts gespeichert: " << e.what() << "\n";
        return kExitBadFile;
    }
}

}  // namespace rzk::cli
