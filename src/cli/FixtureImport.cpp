// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/FixtureImport.h"

#include <cerrno>
#include <filesystem>

#include "cli/SeasonJson.h"
#include "core/data/DateStamp.h"
#include "core/imports/FixtureCsv.h"
#include "core/imports/FootballJson.h"
#include "core/imports/ImportSeason.h"
#include "core/data/NumberText.h"

namespace rzk::cli {

namespace {

// The settings from the options; a usage problem in `problem`.
std::optional<ImportSettings> Settings(const Arguments& a, std::string& problem) {
    // An option that is absent leaves the default of ImportSettings in place. The first bad value
    // ends the reading with nullopt and its text in `problem`, which ImportFixtures prints as
    // wrong usage.
    ImportSettings settings;
    const auto same = SameNames(a, problem);
    if (!same) return std::nullopt;
    settings.same = *same;
    settings.transliterate = a.has("--transliterate");
    if (const std::string* value = a.value("--points-per-win")) {
        const auto points = ReadUnsigned(*value);
        // Text that is not a number and a number without a point rule both end as an empty rule,
        // so one message covers "abc" and "4".
        const auto rule = points ? PointRuleOfWinPoints(*points) : std::nullopt;
        if (!rule) {
            problem = "--points-per-win erwartet 2 oder 3.";
            return std::nullopt;
        }
        settings.rules.points = *rule;
    }
    if (const std::string* value = a.value("--tiebreak")) {
        const auto order = TieBreakOfKey(*value);
        if (!order) {
            problem = "--tiebreak erwartet spec, goal_difference oder head_to_head.";
            return std::nullopt;
        }
        settings.rules.order = *order;
    }
    if (const std::string* value = a.value("--rounds")) {
        const auto rounds = ReadUnsigned(*value);
        // The test for an empty value must come first, as the others dereference it. 0 and 5 are
        // refused, and what passes fits an int without loss.
        if (!rounds || *rounds < 1 || *rounds > 4) {
            problem = "--rounds erwartet eine Zahl von 1 bis 4.";
            return std::nullopt;
        }
        settings.rounds = static_cast<int>(*rounds);
    }
    return settings;
}

}  // namespace

int ImportFixtures(const Arguments& a, const CallIo& io) {
    // Dereferenced without a test: the caller must come here only when --from was given.
    const std::string& from = *a.value("--from");
    if (from != "football-json" && from != "csv")
        return UsageError(io, "--from erwartet football-json oder csv.");
    const std::string* out = a.value("--out");
    if (!out) return UsageError(io, kMissingOutFileText);
    std::string problem;
    // All options are checked before the source is read, so wrong usage is reported even for a
    // missing file.
    std::optional<ImportSettings> settings = Settings(a, problem);
    if (!settings) return UsageError(io, problem);

    const std::string& source = a.files[0];
    // The file name without folder and last extension: "data/liga.json" gives "liga".
    settings->fallbackName = std::filesystem::path(source).stem().string();
    int readError = 0;
    const std::optional<std::string> bytes = ReadWholeFile(source, kMaxJsonBytes, readError);
    // EFBIG is singled out because a source above kMaxJsonBytes gets its own text; every other
    // read error goes to CannotRead. The limit holds for CSV sources too.
    if (!bytes && readError != EFBIG) return CannotRead(io.err, source, readError);
    if (!bytes) {
        io.err << JsonTooLargeText(source) << "\n";
        return kExitBadFile;
    }
    ImportedSeason season;
    try {
        FixtureList list;
        if (from == "csv") {
            list = FixtureCsvFixtures(*bytes);
        } else {
            const std::optional<nlohmann::json> json = ParseJsonInput(*bytes, source, problem);
            // Text that is not valid JSON is reported with the parser's own message here, apart
            // from the import errors caught below.
            if (!json) {
                io.err << problem << "\n";
                return kExitBadFile;
            }
            list = FootballJsonFixtures(*json);
        }
        // Both formats end in the same FixtureList, so the season is built in one way from here
        // on, whatever the source.
        season = SeasonFromFixtures(list, *settings, Today());
    } catch (const UnstorableNamesError& e) {
        // Caught ahead of ImportError so that the hint at --transliterate is added; that option is
        // passed on through the settings.
        io.err << "Die Datei " << Quoted(source) << " ergibt keine Tabelle: " << e.what()
               << " Mit --transliterate werden sie in die nächsten Buchstaben umgeschrieben.\n";
        return kExitBadFile;
    } catch (const ImportError& e) {
        io.err << "Die Datei " << Quoted(source) << " ergibt keine Tabelle: " << e.what() << "\n";
        return kExitBadFile;
    }
    // The notes go to the error stream and leave the exit status alone.
    for (const std::string& note : season.notes) io.err << note << "\n";
    Document doc;
    OpenImportedSeason(doc, std::move(season.table), Today());
    // Save receives just the season, so the menu state has to be stored in its header first;
    // otherwise the file would be written without it.
    StoreMenuState(doc.menu, doc.season->header);
    return Save(io.err, *out, *doc.season);
}

}  // namespace rzk::cli
