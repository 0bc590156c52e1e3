// The export call: load, choose, render everything, then write.

#include "cli/Export.h"

#include <filesystem>
#include <map>

#include "cli/CliRun.h"
#include "core/data/TableFile.h"
#include "core/views/Export.h"
#ifdef RZK_PDF
#include "paint/PrintDocument.h"
#endif

namespace rzk::cli {

namespace {

constexpr const char* kUsageExport =
    "  rasenchronist export DATEI --format pdf|html|csv [--what LISTE] --out PFAD\n"
    "      Gibt Tabellenstand und Anzeigen als PDF, HTML-Seite oder CSV aus.\n"
    "      LISTE, durch Kommas getrennt: standings, matchday:TAG, scorers,\n"
    "      scorers-day:TAG, scorers-match:TAG:PAARUNG, general, qualification,\n"
    "      remaining:MANNSCHAFT:MANNSCHAFT, standings-after:TAG, home-table,\n"
    "      away-table, cross-table, place-curve[:MANNSCHAFT...], goal-chart,\n"
    "      spectator-chart, all (alle Anzeigen). Ohne --what: Tabelle, der\n"
    "      aktuelle Spieltag und die Torschützenliste. CSV schreibt eine Datei\n"
    "      je Ausgabe: bei mehreren PFAD ohne Endung plus -NAME.csv, oder in den\n"
    "      Ordner PFAD als NAME.csv. HTML nach PFAD/ (mit Schrägstrich): eine kleine\n"
    "      Website mit index.html, einer Seite je gespieltem Spieltag und je\n"
    "      Anzeige (ohne --what: alle).\n";

constexpr const char* kDamagedFile =
    "Die angewählte Datei ist beschädigt oder besitzt kein korrektes Format";

std::string Quoted(const std::string& text) { return "„" + text + "“"; }

int Usage(std::ostream& err, const std::string& problem) {
    err << problem << "\n\nAufruf:\n" << kUsageExport;
    return kExitUsage;
}

bool IsDirectory(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

}  // namespace

std::string ExportUsage() { return kUsageExport; }

int ExportCall(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> files;
    std::map<std::string, std::string> values;
    bool optionsEnd = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            out << "Aufruf:\n" << kUsageExport;
            return kExitOk;
        }
        if (optionsEnd || a.size() < 2 || a[0] != '-') {
            files.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnd = true;
            continue;
        }
        const std::size_t eq = a.find('=');
        const std::string name = a.substr(0, eq);
        if (name != "--format" && name != "--what" && name != "--out")
            return Usage(err, "Unbekannte Option " + Quoted(a) + " für export.");
        std::string value;
        if (eq != std::string::npos)
            value = a.substr(eq + 1);
        else if (i + 1 < args.size())
            value = args[++i];
        else
            return Usage(err, "Zu " + name + " fehlt der Wert.");
        if (!values.emplace(name, value).second) return Usage(err, name + " ist mehrfach angegeben.");
    }
    if (files.empty()) return Usage(err, "Es fehlt die Datei.");
    if (files.size() > 1) return Usage(err, "Zu viele Dateien angegeben: " + Quoted(files[1]) + ".");
    if (!values.count("--format")) return Usage(err, "Es fehlt --format pdf|html|csv.");
    const std::string format = values["--format"];
    if (format != "pdf" && format != "html" && format != "csv")
        return Usage(err, "Unbekanntes Format " + Quoted(format) + " (pdf, html oder csv).");
    if (!values.count("--out") || values["--out"].empty()) return Usage(err, "Es fehlt --out PFAD.");
    const std::string target = values["--out"];
#ifndef RZK_PDF
    if (format == "pdf") {
        err << "Die PDF-Ausgabe gibt es nur im Programm mit Fenster (gebaut mit Qt); "
               "HTML und CSV gehen auch hier.\n";
        return kExitUsage;
    }
#endif

    const std::optional<LeagueTable> table = LoadTableFile(files[0]);
    if (!table) {
        err << kDamagedFile << "\n";
        return kExitBadFile;
    }

    // HTML into "DIR/" is a small web site.
    const bool site = format == "html" && target.back() == '/';

    // Everything is rendered before the first byte is written.
    std::vector<ExportItem> items;
    try {
        if (values.count("--what"))
            items = ExportItems(*table, values["--what"]);
        else if (site)
            items = ExportItems(*table, "all");
        else
            items = DefaultExportItems(*table);
    } catch (const ExportUsageError& e) {
        return Usage(err, e.what());
    } catch (const ViewRefused& e) {
        err << e.what() << "\n";
        return kExitRefused;
    }

    std::vector<std::pair<std::string, std::string>> outputs;  // path, bytes
    if (format == "csv") {
        if (IsDirectory(target)) {
            for (const ExportItem& item : items)
                outputs.emplace_back((std::filesystem::path(target) / (item.key + ".csv")).string(),
                                     ExportCsv(*table, item));
        } else {
            const std::vector<std::string> paths = CsvPaths(target, items);
            for (std::size_t i = 0; i < items.size(); ++i)
                outputs.emplace_back(paths[i], ExportCsv(*table, items[i]));
        }
    } else if (site) {
        std::error_code ec;
        std::filesystem::create_directories(target, ec);
        if (!IsDirectory(target)) {
            err << "Der Ordner " << Quoted(target) << " kann nicht angelegt werden.\n";
            return kExitBadFile;
        }
        for (auto& [name, bytes] : ExportSite(*table, items))
            outputs.emplace_back((std::filesystem::path(target) / name).string(), std::move(bytes));
    } else {
        if (IsDirectory(target)) {
            err << "Die Ausgabe " << Quoted(target) << " ist ein Ordner; es wird nichts geschrieben.\n";
            return kExitBadFile;
        }
        std::string bytes;
        if (format == "html") {
            bytes = ExportHtml(*table, items);
        } else {
#ifdef RZK_PDF
            std::string reason;
            if (!RenderPdf(*table, items, bytes, reason)) {
                err << "Die PDF-Datei kann nicht erzeugt werden"
                    << (reason.empty() ? "." : ": " + reason) << "\n";
                return kExitBadFile;
            }
#endif
        }
        outputs.emplace_back(target, std::move(bytes));
    }

    std::vector<std::string> created;  // taken back when a later file fails
    for (const auto& [path, bytes] : outputs) {
        std::error_code ec;
        const bool existed = std::filesystem::exists(path, ec);
        std::string reason;
        if (!SaveFileAtomically(path, bytes, &reason)) {
            for (const std::string& done : created) std::filesystem::remove(done, ec);
            err << "Die Ausgabe " << Quoted(path) << " kann nicht geschrieben werden"
                << (reason.empty() ? "." : ": " + reason) << "\n";
            return kExitBadFile;
        }
        if (!existed) created.push_back(path);
    }
    return kExitOk;
}

}  // namespace rzk::cli
