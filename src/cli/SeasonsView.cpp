// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <iomanip>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "cli/Call.h"
#include "core/views/Export.h"
#include "cli/SeasonJson.h"
#include "core/data/OutputFiles.h"
#include "core/data/TableFile.h"
#include "core/data/NumberText.h"
#include "core/stats/AllTimeTable.h"

namespace rzk::cli {

namespace {

// Loads the table files named in the call, hands them with the renames and the points per win to
// AllTimeTable, and gives out the rows as aligned text, JSON or a CSV file. SeasonsView steers
// this: it checks the arguments before it loads a file, and the --same names only afterwards,
// because that check needs the loaded teams. Text, RowsJson and Csv work on the finished rows
// alone. SeasonsViewCall ties the function to its command name and options.
constexpr const char* kUsage =
    "view-seasons DATEI... all-time [--json] [--same \"Alt=Neu\"]...\n"
    "[--points-per-win N] [--out DATEI.csv]\n"
    "      Gibt die ewige Tabelle über die Tabellendateien aus: Mannschaften nach\n"
    "      Namen zusammengeführt, Punkte mit N Punkten je Sieg (Vorgabe 2).\n"
    "      --same zählt eine umbenannte Mannschaft unter ihrem neuen Namen;\n"
    "      --out schreibt die Tabelle als CSV-Datei.\n";

// Same order as the values in Cells: Csv prints these as its first line and matches the columns by
// position only.
constexpr const char* kHeadings[] = {"Platz",         "Mannschaft",  "Spielzeiten", "Spiele",    "Siege",
                                     "Unentschieden", "Niederlagen", "Tore",        "Gegentore", "Punkte"};

// The name must stay at index 1, since Csv treats that cell as text and the others as figures.
std::vector<std::string> Cells(const AllTimeRow& r) {
    return {std::to_string(r.place),         r.name,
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
        // Continuation bytes in UTF-8 have the form 10xxxxxx and are skipped, so "Köln" with its 5
        // bytes counts as 4.
        for (unsigned char c : r.name) chars += (c & 0xC0) != 0x80 ? 1 : 0;
        // The test keeps the unsigned subtraction from wrapping around; a name of kNameChars or
        // more gets no padding and pushes its figures to the right.
        text << std::string(chars < kNameChars ? kNameChars - chars : 0, ' ');
        // std::left puts the goals conceded directly after the colon. It stays set on the stream,
        // so std::right must follow for the points and the next rows.
        text << std::setw(3) << r.seasons << std::setw(5) << r.games << std::setw(5) << r.wins << std::setw(5)
             << r.draws << std::setw(5) << r.losses << std::setw(6) << r.goalsScored << ":" << std::left
             << std::setw(5) << r.goalsConceded << std::right << std::setw(5) << r.points << "\n";
    }
    return text.str();
}

// Plain nlohmann::json sorts its keys, so they come out alphabetically and not in the order
// written here.
nlohmann::json RowsJson(const std::vector<AllTimeRow>& rows) {
    // Starting from array() makes an empty table come out as [] instead of null.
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
            text += CsvField(cells[i], i == 1);  // the name is text, the rest figures
        }
        return text + "\r\n";
    };
    // The UTF-8 byte order mark stands once, before the headings, so that spreadsheet programs
    // read the umlauts correctly.
    std::string csv = "\xEF\xBB\xBF" + line({std::begin(kHeadings), std::end(kHeadings)});
    for (const AllTimeRow& r : rows) csv += line(Cells(r));
    return csv;
}

int SeasonsView(const Arguments& a, const CallIo& io) {
    std::vector<std::string> words = a.files;
    // The view's name arrives as the last of the file words. back() needs at least one word, which
    // the caller has to ensure.
    if (words.back() != "all-time") return UsageError(io, "Es fehlt die Ansicht all-time nach den Dateien.");
    words.pop_back();
    if (words.empty()) return UsageError(io, kMissingFileText);
    AllTimeRule rule;
    std::string problem;
    const auto same = SameNames(a, problem);
    if (!same) return UsageError(io, problem);
    rule.same = *same;
    if (const std::string* value = a.value("--points-per-win")) {
        const auto points = ReadUnsigned(*value);
        // The range check comes before the cast to int, so the value always fits.
        if (!points || *points < 1 || *points > 9)
            return UsageError(io, "--points-per-win erwartet eine Zahl von 1 bis 9.");
        rule.pointsPerWin = static_cast<int>(*points);
    }
    const std::string* csvPath = a.value("--out");
    if (a.has("--json") && csvPath) return UsageError(io, "--json und --out schließen einander aus.");

    // The same season twice would count its games twice, under any of its names.
    std::set<std::pair<dev_t, ino_t>> files;
    for (const std::string& path : words) {
        struct stat st {};
        // Device and inode identify the file itself, so "a" and "./a" or a link count as one. A
        // path that stat cannot reach is passed over here and left to LoadForCall.
        if (::stat(path.c_str(), &st) == 0 && !files.emplace(st.st_dev, st.st_ino).second)
            return UsageError(io, "Die Datei " + Quoted(path) + " ist schon einmal angegeben.");
    }

    std::vector<LeagueTable> seasons;
    for (const std::string& path : words) {
        std::optional<LeagueTable> table = LoadForCall(path, io.err);
        if (!table) return kExitBadFile;
        seasons.push_back(std::move(*table));
    }
    std::set<std::string> names;
    for (const LeagueTable& t : seasons)
        for (const TeamEntry& team : t.teams) names.insert(team.name);
    // Only the old name must occur, spelled exactly as in a file; otherwise a typing error would
    // go unnoticed. The new name is not checked.
    for (const auto& [from, to] : rule.same)
        if (!names.count(from))
            return UsageError(
                io, "Die Mannschaft " + Quoted(from) + " aus --same kommt in keiner der Dateien vor.");
    std::vector<const LeagueTable*> pointers;
    // Pointers are taken only once seasons is complete, because a growing vector moves its
    // elements.
    for (const LeagueTable& t : seasons) pointers.push_back(&t);
    const std::vector<AllTimeRow> rows = AllTimeTable(pointers, rule);

    if (csvPath) {
        // Must come before the write, while the season files are still untouched.
        if (OverwritesSeason(io.err, *csvPath, words)) return kExitBadFile;
        const std::optional<OutputFailure> failure = WriteOutputFiles({{*csvPath, Csv(rows)}});
        // An empty result means success; a failure carries a reason, which may be empty.
        if (!failure) return kExitOk;
        io.err << "Die Datei „" << *csvPath << "“ kann nicht geschrieben werden"
               << (failure->reason.empty() ? "." : ": " + failure->reason) << "\n";
        return kExitBadFile;
    }
    io.out << (a.has("--json") ? FormatJson(RowsJson(rows)) : Text(rows));
    return Written(io.out, io.err);
}

}  // namespace

// Files, then the view's name; --same as often as teams were renamed.
Call SeasonsViewCall() {
    // The largest size_t leaves the number of files practically unlimited. The minimum of 1 is
    // already met by "all-time" alone, hence SeasonsView's own check for a missing file.
    return {"view-seasons", kUsage,    {"--points-per-win", "--out"},
            {"--json"},     1,         static_cast<std::size_t>(-1),
            SeasonsView,    {"--same"}};
}

}  // namespace rzk::cli
