// SPDX-License-Identifier: GPL-3.0-or-later
// `show FILE [--json]`: the standings as text, or the whole season as JSON.

#include "cli/Call.h"
#include "cli/SeasonJson.h"
#include "core/views/StandingsText.h"

namespace rzk::cli {

namespace {

int Show(const Arguments& a, const CallIo& io) {
    const std::optional<LeagueTable> table = LoadForCall(a.files[0], io.err);
    if (!table) return kExitBadFile;
    if (a.has("--json"))
        WriteSeasonJson(*table, io.out);
    else
        io.out << StandingsText(*table);
    return Written(io.out, io.err);
}

}  // namespace

Call ShowCall() {
    return {"show",
            "show DATEI [--json]\n"
            "      Gibt die Kopfzeilen und den Tabellenstand als Text aus,\n"
            "      mit --json die ganze Saison als JSON.\n",
            {},
            {"--json"},
            1,
            1,
            Show};
}

}  // namespace rzk::cli
