// SPDX-License-Identifier: GPL-3.0-or-later
// The squad and line-up operations of `apply`.

#include <string>
#include <vector>

#include "cli/OpJson.h"
#include "cli/Ops.h"
#include "core/data/Lookups.h"
#include "core/data/Texts.h"
#include "core/season/ManipulateTable.h"
#include "core/season/RenameTeams.h"
#include "core/teams/LineUp.h"
#include "core/teams/Squad.h"

namespace rzk::cli {

using nlohmann::json;

// {"op": "squad", "team": "A", "rows": [{"name": "Kahn", "position": "Torwart",
// "shirt": "1"}, null, ...]}: entry k is row k + 1; null or missing rows are
// empty. The warning about a player with recorded events counts as "Ja".
Outcome SquadOp(Document& doc, const nlohmann::json& op, const Date& today) {
    const std::string team = Text(Member(op, "squad", "team", "die Mannschaft"), "squad: „team“");
    const json& rows = ListOf(op, "squad", "rows", "die Zeilen des Kaders");
    if (rows.size() > static_cast<std::size_t>(kMaxPlayers))
        throw OpUsageError("squad: „rows“ hat mehr als 30 Zeilen.");
    SaveSquadInput input;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const json& row = rows[i];
        const std::string place = "squad: rows[" + std::to_string(i) + "]";
        if (row.is_null()) continue;
        if (!row.is_object()) throw OpUsageError(place + " muss null oder ein Objekt sein.");
        SquadRow& into = input.rows[i];
        into.name = Text(Member(row, place.c_str(), "name", "der Name"), place + ".name");
        if (const auto position = row.find("position"); position != row.end() && !position->is_null()) {
            const int code = PositionCode(Text(*position, place + ".position"));
            if (code < 0) throw OpUsageError(place + ".position ist keine Spielposition.");
            into.position = code;
        }
        if (const auto shirt = row.find("shirt"); shirt != row.end() && !shirt->is_null())
            into.shirt = Text(*shirt, place + ".shirt");
    }
    if (!doc.isOpen()) return SaveSquad(doc, input, today);
    input.teamId = TeamIdByName(doc.season->teams, team);
    if (input.teamId == 0) return Outcome::Refused(kErrorCaption, kUnknownTeamText);
    // Without anyone to ask, each warning counts as answered "Ja" and is named.
    std::vector<std::string> answered;
    const Ask yes = [&answered](const Notice& question) {
        answered.push_back(question.text + " Beantwortet mit „Ja“.");
        return true;
    };
    Outcome outcome = SaveSquad(doc, input, yes, today);
    if (outcome.ok()) outcome.notes.insert(outcome.notes.begin(), answered.begin(), answered.end());
    return outcome;
}

// {"op": "lineup", "day": 3, "home": "A", "guest": "B", "home_players": [11 x
// {"name": ..., "shirt": ...}], "guest_players": [...]}
Outcome LineUpOp(Document& doc, const nlohmann::json& op, const Date& today) {
    LineUpInput input;
    input.home = SlotsOf<kLineupSlots>(op, "lineup", "home_players");
    input.guest = SlotsOf<kLineupSlots>(op, "lineup", "guest_players");
    Outcome refused;
    const auto pairing = PairingArgument(doc, op, "lineup", refused);
    if (!pairing) return refused;
    input.pairing = *pairing;
    return StoreLineUp(doc, input, today);
}

// {"op": "substitutes", ...}: as "lineup" with five players a team.
Outcome SubstitutesOp(Document& doc, const nlohmann::json& op, const Date& today) {
    SubstitutesInput input;
    const std::size_t bench = SizesOf(doc).bench;
    input.home = SlotsOf<kBenchSlots>(op, "substitutes", "home_players", kOldBenchSize, bench);
    input.guest = SlotsOf<kBenchSlots>(op, "substitutes", "guest_players", kOldBenchSize, bench);
    Outcome refused;
    const auto pairing = PairingArgument(doc, op, "substitutes", refused);
    if (!pairing) return refused;
    input.pairing = *pairing;
    return StoreSubstitutes(doc, input, today);
}

// {"op": "rename_teams", "names": {"Old name": "New name", ...}}: each old
// name is the last team of that name, as in the other operations.
Outcome RenameTeamsOp(Document& doc, const nlohmann::json& op, const Date& today) {
    const json& names = Member(op, "rename_teams", "names", "die neuen Namen");
    if (!names.is_object())
        throw OpUsageError("rename_teams: „names“ muss ein Objekt {\"alt\": \"neu\"} sein.");
    RenameTeamsInput input;
    for (const auto& [old, renamed] : names.items()) {
        const int id = doc.isOpen() ? TeamIdByName(doc.season->teams, old) : 0;
        if (id == 0)
            return Outcome::Refused(kErrorCaption,
                                    "Die Mannschaft \u201E" + old + "\u201C gibt es in der Tabelle nicht!");
        input.names.emplace_back(id, Text(renamed, "rename_teams: names." + old));
    }
    return RenameTeams(doc, input, today);
}

}  // namespace rzk::cli
