// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/PointCorrections.h"

#include <cstdlib>

#include "core/data/Cp1252.h"
#include "core/data/Lookups.h"
#include "core/data/Texts.h"

namespace rzk {

// Checks a correction against the season, adds the corrections counted by a day to the teams, and
// words them for display. SetCorrections has to run before MarkedName and PointsText, which read
// what it left in each team. CorrectionNotes reads the competition's list itself, so it needs the
// same day for notes and marks to agree.
std::optional<std::string> CorrectionFault(const LeagueTable& table, const PointCorrection& c, int lastDay) {
    if (!TeamById(table.teams, c.teamId)) return kUnknownTeamText;
    if (c.points == 0 || std::abs(c.points) > kMaxCorrectionPoints)
        return "Die Punktkorrektur muss zwischen -99 und 99 liegen und darf nicht 0 sein!";
    if (!IsStorableText(c.reason, static_cast<int>(c.reason.size())) || !IsPrintableText(c.reason))
        return "Die Begründung enthält Zeichen, die nicht gespeichert werden können!";
    if (Utf8Length(c.reason) > kCorrectionReasonChars)
        return "Die Begründung darf höchstens 60 Zeichen lang sein!";
    // Day 0 is allowed and makes the correction count in every standings from day 0 on.
    if (c.fromDay < 0 || c.fromDay > lastDay)
        return "Der Spieltag der Punktkorrektur muss zwischen 0 und " + std::to_string(lastDay) + " liegen!";
    return std::nullopt;
}

void SetCorrections(TeamList& teams, const Competition& competition, int day) {
    // Clearing first lets the call be repeated for another day without adding the same points
    // twice.
    for (TeamEntry& team : teams) {
        team.correction = 0;
        team.corrected = false;
    }
    for (const PointCorrection& c : competition.corrections) {
        if (!CountsBy(c, day)) continue;
        // An id without a team is skipped. The flag is kept apart from the sum because +3 and -3
        // add up to 0, yet the team is still marked.
        if (TeamEntry* team = TeamById(teams, c.teamId)) {
            team->correction += c.points;
            team->corrected = true;
        }
    }
}

int StandingsDay(const LeagueTable& table) { return table.header.currentDay; }

std::string CorrectionText(int points) {
    const int n = std::abs(points);
    // The sign goes into the closing word, so -3 gives "3 Punkte abgezogen".
    std::string text = std::to_string(n) + (n == 1 ? " Punkt " : " Punkte ");
    return text + (points < 0 ? "abgezogen" : "gutgeschrieben");
}

std::vector<std::string> CorrectionNotes(const LeagueTable& table, int day) {
    std::vector<std::string> notes;
    for (const PointCorrection& c : table.competition.corrections) {
        if (!CountsBy(c, day)) continue;
        std::string note = "* " + TeamNameById(table.teams, c.teamId) + ": " + CorrectionText(c.points);
        if (!c.reason.empty()) note += " (" + c.reason + ")";
        notes.push_back(std::move(note));
    }
    return notes;
}

std::string MarkedName(const TeamEntry& team) { return team.corrected ? team.name + " *" : team.name; }

std::string PointsText(const TeamEntry& team, PointRule rule) {
    // Only the plus side moves: 40:28 with a correction of -3 reads "37:28". The sum is an int, so
    // 2 plus points and -3 give -1 rather than wrapping round.
    std::string points = std::to_string(team.plusPoints + team.correction);
    if (rule == PointRule::TwoPoints) points.append(":").append(std::to_string(team.minusPoints));
    return points;
}

}  // namespace rzk
