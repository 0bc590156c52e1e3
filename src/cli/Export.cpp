// SPDX-License-Identifier: GPL-3.0-or-later
// `export FILE --format pdf|html|csv|xlsx|json|ics [--what LIST] [--team NAME] --out PATH`: load, choose,
// render everything, write every file to a temporary name, and put them in
// place only when all are written.

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "cli/Call.h"
#include "core/data/OutputFiles.h"
#include "core/data/TableFile.h"
#include "core/views/Export.h"
#include "core/views/FixtureCalendar.h"
#include "core/views/View.h"
#include "core/views/SiteFolder.h"

namespace rzk::cli {

namespace {

bool IsDirectory(const std::string& path) {
    // The overload with an error code does not throw for a path that is missing or cannot be read:
    // such a path simply counts as no directory.
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

// Something other than a regular file or a folder (a device, a pipe): no
// file names can be built from it.
bool IsSpecial(const std::string& path) {
    struct stat st {};
    // stat follows symbolic links, so a link to a device counts as the device. A path that does
    // not exist yet makes stat fail and is not special, which leaves new file names usable.
    return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

// One request as a text that is equal for equal entries ("matchday:05" and
// "matchday:5" name the same day).
std::string RequestKey(const ExportRequest& r) {
    std::string key = r.kind;
    for (std::string arg : r.args) {
        const bool digits = !arg.empty() && arg.find_first_not_of("0123456789") == std::string::npos;
        // Strips leading zeros but keeps the last digit: in "05" the first other digit is at 1,
        // which leaves "5"; in "000" there is none, so the minimum picks size - 1 = 2 and leaves
        // "0". Arguments with any other character, such as team names, stay as they are.
        if (digits) arg.erase(0, std::min(arg.find_first_not_of('0'), arg.size() - 1));
        key += ":" + arg;
    }
    return key;
}

// The entries of --what; an entry named twice is a usage error.
std::vector<ExportRequest> Requests(const std::string& what) {
    // Compares the entries as they were asked for, before "all" is expanded. Both this check and
    // the later one on item keys in ExportFiles are needed.
    std::vector<ExportRequest> requests = ParseExportList(what);
    std::set<std::string> seen;
    for (const ExportRequest& r : requests)
        if (!seen.insert(RequestKey(r)).second)
            throw ExportUsageError(Quoted(RequestKey(r)) + " ist in --what mehrfach angegeben.");
    return requests;
}

// The fixtures of the season or of one team as a calendar file.
int ExportCalendar(const Arguments& a, const CallIo& io, const std::string& target) {
    // Asks for each option both as a value and as a flag, because --what takes a value while
    // --tips and --a3 are flags. The test comes before the table is loaded, so wrong usage is
    // reported even when the file is unreadable.
    for (const char* option : {"--what", "--tips", "--a3"})
        if (a.value(option) || a.has(option))
            return UsageError(io, std::string(option) + " gilt nicht für --format ics.");
    const std::string& input = a.files[0];
    const std::optional<LeagueTable> table = LoadForCall(input, io.err);
    if (!table) return kExitBadFile;
    // 0 stands for no single team, so SeasonCalendar then takes the whole season. A name that
    // TeamIdArg refuses ends the call with kExitRefused before the target is looked at.
    int team = 0;
    if (const std::string* name = a.value("--team")) {
        try {
            team = TeamIdArg(*table, *name);
        } catch (const ViewRefused& e) {
            io.err << e.what() << "\n";
            return kExitRefused;
        }
    }
    if (IsDirectory(target)) {
        io.err << "Die Ausgabe " << Quoted(target) << " ist ein Ordner; es wird nichts geschrieben.\n";
        return kExitBadFile;
    }
    // The target may be the season file itself; this has to be asked before WriteOutputFiles puts
    // the calendar in its place.
    if (OverwritesSeason(io.err, target, {input})) return kExitBadFile;
    FixtureCalendar calendar = SeasonCalendar(*table, team);
    if (const std::optional<OutputFailure> failure = WriteOutputFiles({{target, std::move(calendar.text)}})) {
        io.err << "Die Ausgabe " << Quoted(failure->path.string()) << " kann nicht geschrieben werden"
               << (failure->reason.empty() ? "." : ": " + failure->reason) << "\n";
        return kExitBadFile;
    }
    // Pairings left out for want of a kickoff are a note on the error stream, printed after the
    // file is written. They do not change the exit status, so a calendar with gaps still returns
    // kExitOk.
    if (calendar.withoutKickoff > 0)
        io.err << calendar.withoutKickoff
               << (calendar.withoutKickoff == 1 ? " Spielpaarung ohne Anstoß ist"
                                                : " Spielpaarungen ohne Anstoß sind")
               << " nicht im Kalender.\n";
    return kExitOk;
}

// Works in a fixed order: check the options, load the table, render all items into memory, compare
// the output paths with the input, then write. Every problem found before the last step therefore
// leaves existing files as they were. Wrong usage gives kExitUsage, a refused view kExitRefused,
// and trouble with files or rendering kExitBadFile.
int ExportFiles(const Arguments& a, const CallIo& io) {
    const std::string* formatArg = a.value("--format");
    if (!formatArg) return UsageError(io, "Es fehlt --format pdf|html|csv|xlsx|json|ics.");
    const std::string& format = *formatArg;
    if (format != "pdf" && format != "html" && format != "csv" && format != "xlsx" && format != "json" &&
        format != "ics")
        return UsageError(io,
                          "Unbekanntes Format " + Quoted(format) + " (pdf, html, csv, xlsx, json oder ics).");
    const std::string* targetArg = a.value("--out");
    if (!targetArg) return UsageError(io, "Es fehlt --out PFAD.");
    const std::string& target = *targetArg;
    const std::string& input = a.files[0];
    // The calendar branches off before the --team test below, since that option is valid for ics
    // alone. ExportCalendar does its own checks of the remaining options.
    if (format == "ics") return ExportCalendar(a, io, target);
    if (a.value("--team")) return UsageError(io, "--team gilt nur für --format ics.");
    if (a.has("--a3") && format != "pdf") return UsageError(io, "--a3 gilt nur für --format pdf.");

    std::vector<ExportRequest> requests;
    if (const std::string* what = a.value("--what")) {
        try {
            // The list is parsed before the table is loaded, so a mistake in it is reported as
            // wrong usage without touching the file. Whether the named views exist for this season
            // is settled later by ExportItemsOf.
            requests = Requests(*what);
        } catch (const ExportUsageError& e) {
            return UsageError(io, e.what());
        }
    }
    // Without a PDF writer of its own the program passes the call on before loading anything. From
    // here on, format "pdf" implies that io.context.pdf is set, which the rendering branch relies
    // on when it calls it.
    if (format == "pdf" && !io.context.pdf) {
        if (io.context.handOverPdf) {
            // The window program checks and writes again, the same way.
            std::vector<std::string> args{"export", "--format", "pdf", "--out", target};
            if (const std::string* what = a.value("--what")) args.insert(args.end(), {"--what", *what});
            if (a.has("--tips")) args.push_back("--tips");
            if (a.has("--a3")) args.push_back("--a3");
            // The "--" keeps an input name that begins with "-" from being read as an option.
            // --team needs no forwarding, as it was rejected above.
            args.insert(args.end(), {"--", input});
            // Nullopt means there was no window program to run, and the call falls through to the
            // message below. Any status, including a failure, is returned unchanged.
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
        // An explicit --what decides for every format. Without it, a site, XLSX and JSON take all
        // views, while PDF, CSV and a single HTML page take the shorter default selection.
        if (a.value("--what"))
            items = ExportItemsOf(*table, requests);
        else if (site || format == "xlsx" || format == "json")
            items = ExportItems(*table, "all");
        else
            items = DefaultExportItems(*table);
    } catch (const ExportUsageError& e) {
        return UsageError(io, e.what());
    } catch (const ViewRefused& e) {
        io.err << e.what() << "\n";
        return kExitRefused;
    }
    // Must come before any rendering, because the CSV, HTML, JSON, XLSX and PDF writers all work
    // from these items. ExportSite is told about --tips separately.
    if (!a.has("--tips")) WithoutTips(items);
    // Each item names its file and its page: two of one name would overwrite
    // each other ("all,standings", "place-curve:A,place-curve:B").
    std::set<std::string> keys;
    // Works on the finished items, where "all" is already expanded: "all,standings" passes the
    // check in Requests as two different entries but yields the same key twice here.
    for (const ExportItem& item : items)
        if (!keys.insert(item.key).second)
            return UsageError(io, "Die Ausgabe " + Quoted(item.key) +
                                      " kommt in --what mehrfach vor (auch über „all“ oder mit anderen "
                                      "Mannschaften); es wird nichts geschrieben.");

    // Collects the target paths of every format in one list, so that one loop below can compare
    // them all with the input file.
    std::vector<OutputFile> outputs;
    std::vector<std::pair<std::string, std::string>> sitePages;  // name, bytes
    if (format == "csv") {
        // An existing folder receives NAME.csv for each item. Any other path goes through
        // CsvPaths, which builds the names from the path itself.
        if (IsDirectory(target)) {
            for (const ExportItem& item : items)
                outputs.push_back(
                    {std::filesystem::path(target) / (item.key + ".csv"), ExportCsv(*table, item)});
        } else {
            // With a single item no further names have to be built, so a device or pipe stays
            // allowed as the target.
            if (items.size() > 1 && IsSpecial(target)) {
                io.err << "Aus " << Quoted(target)
                       << " lassen sich keine Dateinamen für mehrere Ausgaben bilden (keine "
                          "gewöhnliche Datei und kein Ordner); es wird nichts geschrieben.\n";
                return kExitBadFile;
            }
            // The two lists are read side by side: paths[i] must belong to items[i], so CsvPaths
            // has to return one path per item in the same order.
            const std::vector<std::string> paths = CsvPaths(target, items);
            for (std::size_t i = 0; i < items.size(); ++i)
                outputs.push_back({paths[i], ExportCsv(*table, items[i])});
        }
    } else if (site) {
        std::error_code ec;
        // The error code is not looked at; the IsDirectory test that follows decides. It covers a
        // folder that already existed as well as one that could not be created.
        std::filesystem::create_directories(target, ec);
        if (!IsDirectory(target)) {
            io.err << "Der Ordner " << Quoted(target) << " kann nicht angelegt werden.\n";
            return kExitBadFile;
        }
        sitePages = ExportSite(*table, items, a.has("--tips"));
        // The entries carry no bytes, as they serve just the comparison with the season file. The
        // pages themselves reach WriteSiteFolder through sitePages.
        for (const auto& [name, bytes] : sitePages)
            outputs.push_back({std::filesystem::path(target) / name, {}});
    } else {
        // The remaining formats put all items into one file, so a folder cannot be the target
        // here, unlike with CSV.
        if (IsDirectory(target)) {
            io.err << "Die Ausgabe " << Quoted(target) << " ist ein Ordner; es wird nichts geschrieben.\n";
            return kExitBadFile;
        }
        std::string bytes;
        if (format == "html") {
            bytes = ExportHtml(*table, items);
        } else if (format == "json") {
            bytes = ExportJson(*table, items);
        } else if (format == "xlsx") {
            std::string reason;
            if (!ExportXlsx(items, bytes, reason)) {
                io.err << "Die XLSX-Datei kann nicht erzeugt werden: " << reason << "\n";
                return kExitBadFile;
            }
        } else {
            std::string reason;
            // Reached for "pdf" alone, since the other formats are handled above or were rejected
            // earlier. The writer returns false on failure and may leave the reason empty; the
            // message then ends with a full stop.
            if (!io.context.pdf(*table, items, a.has("--a3"), bytes, reason)) {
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
    // Both writers report through the same type, so one message serves for files and site folders.
    // The path is the one the failure names, which with several outputs tells the user where it
    // stopped.
    if (failure) {
        io.err << "Die Ausgabe " << Quoted(failure->path.string()) << " kann nicht geschrieben werden"
               << (failure->reason.empty() ? "." : ": " + failure->reason) << "\n";
        return kExitBadFile;
    }
    return kExitOk;
}

// A paragraph of the usage text, indented, in lines of at most 78 characters.
std::string Indented(const std::string& text) {
    // The width includes the indent of 6, which leaves 72 characters for the words of a line.
    constexpr std::size_t kWidth = 78;
    const std::string indent(6, ' ');
    std::string out, line;
    std::size_t lineWidth = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        // For the last word find returns npos, and the minimum turns that into the end of the
        // text. start then becomes size + 1, which ends the loop.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string word = text.substr(start, end - start);
        start = end + 1;
        // Characters, not bytes: umlauts count once.
        const auto width = static_cast<std::size_t>(std::count_if(
            word.begin(), word.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
        // The 1 is the space before the word. With 65 characters on the line, a word of 6 gives 6
        // + 65 + 1 + 6 = 78 and still fits; one of 7 starts a new line. An empty line is never
        // broken, so a word longer than 72 stands on a line of its own and overruns.
        if (!line.empty() && indent.size() + lineWidth + 1 + width > kWidth) {
            out += indent + line + "\n";
            line.clear();
            lineWidth = 0;
        }
        line += (line.empty() ? "" : " ") + word;
        lineWidth += (lineWidth ? 1 : 0) + width;
    }
    // The loop writes a line when the next word does not fit, so the last one is still pending
    // here. An empty text yields an empty string.
    if (!line.empty()) out += indent + line + "\n";
    return out;
}

}  // namespace

Call ExportCall() {
    // The options taking a value and the flags are listed apart. They are accepted for every
    // format at this point; ExportFiles then rejects combinations such as --team with pdf.
    // ExportFiles reads files[0] without a test and so relies on the file count given here.
    return {"export",
            "export DATEI --format pdf|html|csv|xlsx|json|ics [--what LISTE] [--team NAME] [--tips] [--a3] "
            "--out PFAD\n"
            "      Gibt Tabellenstand und Anzeigen als PDF, HTML-Seite, CSV,\n"
            "      Arbeitsmappe (XLSX, ein Blatt je Anzeige) oder JSON für Skripte (benannte\n"
            "      Spalten, Zahlen als Zahlen) aus; ics: die Spielpaarungen\n"
            "      mit Anstoß als Kalender (iCalendar), mit --team nur die einer Mannschaft.\n" +
                Indented("LISTE, durch Kommas getrennt: " + ExportKindList() +
                         " (alle Anzeigen). Ohne --what: Tabelle, der aktuelle Spieltag und die "
                         "Torschützenliste. CSV schreibt eine Datei je Ausgabe: bei mehreren PFAD ohne "
                         "Endung plus -NAME.csv, oder in den Ordner PFAD als NAME.csv. HTML nach PFAD/ "
                         "(mit Schrägstrich): eine kleine Website mit index.html, einer Seite je gespieltem "
                         "Spieltag und je Anzeige (ohne --what: alle). XLSX und JSON ohne --what: alle "
                         "Anzeigen. Die Tipps der Spieltage nur mit --tips. PDF mit --a3: breite Tabellen "
                         "(die Kreuztabelle) auf A3 quer statt A4."),
            {"--format", "--what", "--team", "--out"},
            {"--tips", "--a3"},
            1,
            1,
            ExportFiles};
}

}  // namespace rzk::cli
