// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/NumberText.h"

namespace rzk {

namespace {

// Turns typed figures into numbers: both readers skip leading blanks and share ReadDigits, which
// refuses an empty text, a stray character or a value above this limit.
constexpr long kLargest = 2147483647L;

std::optional<long> ReadDigits(std::string_view text) {
    if (text.empty()) return std::nullopt;
    long value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return std::nullopt;
        value = value * 10 + (ch - '0');
        // Tested after each digit, so a long run stops well before a 64-bit long could overflow.
        if (value > kLargest) return std::nullopt;
    }
    return value;
}

std::string_view SkipBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

}  // namespace

std::optional<long> ReadUnsigned(std::string_view text) { return ReadDigits(SkipBlanks(text)); }

std::optional<long> ReadInteger(std::string_view text) {
    text = SkipBlanks(text);
    const bool negative = !text.empty() && text.front() == '-';
    // Only one sign is taken, so "+-5" and "-" fail in ReadDigits.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    const auto value = ReadDigits(text);
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
}

}  // namespace rzk
