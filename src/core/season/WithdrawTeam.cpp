// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/WithdrawTeam.h"

#include <algorithm>

#include "core/data/ChangeName.h"
#include "core/data/CountedResult.h"
#include "core/data/Lookups.h"
#include "core/data/NumberText.h"
#include "core/data/Texts.h"
#include "core/season/EnterResults.h"

namespace rzk {

// Records that a team leaves the league and recounts the season with that entry, putting the old
// competition data back if the recount fails. WithdrawalOf returns a pointer into the withdrawals
// list, so it must not be kept across a change to that list.
const Withdrawal* WithdrawalOf(const LeagueTable& table, int teamId) {
    for (const Withdrawal& w : table.competition.withdrawals)
        if (w.teamId == teamId) return &w;
    return nullptr;
}

Outcome WithdrawTeam(Document& doc, const WithdrawInput& input, const Date& today) {
    if (!doc.isOpen()) return Outcome::Refused(kHintCaption, kNoSeasonText);
    LeagueTable& table = *doc.season;
    if (input.team.empty()) return Outcome::Refused(kHintCaption, kChooseTeamText);
    const TeamEntry* team = TeamByName(table.teams, input.team);
    if (!team) return Outcome::Refused(kHintCaption, kUnknownTeamText);
    const auto day = ReadUnsigned(input.day);
    if (!day || *day < 1 || *day > kMaxDays) return Outcome::Refused(kHintCaption, kWithdrawDayText);
    const std::int16_t id = team->id;
    std::vector<Withdrawal>& withdrawals = table.competition.withdrawals;
    const bool already = WithdrawalOf(table, id) != nullptr;
    // The 2 stands for this team and one that must remain: with 18 teams and 16 withdrawn, 18 > 18
    // is false and the 17th may go, but an 18th may not.
    if (!already && withdrawals.size() + 2 > table.teams.size())
        return Outcome::Refused(kHintCaption, kLastTeamText);

    // This copy serves twice: Recount needs the earlier state, and a failed recount is undone from
    // it.
    const Competition before = table.competition;
    const Withdrawal withdrawal{id, static_cast<int>(*day), input.rule};
    const auto at = std::find_if(withdrawals.begin(), withdrawals.end(),
                                 [id](const Withdrawal& w) { return w.teamId == id; });
    // Replacing an existing entry keeps one withdrawal per team.
    if (at != withdrawals.end())
        *at = withdrawal;
    else
        withdrawals.push_back(withdrawal);
    if (!Recount(table, before)) {
        table.competition = before;
        return Outcome::Refused(kErrorCaption, kResultsOverflowText);
    }
    doc.confirmChange(today, {}, TeamChangeName(kWithdrawChange, input.team));
    return Outcome::Done();
}

}  // namespace rzk
