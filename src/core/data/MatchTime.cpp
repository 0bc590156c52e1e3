// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/MatchTime.h"

#include <charconv>
#include <chrono>

namespace rzk {

namespace {

// Reads kick-offs and match minutes from text and writes them back in typed, displayed and
// year-first form. The readers eat a string_view from the front with TakeNumber and Take, so what
// is left over shows whether the whole text was understood. Both kick-off readers end in Checked,
// which lets through only what ValidKickoff accepts. A refused text gives nullopt, while a blank
// typed text gives a default value meaning none.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// An unsigned number of 1..maxDigits digits at the front of `text`, taken off it.
std::optional<int> TakeNumber(std::string_view& text, std::size_t maxDigits) {
    std::size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
    // An overlong run of digits is refused as a whole instead of being split: with maxDigits 2,
    // "123" fails and `text` stays untouched.
    if (n == 0 || n > maxDigits) return std::nullopt;
    int value = 0;
    // The result needs no check: the run holds only digits, and callers allow at most four of
    // them, so it fits an int.
    std::from_chars(text.data(), text.data() + n, value);
    text.remove_prefix(n);
    return value;
}

bool Take(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

// "hh:mm" and nothing after it.
bool TakeTime(std::string_view text, int& hour, int& minute) {
    // One digit is enough here, so "9:5" gives 9 and 5. Ranges are left to Checked, which refuses
    // "25:00" later.
    const auto h = TakeNumber(text, 2);
    if (!h || !Take(text, ':')) return false;
    const auto m = TakeNumber(text, 2);
    if (!m || !text.empty()) return false;
    hour = *h;
    minute = *m;
    return true;
}

std::optional<Kickoff> Checked(int year, int month, int day, int hour, int minute) {
    Kickoff k;
    // The casts cannot cut anything, because TakeNumber has limited the year to four digits and
    // the other parts to two.
    k.year = static_cast<std::int16_t>(year);
    k.month = static_cast<std::int8_t>(month);
    k.day = static_cast<std::int8_t>(day);
    k.hour = static_cast<std::int8_t>(hour);
    // Without a time the minute must be 0, or ValidKickoff would refuse the value.
    k.minute = static_cast<std::int8_t>(hour < 0 ? 0 : minute);
    if (!ValidKickoff(k)) return std::nullopt;
    return k;
}

std::string Two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

bool ValidKickoff(const Kickoff& k) {
    // Year 0 counts as none only if all other fields have their defaults too, so a typed
    // "1.1.0000" is refused.
    if (!k.set()) return k == Kickoff{};
    using namespace std::chrono;
    const year_month_day ymd{year{k.year}, month{static_cast<unsigned>(k.month)},
                             day{static_cast<unsigned>(k.day)}};
    // ymd.ok() knows month lengths and leap years: 31.4. and 29.2.2025 fail here.
    if (k.year < 1 || k.year > 9999 || k.month < 1 || k.day < 1 || !ymd.ok()) return false;
    if (k.hour == -1) return k.minute == 0;
    return k.hour >= 0 && k.hour <= 23 && k.minute >= 0 && k.minute <= 59;
}

std::optional<Kickoff> ReadKickoff(std::string_view text) {
    text = Trimmed(text);
    if (text.empty()) return Kickoff{};
    const auto day = TakeNumber(text, 2);
    if (!day || !Take(text, '.')) return std::nullopt;
    const auto month = TakeNumber(text, 2);
    if (!month || !Take(text, '.')) return std::nullopt;
    const std::size_t before = text.size();
    auto year = TakeNumber(text, 4);
    // Digits are counted by how much the text shrank, since the value alone cannot tell "26" from
    // "0026". One or three digits are refused.
    if (!year || (before - text.size() != 2 && before - text.size() != 4)) return std::nullopt;
    if (before - text.size() == 2) *year += 2000;
    int hour = -1;
    int minute = 0;
    // The text was trimmed at the start, so only blanks before the time can go here. If the length
    // stays the same, something follows the year directly, as in "22.8.2026x", and the text is
    // refused.
    const std::string_view rest = Trimmed(text);
    if (!rest.empty()) {
        // A blank before the time.
        if (rest.size() == text.size() || !TakeTime(rest, hour, minute)) return std::nullopt;
    }
    return Checked(*year, *month, *day, hour, minute);
}

std::string KickoffInput(const Kickoff& k) {
    if (!k.set()) return "";
    std::string text = std::to_string(k.day) + "." + std::to_string(k.month) + "." + std::to_string(k.year);
    if (k.timed()) text += " " + Two(k.hour) + ":" + Two(k.minute);
    return text;
}

std::string KickoffText(const Kickoff& k) {
    if (!k.set()) return "";
    static constexpr const char* kDays[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    using namespace std::chrono;
    // c_encoding() counts from Sunday = 0, which is why kDays starts with "So"; 22.8.2026 gives 6,
    // "Sa". The date must be valid for this lookup.
    const weekday wd{sys_days{year_month_day{year{k.year}, month{static_cast<unsigned>(k.month)},
                                             day{static_cast<unsigned>(k.day)}}}};
    return std::string(kDays[wd.c_encoding()]) + " " + KickoffInput(k);
}

std::string KickoffIso(const Kickoff& k) {
    if (!k.set()) return "";
    std::string y = std::to_string(k.year);
    // Pads the year to four digits, so 26 becomes "0026". The min keeps the unsigned subtraction
    // from wrapping for a longer text.
    y.insert(0, 4 - std::min<std::size_t>(4, y.size()), '0');
    std::string text = y + "-" + Two(k.month) + "-" + Two(k.day);
    if (k.timed()) text += " " + Two(k.hour) + ":" + Two(k.minute);
    return text;
}

std::optional<Kickoff> ReadKickoffIso(std::string_view text) {
    const std::size_t size = text.size();
    // Together with the limits below, these two lengths force two digits for each part after the
    // year: "2026-8-22" has 9 characters and is refused. An empty text is refused too, unlike in
    // ReadKickoff.
    if (size != 10 && size != 16) return std::nullopt;
    const auto year = TakeNumber(text, 4);
    if (!year || size - text.size() != 4 || !Take(text, '-')) return std::nullopt;
    const auto month = TakeNumber(text, 2);
    if (!month || !Take(text, '-')) return std::nullopt;
    const auto day = TakeNumber(text, 2);
    if (!day) return std::nullopt;
    int hour = -1;
    int minute = 0;
    if (!text.empty()) {
        if (!Take(text, ' ') || !TakeTime(text, hour, minute)) return std::nullopt;
    }
    return Checked(*year, *month, *day, hour, minute);
}

std::optional<MatchMinute> ReadMinute(std::string_view text) {
    text = Trimmed(text);
    if (text.empty()) return MatchMinute{};
    const auto minute = TakeNumber(text, 3);
    if (!minute || *minute < 1 || *minute > kMaxMinute) return std::nullopt;
    MatchMinute m{*minute, 0};
    // "90+0" equals plain "90", while "90+" fails because no digits follow. "90 +4" is refused
    // below, as blanks are trimmed only at the ends.
    if (Take(text, '+')) {
        const auto added = TakeNumber(text, 2);
        if (!added || *added > kMaxAdded) return std::nullopt;
        m.added = *added;
    }
    if (!text.empty()) return std::nullopt;
    return m;
}

std::string MinuteText(const MatchMinute& m) {
    if (m.minute < 0) return "";
    return std::to_string(m.minute) + (m.added > 0 ? "+" + std::to_string(m.added) : "");
}

}  // namespace rzk
