// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/RenameTeams.h"

#include <algorithm>
#include <map>

#include "core/data/Texts.h"
#include "core/season/NewTable.h"

namespace rzk {

// Applies new team names to a copy of the season's team list and moves that copy in only after
// both passes succeed, so a refusal leaves the season as it was. The first pass resolves ids and
// checks each name alone. The second looks for duplicates, which can only be judged once the other
// renames are in place.
Outcome RenameTeams(Document& doc, const RenameTeamsInput& input, const Date& today) {
    if (!doc.isOpen()) return Outcome::Refused(kHintCaption, kNoSeasonText);
    TeamList teams = doc.season->teams;
    bool changed = false;
    for (const auto& entry : input.names) {
        const auto id = entry.first;
        const auto& name = entry.second;
        const auto team =
            std::find_if(teams.begin(), teams.end(), [id](const TeamEntry& t) { return t.id == id; });
        if (team == teams.end()) return Outcome::Refused(kErrorCaption, kUnknownTeamText);
        if (team->name == name) continue;
        const int number = static_cast<int>(team - teams.begin()) + 1;
        if (auto fault = TeamNameFault(name, number)) return Outcome::Refused(kErrorCaption, *fault);
        team->name = name;
        changed = true;
    }
    if (!changed) return Outcome::Done();
    // A renamed team may not take a name another team has.
    std::map<std::string, int> count;
    // Counted after the renames, so two teams can swap names in one step: A to B and B to A leaves
    // each name counted once.
    for (const TeamEntry& t : teams) ++count[t.name];
    for (const auto& entry : input.names) {
        const auto id = entry.first;
        const auto& name = entry.second;
        // doc.season still holds the old names here, which is what tells a kept duplicate from a
        // new one.
        const bool wasThere = std::any_of(doc.season->teams.begin(), doc.season->teams.end(),
                                          [&](const TeamEntry& t) { return t.id == id && t.name == name; });
        if (!wasThere && count[name] > 1)
            return Outcome::Refused(kErrorCaption,
                                    "Die Mannschaft \u201E" + name + "\u201C ist schon in der Tabelle!");
    }
    doc.season->teams = std::move(teams);
    doc.confirmChange(today, {}, kRenameTeamsChange);
    return Outcome::Done();
}

}  // namespace rzk
