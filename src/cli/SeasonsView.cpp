#include "cli/SeasonsView.h"

#include <iomanip>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "cli/CliRun.h"
#include "core/views/Export.h"
#include "cli/SeasonJson.h"
#include "core/data/TableFile.h"
#include "core/season/NumberText.h"
#include "core/stats/AllTimeTable.h"

namespace rzk::cli {

namespace {

constexpr const char* kUsage =
    "  rasenchronist view-seasons DATEI... all-time [--json] [--same \"Alt=Neu\"]...\n"
    "                [--points-per-win N] [--out DATEI.csv]\n"
    "      Gibt die ewige Tabelle über die Tabellendateien aus: Mannschaften nach\n"
    "      Namen zusammengeführt, Punkte mit N Punkten je Sieg (Vorgabe 2).\n"
    "      --same zählt eine umbenannte Mannschaft unter ihrem neuen Namen;\n"
    "      --out schreibt die Tabelle als CSV-Datei.\n";

constexpr const char* kHeadings[] = {"Platz", "Mannschaft", "Spielzeiten", "Spiele", "Siege",
                                     "Unentschieden", "Niederlagen", "Tore", "Gegentore", "Punkte"};

int Usage(std::ostream& err, const std::string& problem) {
    err << problem << "\n\nAufruf:\n" << kUsage;
    return kExitUsage;
}

std::vector<std::string> Cells(const AllTimeRow& r) {
    return {std::to_string(r.place) + ".",   r.name,
            std::to_string(r.seasons),       std::to_string(r.games),
            std::to_string(r.wins),          std::to_string(r.draws),
            std::to_string(r.losses),        std::to_string(r.goalsScored),
            std::to_string(r.goalsConceded), std::to_string(r.points)};
}

std::string Text(const std::vector<AllTimeRow>& rows) {
    std::ostringstream text;
    text << "Ewige Tabelle (Spielzeiten, Spiele, Siege, Unentschieden, Niederlagen, Tore, Punkte)\n";
    for (const AllTimeRow& r : rows) {
        text << std::setw(4) << (std::to_string(r.place) + ".") << " " << r.name;
        // Names are UTF-8: pad by characters, not bytes.
        std::size_t chars = 0;
        for (unsigned char c : r.name) chars += (c & 0xC0) != 0x80 ? 1 : 0;
        text << std::string(chars < kNameChars ? kNameChars - chars : 0, ' ');
        text << std::setw(3) << r.seasons << std::setw(5) << r.games << std::setw(5) << r.wins
             << std::setw(5) << r.draws << std::setw(5) << r.losses << std::setw(6) << r.goalsScored
             << ":" << std::left << std::setw(5) << r.goalsConceded << std::right << std::setw(5)
             << r.points << "\n";
    }
    return text.str();
}

nlohmann::json RowsJson(const std::vector<AllTimeRow>& rows) {
    nlohmann::json list = nlohmann::json::array();
    for (const AllTimeRow& r : rows)
        list.push_back({{"place", r.place},
                        {"name", r.name},
                        {"seasons", r.seasons},
                        {"games", r.games},
                        {"wins", r.wins},
                        {"draws", r.draws},
                        {"losses", r.losses},
                        {"goals_scored", r.goalsScored},
                        {"goals_conceded", r.goalsConceded},
                        {"points", r.points}});
    return {{"rows", list}};
}

std::string Csv(const std::vector<AllTimeRow>& rows) {
    const auto line = [](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i) text += ';';
            text += CsvField(cells[i]);
        }
        return text + "\r\n";
    };
    std::string csv = "\xEF\xBB\xBF" + line({std::begin(kHeadings), std::end(kHeadings)});
    for (const AllTimeRow& r : rows) csv += line(Cells(r));
    return csv;
}

}  // namespace

std::string SeasonsViewUsage() { return kUsage; }

int SeasonsViewCall(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> words;
    AllTimeRule rule;
    bool json = false;
    std::optional<std::string> csvPath;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            out << "Aufruf:\n" << kUsage;
            return kExitOk;
        }
        if (a == "--json") {
            json = true;
            continue;
        }
        if (a == "--same" || a == "--points-per-win" || a == "--out") {
            if (i + 1 >= args.size() || args[i + 1].empty()) return Usage(err, "Zu " + a + " fehlt der Wert.");
            const std::string& value = args[++i];
            if (a == "--out") {
                csvPath = value;
            } else if (a == "--same") {
                const std::size_t eq = value.find('=');
                if (eq == std::string::npos || eq == 0 || eq + 1 == value.size())
                    return Usage(err, "--same erwartet „Alt=Neu“.");
                rule.same[value.substr(0, eq)] = value.substr(eq + 1);
            } else {
                const auto points = ReadUnsigned(value);
                if (!points || *points < 1 || *points > 9)
                    return Usage(err, "--points-per-win erwartet eine Zahl von 1 bis 9.");
                rule.pointsPerWin = static_cast<int>(*points);
            }
            continue;
        }
        if (a.size() > 1 && a[0] == '-') return Usage(err, "Unbekannte Option „" + a + "“ für view-seasons.");
        words.push_back(a);
    }
    if (words.empty() || words.back() != "all-time")
        return Usage(err, "Es fehlt die Ansicht all-time nach den Dateien.");
    words.pop_back();
    if (words.empty()) return Usage(err, "Es fehlt die Datei.");
    if (json && csvPath) return Usage(err, "--json und --out schließen einander aus.");

    std::vector<LeagueTable> seasons;
    for (const std::string& path : words) {
        std::optional<LeagueTable> table = LoadForCall(path, err);
        if (!table) return kExitBadFile;
        seasons.push_back(std::move(*table));
    }
    std::vector<const LeagueTable*> pointers;
    for (const LeagueTable& t : seasons) pointers.push_back(&t);
    const std::vector<AllTimeRow> rows = AllTimeTable(pointers, rule);

    if (csvPath) {
        std::string reason;
        if (SaveFileAtomically(*csvPath, Csv(rows), &reason)) return kExitOk;
        err << "Die Datei „" << *csvPath << "“ kann nicht geschrieben werden"
            << (reason.empty() ? "." : ": " + reason) << "\n";
        return kExitBadFile;
    }
    out << (json ? FormatJson(RowsJson(rows)) : Text(rows));
    out.flush();
    if (out) return kExitOk;
    err << "Die Ausgabe kann nicht geschrieben werden (Standardausgabe voll oder geschlossen).\n";
    return kExitBadFile;
}

}  // namespace rzk::cli
