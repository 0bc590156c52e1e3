// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/DateStamp.h"

#include <charconv>
#include <chrono>
#include <ctime>

namespace rzk {

// Converts between a date and its "D.M.YYYY" text, and supplies the current local date. DateStamp
// writes the three numbers as they are, without checking them.
std::string DateStamp(const Date& date) {
    return std::to_string(date.day) + "." + std::to_string(date.month) + "." + std::to_string(date.year);
}

std::optional<Date> ParseDate(std::string_view text) {
    int parts[3] = {0, 0, 0};
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 3; ++i) {
        // from_chars skips no blanks but takes leading zeros, so "01.05.2024" reads as 1, 5 and
        // 2024.
        auto [next, ec] = std::from_chars(p, end, parts[i]);
        if (ec != std::errc() || next == p) return std::nullopt;
        p = next;
        if (i < 2) {
            if (p == end || *p != '.') return std::nullopt;
            ++p;
        }
    }
    // All of the text must be used up: "1.5.2024x" is refused.
    if (p != end) return std::nullopt;
    using namespace std::chrono;
    const year_month_day ymd{year{parts[2]}, month{static_cast<unsigned>(parts[1])},
                             day{static_cast<unsigned>(parts[0])}};
    if (!ymd.ok() || parts[0] <= 0 || parts[1] <= 0 || parts[2] < 1 || parts[2] > 9999) return std::nullopt;
    return Date{parts[0], parts[1], parts[2]};
}

Date Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts months from 0 and years from 1900: tm_mon 4 with tm_year 124 is May 2024.
    return Date{local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

}  // namespace rzk
