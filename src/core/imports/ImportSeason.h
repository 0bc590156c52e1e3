// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixture list read from an outside source becomes a season: the teams in
// order of first appearance, a match day per round, the results entered day
// by day so that places and trends are those of the real season.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/Records.h"
#include "core/data/Rules.h"
#include "core/imports/Fixtures.h"

namespace rzk {

inline constexpr const char* kImportChange = "Import";  // the undo menu names the change

struct ImportSettings {
    std::string fallbackName;  // the table name when the source gives none (the file's name)
    Rules rules{PointRule::ThreePoints, TieBreak::GoalDifference};
    int rounds = 0;                           // how often two teams meet; 0: as the data shows
    std::map<std::string, std::string> same;  // Old=New: several names of one team
    bool transliterate = false;               // names the file cannot store: nearest letters
};

// Names the file cannot store, refused because transliteration was not asked for.
struct UnstorableNamesError : ImportError {
    using ImportError::ImportError;
};

struct ImportedSeason {
    LeagueTable table;               // kick-offs stored with their pairings
    std::vector<std::string> notes;  // rounds left out, names changed, for the user
};

enum class FixtureSource { FootballJson, Csv };

// The source a file's name suggests: ".json" football.json, anything else CSV.
FixtureSource SourceOfFileName(const std::string& path);

// The fixture list of a whole file of that source. JSON nested deeper than
// 64 levels is refused before it is held. Throws ImportError.
FixtureList ReadFixtures(std::string_view bytes, FixtureSource source);

// The team names (after --same) that the table file cannot store and that
// transliteration would change, in order of first appearance.
std::vector<std::string> UnstorableNames(const FixtureList& list, const ImportSettings& settings);
// "Die Tabellendatei kann diese Namen nicht speichern: „A“, „B“."
std::string UnstorableNamesText(const std::vector<std::string>& names);

// Refuses with ImportError what the season cannot hold: no match, more than
// 40 teams, more days or meetings than the rounds give (chosen, or as the
// data shows: two, up to four when it needs them), a team twice on a day, a name too long or not storable
// (unless transliterated: UnstorableNamesError naming them all). The season is ranked by `settings.rules`.
ImportedSeason SeasonFromFixtures(const FixtureList& list, const ImportSettings& settings, const Date& today);

// The imported season replaces the open one: untitled, modified, the menu of
// a season with its days planned and results entered.
void OpenImportedSeason(Document& doc, LeagueTable table, const Date& today);

}  // namespace rzk
