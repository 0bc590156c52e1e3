// SPDX-License-Identifier: GPL-3.0-or-later
// One reading of typed figures for every field: blanks before, an optional
// sign for integers, digits and nothing after, no value beyond 2^31 - 1.
#include "core/data/NumberText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace rzk {
namespace {

TEST(NumberText, ReadsTypedFiguresOneWay) {
    struct Case {
        std::string text;
        std::optional<long> unsignedValue;
        std::optional<long> integer;
    };
    const Case cases[] = {
        {"7", 7, 7},
        {"007", 7, 7},
        {" \t42", 42, 42},
        {"", std::nullopt, std::nullopt},
        {"  ", std::nullopt, std::nullopt},
        {"7 ", std::nullopt, std::nullopt},
        {"7a", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"-7", std::nullopt, -7},
        {"+7", std::nullopt, 7},
        {" -0", std::nullopt, 0},
        {"-", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"- 7", std::nullopt, std::nullopt},
        {"+-7", std::nullopt, std::nullopt},
        {"--7", std::nullopt, std::nullopt},
        {"2147483647", 2147483647L, 2147483647L},
        {"-2147483647", std::nullopt, -2147483647L},
        {"2147483648", std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, std::nullopt},  // no wrap-around
        {"\xef\xbc\x91", std::nullopt, std::nullopt},          // a full-width digit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(ReadUnsigned(c.text), c.unsignedValue);
        EXPECT_EQ(ReadInteger(c.text), c.integer);
    }
}

}  // namespace
}  // namespace rzk
