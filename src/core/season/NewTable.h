#pragma once
// Creating a new season: the table name and the team names as entered in the
// new-table and team-entry dialogs become a complete season with every default.

#include <string>
#include <vector>

#include "core/data/DateStamp.h"
#include "core/data/Document.h"
#include "core/data/Notice.h"

namespace rzk {

struct NewTableInput {
    std::string name;                // table name, UTF-8
    std::vector<std::string> teams;  // team names in entry order; empty = a table without teams
};

inline constexpr const char* kNoTableNameText = "Es muß zumindest der Tabellenname angegeben werden!";

// Validates the input; on success replaces whatever season doc held with the
// new one (untitled, modified, creation and change date today) and enables
// the follow-up commands. A refusal leaves doc untouched. The season is
// ranked by `rules`; unless chosen, two points for a win and the original order.
Outcome CreateTable(Document& doc, const NewTableInput& input, const Date& today, const Rules& rules = {});

}  // namespace rzk
