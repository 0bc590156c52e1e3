// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The date stamp of the header: day "." month "." year without leading zeros.

#include <optional>
#include <string>
#include <string_view>

namespace rzk {

struct Date {
    int day = 1;
    int month = 1;
    int year = 1970;
    friend bool operator==(const Date&, const Date&) = default;
};

std::string DateStamp(const Date& date);
std::optional<Date> ParseDate(std::string_view text);  // "D.M.YYYY", a real calendar date
Date Today();                                          // local date of this machine

}  // namespace rzk
