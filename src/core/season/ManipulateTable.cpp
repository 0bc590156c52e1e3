// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/ManipulateTable.h"

#include <optional>

#include "core/data/ChangeName.h"
#include "core/data/Lookups.h"
#include "core/data/MenuState.h"
#include "core/data/Ranking.h"
#include "core/data/Texts.h"
#include "core/data/NumberText.h"

namespace rzk {

namespace {

// Overwrites a team's points and goals with typed numbers and ranks the standings again. The
// entries are checked against the limits here before the user is asked to confirm, so the question
// appears only for input that can be stored, and declining changes nothing.
constexpr long kLargestPoints = 255;   // 8-bit fields
constexpr long kLargestGoals = 32767;  // 16-bit signed fields

// Gives nullopt for unreadable text as well as for a number above the limit: with 255 as largest,
// "255" passes and "256" does not. The narrowing casts in ManipulateTable rely on this bound.
std::optional<long> ReadField(const std::string& text, long largest) {
    auto value = ReadUnsigned(text);
    if (!value || *value > largest) return std::nullopt;
    return value;
}

}  // namespace

Notice ManipulationWarning() { return Notice{kWarningCaption, kManipulationWarningText, Icon::Question}; }

Outcome ManipulateTable(Document& doc, const ManipulateInput& input, const Ask& ask, const Date& today) {
    if (!doc.isOpen()) return Outcome::Refused(kHintCaption, kNoSeasonText);
    LeagueTable& table = *doc.season;
    if (input.team.empty()) return Outcome::Refused(kHintCaption, kChooseTeamText);
    if (TeamByName(table.teams, input.team) == nullptr)
        return Outcome::Refused(kHintCaption, kUnknownTeamText);

    const auto plus = ReadField(input.plusPoints, kLargestPoints);
    const auto minus = ReadField(input.minusPoints, kLargestPoints);
    const auto scored = ReadField(input.goalsScored, kLargestGoals);
    const auto conceded = ReadField(input.goalsConceded, kLargestGoals);
    if (!plus || !minus || !scored || !conceded)
        return Outcome::Refused(kErrorCaption, kCheckEntriesText, Icon::None);

    if (!ask(ManipulationWarning())) return Declined();

    // Dereferencing is allowed because the same lookup was tested for null before the question.
    TeamEntry& team = *TeamByName(table.teams, input.team);
    team.plusPoints = static_cast<std::uint8_t>(*plus);
    team.minusPoints = static_cast<std::uint8_t>(*minus);
    team.goalsScored = static_cast<std::int16_t>(*scored);
    team.goalsConceded = static_cast<std::int16_t>(*conceded);
    // Ranking has to follow the four assignments, so that the places reflect the new counters.
    RankSeason(table);  // trends stay as the last result entry set them
    doc.confirmChange(today, followup::Manipulated, TeamChangeName(kManipulateChange, input.team));
    return Outcome::Done();
}

}  // namespace rzk
