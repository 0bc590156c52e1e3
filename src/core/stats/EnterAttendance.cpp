// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/stats/EnterAttendance.h"

#include <optional>

#include "core/data/ChangeName.h"
#include "core/data/MenuState.h"
#include "core/data/Texts.h"
#include "core/season/EnterResults.h"
#include "core/data/NumberText.h"

namespace rzk {

namespace {

Outcome Refuse(const char* text) { return Outcome::Refused(kHintCaption, text); }

// -1 for an empty field, the number for 0..999999, nullopt for anything else.
// A value the field cannot hold (from an older file) passes only unchanged,
// so an OK that never touched its row does not refuse or lose it.
std::optional<std::int32_t> ReadSpectators(const std::string& text, std::int32_t stored) {
    if (text.empty()) return -1;
    const auto value = ReadInteger(text);
    if (!value) return std::nullopt;
    if (*value == -1 || *value == stored) return static_cast<std::int32_t>(*value);
    if (*value < 0 || *value > kLargestSpectators) return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

}  // namespace

Outcome EnterAttendance(Document& doc, const EnterAttendanceInput& input, const Date& today) {
    if (!doc.isOpen()) return Refuse(kNoSeasonText);
    LeagueTable& table = *doc.season;
    if (input.day < 1 || input.day > kMaxDays || table.day(input.day).empty())
        return Refuse(kDayNotPlannedText);
    MatchDayList& day = table.day(input.day);
    if (input.spectators.size() != day.size()) return Refuse(kCheckSpectatorsText);

    std::vector<std::int32_t> numbers;
    for (std::size_t k = 0; k < day.size(); ++k) {
        const auto number = ReadSpectators(input.spectators[k], day[k].spectators);
        if (!number) return Refuse(kCheckSpectatorsText);
        numbers.push_back(*number);
    }
    for (std::size_t k = 0; k < day.size(); ++k) day[k].spectators = numbers[k];
    doc.confirmChange(today, followup::SpectatorsConfirmed, DayChangeName(kSpectatorsChange, input.day));
    return Outcome::Done();
}

}  // namespace rzk
