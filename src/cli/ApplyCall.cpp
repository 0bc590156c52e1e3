// SPDX-License-Identifier: GPL-3.0-or-later
// `apply [FILE] --ops OPS_JSON --out FILE [--today D.M.YYYY]`: season
// operations in order, as their dialogs' confirmations run them.

#include <cerrno>

#include "cli/Call.h"
#include "cli/Ops.h"
#include "cli/SeasonJson.h"
#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/MenuState.h"

namespace rzk::cli {

namespace {

// The open season as the load command leaves it.
bool LoadInto(Document& doc, const std::string& path, std::ostream& err) {
    // LoadForCall has already written the reason to `err`, so the caller only has to return the
    // status.
    std::optional<LeagueTable> table = LoadForCall(path, err);
    if (!table) return false;
    doc.season = std::move(*table);
    doc.modified = false;
    doc.untitled = false;
    doc.tablePath = path;
    // Apply writes doc.menu back into the header before saving, so the menu has to be filled from
    // the loaded header first.
    RestoreMenuState(doc.menu, doc.season->header);
    return true;
}

// Checks the options, the date, the JSON and the operation names before it loads a season, then
// runs the operations on one document in memory. --out is written only by the Save at the end, so
// a wrong or refused operation leaves that file as it was, even when earlier operations succeeded.
int Apply(const Arguments& a, const CallIo& io) {
    const std::string* opsPath = a.value("--ops");
    const std::string* outPath = a.value("--out");
    if (!opsPath) return UsageError(io, "Es fehlt --ops OPS_JSON.");
    if (!outPath) return UsageError(io, kMissingOutFileText);

    // The clock gives the date unless --today fixes it, which makes a run repeatable.
    Date today = Today();
    if (const std::string* given = a.value("--today")) {
        const std::optional<Date> date = ParseDate(*given);
        if (!date)
            return UsageError(io, "Ungültiges Datum " + Quoted(*given) +
                                      " für --today (erwartet T.M.JJJJ, z. B. 5.3.1996).");
        today = *date;
    }

    int readError = 0;
    const std::optional<std::string> opsText = ReadWholeFile(*opsPath, kMaxJsonBytes, readError);
    // A file that is too large is reported as a usage error (status 2) further down, while other
    // read errors end here with status 1.
    if (!opsText && readError != EFBIG) return CannotRead(io.err, *opsPath, readError);
    // Filled in advance for the file that is too large: `parsed` is then empty as well, and the
    // check below prints this text.
    std::string problem = opsText ? "" : JsonTooLargeText(*opsPath);
    const std::optional<nlohmann::json> parsed =
        opsText ? ParseJsonInput(*opsText, *opsPath, problem) : std::nullopt;
    if (!parsed) return UsageError(io, problem);
    const nlohmann::json& ops = *parsed;
    if (!ops.is_array()) return UsageError(io, "Die Operationen müssen eine JSON-Liste von Objekten sein.");

    // Every operation must be known before the first one runs.
    const auto& known = Operations();
    // Runs parallel to `ops`: names[i] belongs to ops[i], and the loop that runs the operations
    // relies on it.
    std::vector<std::string> names;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        // Messages count from 1, so ops[0] is "Operation 1".
        const std::string which = "Operation " + std::to_string(i + 1);
        const nlohmann::json& op = ops[i];
        if (!op.is_object() || !op.contains("op") || !op["op"].is_string())
            return UsageError(io, which + " ist kein Objekt mit einem Text „op“.");
        const std::string name = op["op"].get<std::string>();
        if (!known.count(name)) return UsageError(io, which + ": unbekannte Operation " + Quoted(name) + ".");
        names.push_back(name);
    }

    Document doc;
    // Without a file the document starts with no season, so an empty list is an error too. With a
    // file an empty list is allowed: the season is loaded and saved again.
    if (a.files.empty()) {
        if (names.empty() || names.front() != "new_table")
            return UsageError(io, "Ohne Tabellendatei muss die erste Operation „new_table“ sein.");
    } else if (!LoadInto(doc, a.files[0], io.err)) {
        return kExitBadFile;
    }

    for (std::size_t i = 0; i < ops.size(); ++i) {
        const std::string which = "Operation " + std::to_string(i + 1) + " (" + names[i] + ")";
        Outcome outcome;
        try {
            // Each operation works on the document as the ones before it left it, so the order in
            // the list matters.
            outcome = known.at(names[i])(doc, ops[i], today);
        } catch (const OpUsageError& e) {
            // Wrong details in the JSON are a usage error (status 2); an operation that is well
            // formed but refused gives status 3 below.
            return UsageError(io, which + ": " + e.what());
        } catch (const nlohmann::json::exception& e) {
            return UsageError(io, which + ": fehlerhafte Angaben (" + e.what() + ").");
        }
        if (!outcome.ok()) {
            io.err << which << " abgelehnt: " << outcome.refusal->text << "\n";
            return kExitRefused;
        }
        // Notes appear as soon as their operation succeeds, so they can be on standard output
        // although a later operation stops the call.
        for (const std::string& note : outcome.notes) io.out << which << ": " << note << "\n";
    }

    if (!doc.isOpen()) {  // only when an operation closed the season without a new one
        io.err << "Nach den Operationen ist keine Tabelle offen; es wird nichts gespeichert.\n";
        return kExitRefused;
    }
    // Has to come before Save, which writes the header along with the season.
    StoreMenuState(doc.menu, doc.season->header);
    return Save(io.err, *outPath, *doc.season);
}

}  // namespace

Call ApplyCall() {
    // The values follow the order of the members of Call. The 0 and 1 are the fewest and most
    // files, so Apply sees at most one entry in a.files.
    return {"apply",
            "apply [DATEI] --ops OPS_JSON --out DATEI [--today T.M.JJJJ]\n"
            "      Führt die Operationen aus OPS_JSON nacheinander aus, wie ihre Dialoge\n"
            "      es beim Bestätigen tun, und speichert das Ergebnis in --out. Ohne DATEI\n"
            "      muss die erste Operation new_table sein. --today legt das heutige Datum fest.\n",
            {"--ops", "--out", "--today"},
            {},
            0,
            1,
            Apply};
}

}  // namespace rzk::cli
