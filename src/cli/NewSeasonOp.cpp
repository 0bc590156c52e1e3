// SPDX-License-Identifier: GPL-3.0-or-later
// The next season of `apply`.

#include "cli/OpJson.h"
#include "cli/Ops.h"
#include "core/season/NewSeason.h"

namespace rzk::cli {

namespace {

std::vector<std::string> Names(const nlohmann::json& op, const char* key) {
    std::vector<std::string> names;
    const auto list = op.find(key);
    if (list == op.end() || list->is_null()) return names;
    if (!list->is_array())
        throw OpUsageError(std::string("new_season: „") + key + "“ muss eine Liste von Namen sein.");
    for (std::size_t i = 0; i < list->size(); ++i)
        names.push_back(Text((*list)[i], std::string("new_season: ") + key + "[" + std::to_string(i) + "]"));
    return names;
}

}  // namespace

// {"op": "new_season", "name": "...", "leaving": [names], "joining": [names]}:
// the new season replaces the open one; a missing list is empty.
Outcome NewSeasonOp(Document& doc, const nlohmann::json& op, const Date& today) {
    NewSeasonInput input;
    input.name = Text(Member(op, "new_season", "name", "der Tabellenname"), "new_season: „name“");
    input.leaving = Names(op, "leaving");
    input.joining = Names(op, "joining");
    return NewSeason(doc, input, today);
}

}  // namespace rzk::cli
