// SPDX-License-Identifier: GPL-3.0-or-later
// `import JSON_FILE --out FILE`: a table file from the season's JSON.

#include <cerrno>

#include "cli/Call.h"
#include "cli/FixtureImport.h"
#include "cli/SeasonJson.h"

namespace rzk::cli {

namespace {

// Writes a table file either from a season's JSON or, once --from is present, by handing the whole
// call to ImportFixtures. The JSON path checks the options, reads the source up to a size limit,
// parses it, builds a LeagueTable and saves it. Wrong options end in a usage error before any file
// is read; JSON that cannot be used ends with a message on io.err and kExitBadFile. Save is
// reached only with a complete table, so a failed import writes nothing to the output.
int Import(const Arguments& a, const CallIo& io) {
    if (a.value("--from")) return ImportFixtures(a, io);
    // These options have no meaning for season JSON, so they are refused rather than silently
    // ignored.
    for (const char* option : {"--points-per-win", "--tiebreak", "--rounds"})
        if (a.value(option)) return UsageError(io, std::string(option) + " gilt nur mit --from.");
    if (a.has("--transliterate") || a.lists.count("--same"))
        return UsageError(io, "--same und --transliterate gelten nur mit --from.");
    const std::string* out = a.value("--out");
    if (!out) return UsageError(io, kMissingOutFileText);
    const std::string& source = a.files[0];
    int readError = 0;
    const std::optional<std::string> text = ReadWholeFile(source, kMaxJsonBytes, readError);
    // EFBIG passes this return: an oversized file gets its own text below and leaves with
    // kExitBadFile, as unparsable JSON does.
    if (!text && readError != EFBIG) return CannotRead(io.err, source, readError);
    std::string problem = text ? "" : JsonTooLargeText(source);
    const std::optional<nlohmann::json> json = text ? ParseJsonInput(*text, source, problem) : std::nullopt;
    if (!json) {
        io.err << problem << "\n";
        return kExitBadFile;
    }
    LeagueTable table;
    try {
        table = SeasonFromJson(*json);
    } catch (const SeasonJsonError& e) {
        io.err << "Die Datei " << Quoted(source) << " ergibt keine gültige Tabelle: " << e.what() << "\n";
        return kExitBadFile;
    }
    return Save(io.err, *out, table);
}

}  // namespace

// --same stands in a list apart from the options before it, which is why Import looks for it in
// a.lists and not with a.value.
Call ImportCall() {
    return {"import",
            "import JSON_DATEI --out DATEI\n"
            "      Schreibt aus JSON (wie von show --json) eine Tabellendatei.\n"
            "import --from football-json|csv DATEI --out DATEI [--same \"Alt=Neu\"]...\n"
            "[--transliterate] [--points-per-win 2|3] [--tiebreak REGEL] [--rounds N]\n"
            "      Schreibt aus einem Spielplan (football.json oder CSV) eine Tabellendatei:\n"
            "      Runden als Spieltage, Anstoßzeiten und Ergebnisse. --same führt Namen\n"
            "      einer Mannschaft zusammen, --transliterate schreibt Namen, die die\n"
            "      Datei nicht speichern kann, in die nächsten Buchstaben um.\n",
            {"--out", "--from", "--points-per-win", "--tiebreak", "--rounds"},
            {"--transliterate"},
            1,
            1,
            Import,
            {"--same"}};
}

}  // namespace rzk::cli
