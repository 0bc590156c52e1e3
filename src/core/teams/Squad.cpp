// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/teams/Squad.h"

#include <algorithm>

#include "core/data/ChangeName.h"
#include "core/data/Cp1252.h"
#include "core/data/Lookups.h"
#include "core/data/MenuState.h"
#include "core/data/Texts.h"
#include "core/season/ManipulateTable.h"
#include "core/data/NumberText.h"
#include "core/teams/SeasonCheck.h"

namespace rzk {

// Turns the thirty-row list of the squad dialog into a team's stored squad and back. SquadRows
// fills the list from a stored squad, and SaveSquad takes the edited list, where row n stands for
// player id n in both directions. SaveSquad first checks the team and every named row, then lets
// RowQuestion compare each row with the old squad and puts any question to the caller, and only
// then rebuilds the squad and confirms the change. Until that last step nothing in the document is
// touched, so a refusal or a declined question leaves it as it was.
std::optional<int> ReadShirtNumber(std::string_view text) {
    const auto value = ReadUnsigned(text);
    if (!value || *value > kLargestShirt) return std::nullopt;
    return static_cast<int>(*value);
}

bool RowHoldsPlayer(const SquadRow& row) { return !IsBlankText(row.name); }

Notice RenamedPlayerQuestion(const std::string& oldName) {
    return {
        kWarningCaption,
        "Der Spieler " + oldName + " hat Einsätze oder Tore; sie gehen auf den neuen Namen über. Fortfahren?",
        Icon::Question};
}

Notice RemovedPlayerQuestion(const std::string& oldName) {
    return {kWarningCaption,
            "Der Spieler " + oldName +
                " hat Einsätze oder Tore; sie verweisen dann auf keinen Spieler mehr. Fortfahren?",
            Icon::Question};
}

Notice ReusedRowQuestion(int row, const std::string& newName) {
    return {kWarningCaption,
            "Einsätze oder Tore eines entfernten Spielers aus Zeile " + std::to_string(row) + " gehen auf " +
                newName + " über. Fortfahren?",
            Icon::Question};
}

namespace {

// The question for row n, if its change moves or orphans recorded events.
std::optional<Notice> RowQuestion(const LeagueTable& table, int teamId, int n, const SquadRow& row) {
    const SquadList& squad = table.squad(teamId);
    // Searched by id, not by index: the squad holds only filled rows, so player 7 may well be its
    // third entry.
    const auto old =
        std::find_if(squad.begin(), squad.end(), [n](const PlayerEntry& p) { return p.playerId == n; });
    const bool named = RowHoldsPlayer(row);
    // An unchanged name needs no question, even with a new position or shirt. The comparison is
    // exact, so a corrected spelling already counts as another name.
    if (old != squad.end() && named && old->name == row.name) return std::nullopt;
    if (old == squad.end() && !named) return std::nullopt;
    if (!PlayerHasEvents(table, teamId, n)) return std::nullopt;
    // The name is known to be filled here, since an empty row that stays empty returned above.
    // Handling the missing old player first also keeps `old` valid for the line below.
    if (old == squad.end()) return ReusedRowQuestion(n, row.name);
    return named ? RenamedPlayerQuestion(old->name) : RemovedPlayerQuestion(old->name);
}

}  // namespace

Outcome SaveSquad(Document& doc, const SaveSquadInput& input, const Date& today) {
    return SaveSquad(
        doc, input, [](const Notice&) { return true; }, today);
}

Outcome SaveSquad(Document& doc, const SaveSquadInput& input, const Ask& ask, const Date& today) {
    if (!doc.isOpen()) return Outcome::Refused(kErrorCaption, kNoSeasonText);
    LeagueTable& table = *doc.season;
    // The range test alone is not enough, because a smaller league leaves ids within it that no
    // team carries.
    if (input.teamId < 1 || input.teamId > kMaxTeams ||
        std::none_of(table.teams.begin(), table.teams.end(),
                     [&](const TeamEntry& t) { return t.id == input.teamId; }))
        return Outcome::Refused(kErrorCaption, kChooseTeamText);

    // A control character would break every list and file line the name appears in.
    for (const SquadRow& row : input.rows) {
        // A blank row is skipped whole, so a leftover position or shirt in it cannot refuse the
        // save.
        if (!RowHoldsPlayer(row)) continue;
        if (!IsStorableText(row.name, kNameChars) || !IsPrintableText(row.name) || row.position < 0 ||
            row.position > kNoPosition)
            return Outcome::Refused(kHintCaption, kCheckNamesText);
    }
    // A loop of its own, so that a bad name in row 20 is reported before a bad shirt in row 2.
    for (const SquadRow& row : input.rows)
        if (RowHoldsPlayer(row) && !ReadShirtNumber(row.shirt))
            return Outcome::Refused(kHintCaption, kCheckShirtsText);

    // All questions come before the first write and compare with the old squad. A "Nein" at row 30
    // therefore also drops the rows already agreed to.
    for (int n = 1; n <= kMaxPlayers; ++n) {
        const auto question =
            RowQuestion(table, input.teamId, n, input.rows[static_cast<std::size_t>(n - 1)]);
        if (question && !ask(*question)) return Declined();
    }

    SquadList& squad = table.squad(input.teamId);
    // Built beside the old squad, which the loop still reads for the season goals.
    SquadList saved;
    for (int n = 1; n <= kMaxPlayers; ++n) {
        const SquadRow& row = input.rows[static_cast<std::size_t>(n - 1)];
        if (!RowHoldsPlayer(row)) continue;
        PlayerEntry player;
        player.teamId = static_cast<std::int16_t>(input.teamId);
        player.playerId = static_cast<std::int16_t>(n);
        player.name = row.name;
        player.position = static_cast<std::uint8_t>(row.position);
        player.shirt = static_cast<std::int16_t>(*ReadShirtNumber(row.shirt));
        // Goals stay with the player id: the scorer lists read them from here.
        const auto old =
            std::find_if(squad.begin(), squad.end(), [n](const PlayerEntry& p) { return p.playerId == n; });
        // Goals follow the row, not the name: a player moved from row 4 to row 9 gets the goals of
        // the old player 9, or 0 if there was none.
        player.seasonGoals = old == squad.end() ? std::int16_t{0} : old->seasonGoals;
        saved.push_back(std::move(player));
    }
    squad = std::move(saved);
    doc.confirmChange(today, followup::SquadSaved,
                      TeamChangeName(kSquadChange, TeamNameById(table.teams, input.teamId)));
    return Outcome::Done();
}

std::array<SquadRow, kMaxPlayers> SquadRows(const SquadList& squad) {
    std::array<SquadRow, kMaxPlayers> rows;
    for (const PlayerEntry& player : squad) {
        // An id outside the rows would index past the array; 0 would even wrap to a huge index.
        if (player.playerId < 1 || player.playerId > kMaxPlayers) continue;
        SquadRow& row = rows[static_cast<std::size_t>(player.playerId - 1)];
        row.name = player.name;
        row.position = player.position <= kNoPosition ? player.position : kNoPosition;
        row.shirt = std::to_string(player.shirt);
    }
    return rows;
}

}  // namespace rzk
