// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Creating a new season: the table name and the team names as entered in the
// new-table and team-entry dialogs become a complete season with every default.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/Notice.h"

namespace rzk {

struct NewTableInput {
    std::string name;                // table name, UTF-8
    std::vector<std::string> teams;  // team names in entry order; empty = a table without teams
    int rounds = kDefaultRounds;     // how often each pair of teams meets
    std::optional<std::vector<Criterion>> order{};  // the league's own tie-break order; none: the named one
    bool reapplyHeadToHead = false;                 // with `order`
    std::array<int, 2> awardGoals{3, 0};
    // The match report's sizes: per team 2..5 substitutions and 5..12 on the
    // bench. The dialog offers today's (kNewSubstitutions, kNewBenchSize);
    // left alone, the table keeps the original records' and needs no block.
    int substitutions = kOldSubstitutions;
    int benchSize = kOldBenchSize;
};

inline constexpr const char* kNewTableChange = "Neue Tabelle";  // the undo menu names the change
inline constexpr const char* kNoTableNameText = "Es muß zumindest der Tabellenname angegeben werden!";

// Validates the input; on success replaces whatever season doc held with the
// new one (untitled, modified, creation and change date today) and enables
// the follow-up commands. A refusal leaves doc untouched. The season is
// ranked by `rules`; unless chosen, two points for a win and the original order.
Outcome CreateTable(Document& doc, const NewTableInput& input, const Date& today, const Rules& rules = {});

// Why a table name or the name of the n-th team cannot be stored, or nothing.
std::optional<std::string> TableNameFault(const std::string& name);
std::optional<std::string> TeamNameFault(const std::string& name, int number);

// What a season's header starts with: name, creation and change date today,
// no match day played, no results, the menu state bytes 0.
void StartSeasonHeader(TableHeader& header, const std::string& name, const Date& today);

// Makes `table` the open season: untitled, modified, the menu of a new table.
void OpenSeason(Document& doc, LeagueTable table, const Date& today, std::string_view what);

}  // namespace rzk
