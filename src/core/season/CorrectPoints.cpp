// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/CorrectPoints.h"

#include <algorithm>

#include "core/data/ChangeName.h"
#include "core/data/Lookups.h"
#include "core/data/PointCorrections.h"
#include "core/data/Ranking.h"
#include "core/data/SeasonLength.h"
#include "core/data/Texts.h"
#include "core/season/SeasonAnalysis.h"

namespace rzk {

namespace {

// The refusal when no season is open or no team is chosen or known.
std::optional<Outcome> TeamRefusal(const Document& doc, const std::string& team) {
    // Must come first, since the team lookup below reads through doc.season.
    if (!doc.isOpen()) return Outcome::Refused(kHintCaption, kNoSeasonText);
    if (team.empty()) return Outcome::Refused(kHintCaption, kChooseTeamText);
    // Id 0 means that no team bears this name.
    if (TeamIdByName(doc.season->teams, team) == 0) return Outcome::Refused(kHintCaption, kUnknownTeamText);
    return std::nullopt;
}

// Ranks the standings anew; the trends become those of the day's replayed
// standings, so that the window and the table after that day agree.
void Rerank(LeagueTable& table) {
    // Ranks the table before replaying it. From the replay only the trend is taken over, matched
    // by team id because the two lists need not share an order; a team missing from the replay
    // keeps its trend.
    RankSeason(table);
    const TeamList replay = StandingsAfter(table, StandingsDay(table));
    for (TeamEntry& team : table.teams)
        if (const TeamEntry* replayed = TeamById(replay, team.id)) team.trend = replayed->trend;
}

}  // namespace

// All refusals come before the correction is stored, so a refused one leaves the list and the
// ranking untouched.
Outcome CorrectPoints(Document& doc, const CorrectPointsInput& input, const Date& today) {
    if (auto refusal = TeamRefusal(doc, input.team)) return *refusal;
    LeagueTable& table = *doc.season;
    if (table.competition.corrections.size() >= static_cast<std::size_t>(kMaxCorrections))
        return Outcome::Refused(kErrorCaption, "Es sind schon " + std::to_string(kMaxCorrections) +
                                                   " Punktkorrekturen erfasst; mehr kann die Tabelle nicht "
                                                   "speichern.");
    PointCorrection c{TeamIdByName(table.teams, input.team), input.points, input.reason, input.fromDay};
    // A correction may not start later than the season lasts, nor beyond the number of days the
    // table can hold.
    const int lastDay = std::min(SeasonDays(table), kMaxDays);
    // Has to run before the push, which moves the correction's contents away.
    if (auto fault = CorrectionFault(table, c, lastDay)) return Outcome::Refused(kErrorCaption, *fault);
    table.competition.corrections.push_back(std::move(c));
    Rerank(table);
    doc.confirmChange(today, {}, TeamChangeName(kCorrectionChange, input.team));
    return Outcome::Done();
}

// The index counts from 1 within the team's own corrections in stored order, the same numbering
// CorrectionEntries hands out. Removing one moves the team's later ones down, so entries must be
// fetched again afterwards.
Outcome RemoveCorrection(Document& doc, const std::string& team, int index, const Date& today) {
    if (auto refusal = TeamRefusal(doc, team)) return *refusal;
    LeagueTable& table = *doc.season;
    std::vector<PointCorrection>& list = table.competition.corrections;
    const std::int16_t id = TeamIdByName(table.teams, team);
    int seen = 0;
    // The counter advances only on this team's entries, because && stops at a foreign id. With
    // team ids 3, 5, 3, index 2 of team 3 finds the third entry; an index below 1 matches nothing
    // and is refused.
    const auto at = std::find_if(list.begin(), list.end(),
                                 [&](const PointCorrection& c) { return c.teamId == id && ++seen == index; });
    if (at == list.end()) return Outcome::Refused(kHintCaption, "Diese Punktkorrektur gibt es nicht!");
    list.erase(at);
    Rerank(table);
    doc.confirmChange(today, {}, TeamChangeName(kCorrectionChange, team));
    return Outcome::Done();
}

std::vector<CorrectionEntry> CorrectionEntries(const LeagueTable& table) {
    std::vector<CorrectionEntry> entries;
    // One counter per team id, with one place more than there are teams so that the id serves
    // directly as the index.
    std::vector<int> seen(kMaxTeams + 1, 0);
    for (const PointCorrection& c : table.competition.corrections) {
        CorrectionEntry& e = entries.emplace_back();
        e.team = TeamNameById(table.teams, c.teamId);
        // The clamp keeps an id outside the range from reaching past the counters; the entry is
        // still listed.
        e.index = ++seen[static_cast<std::size_t>(std::clamp<int>(c.teamId, 0, kMaxTeams))];
        // Day 0 stands for a correction that applies before the first match day, so it gets its
        // own wording instead of a day number.
        e.text = e.team + ": " + CorrectionText(c.points) +
                 (c.fromDay == 0 ? " vor dem ersten Spieltag"
                                 : " ab dem " + std::to_string(c.fromDay) + ". Spieltag");
        if (!c.reason.empty()) e.text += " (" + c.reason + ")";
    }
    return entries;
}

}  // namespace rzk
