// SPDX-License-Identifier: GPL-3.0-or-later
// `view FILE NAME [ARGS] [--json]`: what a read-only dialog shows.

#include <algorithm>

#include "cli/Call.h"
#include "cli/SeasonJson.h"
#include "core/views/View.h"

namespace rzk::cli {

namespace {

int ShowView(const Arguments& a, const CallIo& io) {
    const auto found = Views().find(a.files[1]);
    if (found == Views().end()) return UsageError(io, "Unbekannte Ansicht " + Quoted(a.files[1]) + ".");
    const ViewSpec& spec = found->second;
    ViewArgs viewArgs;
    viewArgs.args.assign(a.files.begin() + 2, a.files.end());
    if (viewArgs.args.size() < spec.minArgs || viewArgs.args.size() > spec.maxArgs)
        return UsageError(io, "Die Ansicht " + Quoted(found->first) + " erwartet " +
                                  (spec.args.empty() ? std::string("keine Argumente") : spec.args) + ".");
    for (const auto& [option, value] : a.values) {
        if (std::find(spec.valueOptions.begin(), spec.valueOptions.end(), option) == spec.valueOptions.end())
            return UsageError(io, option + " gilt nicht für die Ansicht " + Quoted(found->first) + ".");
        viewArgs.options[option] = value;
    }
    const std::optional<LeagueTable> table = LoadForCall(a.files[0], io.err);
    if (!table) return kExitBadFile;
    View view;
    try {
        view = spec.make(*table, viewArgs);
    } catch (const ViewRefused& e) {
        io.err << e.what() << "\n";
        return kExitRefused;
    }
    if (a.has("--json"))
        io.out << FormatJson(ViewToJson(view));
    else
        io.out << ViewToText(view);
    return Written(io.out, io.err);
}

// The usage with every view's name and arguments.
std::string ViewUsage() {
    std::string text =
        "view DATEI NAME [ARGUMENTE] [--json]\n"
        "      Gibt aus, was der Anzeigedialog NAME zeigt, als Text oder mit --json\n"
        "      nach Kontrollnummern. NAME ist einer von:\n";
    for (const auto& [name, spec] : Views())
        text +=
            "        " + name + (spec.args.empty() ? "" : " " + spec.args) + "  (" + spec.description + ")\n";
    return text;
}

}  // namespace

Call ViewCall() {
    // FILE and NAME come first; the view decides how many arguments follow.
    std::set<std::string> valueOptions;
    for (const auto& [name, spec] : Views())
        valueOptions.insert(spec.valueOptions.begin(), spec.valueOptions.end());
    return {"view", ViewUsage(), valueOptions, {"--json"}, 2, std::size_t(-1), ShowView};
}

}  // namespace rzk::cli
