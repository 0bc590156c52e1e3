// SPDX-License-Identifier: GPL-3.0-or-later
// `view FILE NAME [ARGS] [--json]`: what a read-only dialog shows.

#include "cli/Call.h"
#include "cli/SeasonJson.h"
#include "core/views/ViewRegistry.h"

namespace rzk::cli {

namespace {

// All checks of the name, the arguments and the options come before the file is loaded, so a wrong
// call ends as a usage error even when the file is unreadable as well.
int ShowView(const Arguments& a, const CallIo& io) {
    // Indexing files[1] and starting at begin() + 2 need both FILE and NAME to be there; the 2 in
    // ViewCall's entry stands for these two.
    const std::string& name = a.files[1];
    const ViewEntry* entry = FindView(name);
    // An entry without a view function is refused like an unknown name, and ViewUsage leaves it
    // out of the list for the same reason.
    if (!entry || !entry->view) return UsageError(io, "Unbekannte Ansicht " + Quoted(name) + ".");
    ViewArgs viewArgs;
    viewArgs.args.assign(a.files.begin() + 2, a.files.end());
    if (!ArgsFit(entry->takes, viewArgs.args, ViewCaller::View)) {
        std::string args = ArgsUsage(entry->takes, ViewCaller::View);
        if (const std::string older = OlderViewArgs(entry->takes); !older.empty()) args += " oder " + older;
        return UsageError(io, "Die Ansicht " + Quoted(name) + " erwartet " +
                                  (args.empty() ? std::string("keine Argumente") : args) + ".");
    }
    // Whether an option fits depends on the number of arguments too, so the same view can take it
    // in one form of the call and refuse it in another.
    for (const auto& [option, value] : a.values) {
        if (!ViewOptionFits(entry->takes, option, viewArgs.args.size()))
            return UsageError(io,
                              option + " gilt nicht für die Ansicht " + Quoted(name) +
                                  (entry->takes == ViewArgKind::DayAndPairing ? " mit TAG PAARUNG." : "."));
        viewArgs.options[option] = value;
    }
    const std::optional<LeagueTable> table = LoadForCall(a.files[0], io.err);
    if (!table) return kExitBadFile;
    View view;
    try {
        // The view is built completely before anything is written: a refusal leaves io.out empty
        // and puts its reason on io.err.
        view = entry->view(*table, viewArgs);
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
    // The list comes from the registry, so a new entry with a view function shows up in the usage
    // without a change here.
    for (const ViewEntry& e : ViewEntries()) {
        if (!e.view) continue;
        const std::string args = ArgsUsage(e.takes, ViewCaller::View);
        std::string also;
        if (const std::string older = OlderViewArgs(e.takes); !older.empty()) also += "; auch " + older;
        for (const std::string& alias : e.aliases) also += "; auch " + alias;
        text += "        " + e.name + (args.empty() ? "" : " " + args) + "  (" + e.description + also + ")\n";
    }
    return text;
}

}  // namespace

Call ViewCall() {
    // FILE and NAME come first; the view decides how many arguments follow.
    return {"view", ViewUsage(), {kPairingOption}, {"--json"}, 2, std::size_t(-1), ShowView};
}

}  // namespace rzk::cli
