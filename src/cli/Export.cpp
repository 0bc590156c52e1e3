// SPDX-License-Identifier: GPL-3.0-or-later
// `export FILE --format pdf|html|csv|xlsx [--what LIST] --out PATH`: load, choose,
// render everything, write every file to a temporary name, and put them in
// place only when all are written.

#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <set>

#include "cli/Call.h"
#include "core/data/OutputFiles.h"
#include "core/data/TableFile.h"
#include "core/views/Export.h"
#include "core/views/SiteFolder.h"

namespace rzk::cli {

namespace {

bool IsDirectory(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

// Something other than a regular file or a folder (a device, a pipe): no
// file names can be built from it.
bool IsSpecial(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

// One request as a text that is equal for equal entries ("matchday:05" and
// "matchday:5" name the same day).
std::string RequestKey(const ExportRequest& r) {
    std::string key = r.kind;
    for (std::string arg : r.args) {
        const bool digits = !arg.empty() && arg.find_first_not_of("0123456789") == std::string::npos;
        if (digits) arg.erase(0, std::min(arg.find_first_not_of('0'), arg.size() - 1));
        key += ":" + arg;
    }
    return key;
}

// The entries of --what; an entry named twice is a usage error.
std::vector<ExportRequest> Requests(const std::string& what) {
    std::vector<ExportRequest> requests = ParseExportList(what);
    std::set<std::string> seen;
    for (const ExportRequest& r : requests)
        if (!seen.insert(RequestKey(r)).second)
            throw ExportUsageError(Quoted(RequestKey(r)) + " ist in --what mehrfach angegeben.");
    return requests;
}

int ExportFiles(const Arguments& a, const CallIo& io) {
    const std::string* formatArg = a.value("--format");
    if (!formatArg) return UsageError(io, "Es fehlt --format pdf|html|csv|xlsx.");
    const std::string& format = *formatArg;
    if (format != "pdf" && format != "html" && format != "csv" && format != "xlsx")
        return UsageError(io, "Unbekanntes Format " + Quoted(format) + " (pdf, html, csv oder xlsx).");
    const std::string* targetArg = a.value("--out");
    if (!targetArg) return UsageError(io, "Es fehlt --out PFAD.");
    const std::string& target = *targetArg;
    const std::string& input = a.files[0];

    std::vector<ExportRequest> requests;
    if (const std::string* what = a.value("--what")) {
        try {
            requests = Requests(*what);
        } catch (const ExportUsageError& e) {
            return UsageError(io, e.what());
        }
    }
    if (format == "pdf" && !io.context.pdf) {
        if (io.context.handOverPdf) {
            // The window program checks and writes again, the same way.
            std::vector<std::string> args{"export", "--format", "pdf", "--out", target};
            if (const std::string* what = a.value("--what")) args.insert(args.end(), {"--what", *what});
            args.insert(args.end(), {"--", input});
            if (const std::optional<int> status = io.context.handOverPdf(args)) return *status;
        }
        io.err << "Die PDF-Ausgabe braucht das Programm mit Fenster (rasenchronist, gebaut mit Qt); "
                  "HTML und CSV gehen auch hier.\n";
        return kExitUsage;
    }

    const std::optional<LeagueTable> table = LoadForCall(input, io.err);
    if (!table) return kExitBadFile;

    // HTML into "DIR/" is a small web site.
    const bool site = format == "html" && target.back() == '/';

    // Everything is rendered before the first byte is written.
    std::vector<ExportItem> items;
    try {
        if (a.value("--what"))
            items = ExportItemsOf(*table, requests);
        else if (site || format == "xlsx")
            items = ExportItems(*table, "all");
        else
            items = DefaultExportItems(*table);
    } catch (const ExportUsageError& e) {
        return UsageError(io, e.what());
    } catch (const ViewRefused& e) {
        io.err << e.what() << "\n";
        return kExitRefused;
    }
    // Each item names its file and its page: two of one name would overwrite
    // each other ("all,standings", "place-curve:A,place-curve:B").
    std::set<std::string> keys;
    for (const ExportItem& item : items)
        if (!keys.insert(item.key).second)
            return UsageError(io, "Die Ausgabe " + Quoted(item.key) +
                                      " kommt in --what mehrfach vor (auch über „all“ oder mit anderen "
                                      "Mannschaften); es wird nichts geschrieben.");

    std::vector<OutputFile> outputs;
    std::vector<std::pair<std::string, std::string>> sitePages;  // name, bytes
    if (format == "csv") {
        if (IsDirectory(target)) {
            for (const ExportItem& item : items)
                outputs.push_back(
                    {std::filesystem::path(target) / (item.key + ".csv"), ExportCsv(*table, item)});
        } else {
            if (items.size() > 1 && IsSpecial(target)) {
                io.err << "Aus " << Quoted(target)
                       << " lassen sich keine Dateinamen für mehrere Ausgaben bilden (keine "
                          "gewöhnliche Datei und kein Ordner); es wird nichts geschrieben.\n";
                return kExitBadFile;
            }
            const std::vector<std::string> paths = CsvPaths(target, items);
            for (std::size_t i = 0; i < items.size(); ++i)
                outputs.push_back({paths[i], ExportCsv(*table, items[i])});
        }
    } else if (site) {
        std::error_code ec;
        std::filesystem::create_directories(target, ec);
        if (!IsDirectory(target)) {
            io.err << "Der Ordner " << Quoted(target) << " kann nicht angelegt werden.\n";
            return kExitBadFile;
        }
        sitePages = ExportSite(*table, items);
        for (const auto& [name, bytes] : sitePages)
            outputs.push_back({std::filesystem::path(target) / name, {}});
    } else {
        if (IsDirectory(target)) {
            io.err << "Die Ausgabe " << Quoted(target) << " ist ein Ordner; es wird nichts geschrieben.\n";
            return kExitBadFile;
        }
        std::string bytes;
        if (format == "html") {
            bytes = ExportHtml(*table, items);
        } else if (format == "xlsx") {
            std::string reason;
            if (!ExportXlsx(items, bytes, reason)) {
                io.err << "Die XLSX-Datei kann nicht erzeugt werden: " << reason << "\n";
                return kExitBadFile;
            }
        } else {
            std::string reason;
            if (!io.context.pdf(*table, items, bytes, reason)) {
                io.err << "Die PDF-Datei kann nicht erzeugt werden" << (reason.empty() ? "." : ": " + reason)
                       << "\n";
                return kExitBadFile;
            }
        }
        outputs.push_back({target, std::move(bytes)});
    }

    // The season is never overwritten by its own export.
    for (const OutputFile& output : outputs)
        if (OverwritesSeason(io.err, output.path, {input})) return kExitBadFile;

    // All files to temporary names first; the old files stay until every new
    // one is complete.
    const std::optional<OutputFailure> failure =
        site ? WriteSiteFolder(target, sitePages) : WriteOutputFiles(outputs);
    if (failure) {
        io.err << "Die Ausgabe " << Quoted(failure->path.string()) << " kann nicht geschrieben werden"
               << (failure->reason.empty() ? "." : ": " + failure->reason) << "\n";
        return kExitBadFile;
    }
    return kExitOk;
}

}  // namespace

Call ExportCall() {
    return {"export",
            "export DATEI --format pdf|html|csv|xlsx [--what LISTE] --out PFAD\n"
            "      Gibt Tabellenstand und Anzeigen als PDF, HTML-Seite, CSV oder\n"
            "      Arbeitsmappe (XLSX, ein Blatt je Anzeige) aus.\n"
            "      LISTE, durch Kommas getrennt: standings, matchday:TAG, scorers,\n"
            "      scorers-day:TAG, scorers-match:TAG:PAARUNG, general, qualification,\n"
            "      remaining:MANNSCHAFT:MANNSCHAFT, standings-after:TAG, home-table,\n"
            "      away-table, cross-table, place-curve[:MANNSCHAFT...], goal-chart,\n"
            "      spectator-chart, all (alle Anzeigen). Ohne --what: Tabelle, der\n"
            "      aktuelle Spieltag und die Torschützenliste. CSV schreibt eine Datei\n"
            "      je Ausgabe: bei mehreren PFAD ohne Endung plus -NAME.csv, oder in den\n"
            "      Ordner PFAD als NAME.csv. HTML nach PFAD/ (mit Schrägstrich): eine kleine\n"
            "      Website mit index.html, einer Seite je gespieltem Spieltag und je\n"
            "      Anzeige (ohne --what: alle). XLSX ohne --what: alle Anzeigen.\n",
            {"--format", "--what", "--out"},
            {},
            1,
            1,
            ExportFiles};
}

}  // namespace rzk::cli
