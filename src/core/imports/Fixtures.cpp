// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/imports/Fixtures.h"

#include <cctype>

namespace rzk {

namespace {

// Digits from `pos` while they last; nullopt when there are none or too many.
std::optional<int> Digits(const std::string& text, std::size_t& pos, std::size_t most) {
    // `pos` moves past what was read even on failure; callers give up at once then. A digit left
    // over after `most` is a failure, not a cut: "20245" with at most 4 gives nullopt.
    const std::size_t start = pos;
    int value = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) && pos - start < most)
        value = value * 10 + (text[pos++] - '0');
    if (pos == start || (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))))
        return std::nullopt;
    return value;
}

}  // namespace

// Names are compared exactly. The reference is good only until the next new round is appended, as
// the vector may move its elements; callers use it at once.
FixtureRound& RoundNamed(FixtureList& list, const std::string& name) {
    for (FixtureRound& round : list.rounds)
        if (round.name == name) return round;
    return list.rounds.emplace_back(FixtureRound{name, 0, {}});
}

// The first number may be a year or a day, so up to four digits are read and the separator
// decides: "23.8.2024" gives 23, 8, 2024. Two-digit years such as "23.8.24" are refused by the
// test against 1000.
std::optional<Date> ReadFixtureDate(const std::string& text) {
    std::size_t pos = 0;
    const auto first = Digits(text, pos, 4);
    if (!first || pos >= text.size()) return std::nullopt;
    const char sep = text[pos++];
    const auto second = Digits(text, pos, 2);
    if (!second || pos >= text.size() || text[pos++] != sep) return std::nullopt;
    const auto third = Digits(text, pos, 4);
    if (!third || pos != text.size()) return std::nullopt;
    Date date;
    if (sep == '-' && *first >= 1000) {
        date = {*third, *second, *first};
    } else if ((sep == '.' || sep == '/') && *third >= 1000) {
        date = {*first, *second, *third};
    } else {
        return std::nullopt;
    }
    // ParseDate knows the calendar; it reads the header's own form.
    return ParseDate(DateStamp(date));
}

std::optional<int> ReadFixtureTime(const std::string& text) {
    std::size_t pos = 0;
    const auto hours = Digits(text, pos, 2);
    if (!hours || pos >= text.size() || text[pos++] != ':') return std::nullopt;
    const std::size_t minuteStart = pos;
    const auto minutes = Digits(text, pos, 2);
    // Hours may have one digit but minutes need two, so "9:05" is 545 and "9:5" is refused.
    if (!minutes || pos - minuteStart != 2 || *hours > 23 || *minutes > 59) return std::nullopt;
    // Only a space may follow: "20:30 UTC+1" is read, "20:30:00" is not.
    if (pos < text.size() && text[pos] != ' ') return std::nullopt;
    return *hours * 60 + *minutes;
}

}  // namespace rzk
