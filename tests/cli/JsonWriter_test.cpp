// SPDX-License-Identifier: GPL-3.0-or-later
// Texts in `show --json` are escaped byte for byte as the JSON library writes
// them: every character a table file can hold, and broken UTF-8 too.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/JsonWriter.h"
#include "core/data/Cp1252.h"

namespace rzk::cli {
namespace {

std::string Written(const std::string& text) {
    std::ostringstream out;
    {
        JsonWriter w(out);
        w.value(text);
        w.finish();
    }
    return out.str();
}

std::string Library(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char c : bytes) hex += {digits[c >> 4], digits[c & 0xF], ' '};
    return hex;
}

// What the loader makes of each byte of a name field.
TEST(JsonWriter, EveryWindows1252ByteAsTheLoaderConvertsIt) {
    for (int b = 0; b < 256; ++b) {
        const std::string text = Cp1252ToUtf8(std::string{'a', static_cast<char>(b), 'z'});
        EXPECT_EQ(Written(text), Library(text)) << "byte " << b << ": " << Hex(text);
        const std::string alone = Cp1252ToUtf8(std::string(1, static_cast<char>(b)));
        EXPECT_EQ(Written(alone), Library(alone)) << "byte " << b;
    }
}

TEST(JsonWriter, BrokenUtf8IsReplacedAsTheLibraryDoes) {
    const std::vector<std::string> cases{
        "\x80",  // a continuation without a lead
        "a\xBF"
        "b",
        "\xC0\x80",  // overlong
        "\xC1\xBF",
        "\xE0\x80\x80",  // overlong three bytes
        "\xE0\x9F\xBF",
        "\xED\xA0\x80",      // surrogate
        "\xF0\x8F\xBF\xBF",  // overlong four bytes
        "\xF4\x90\x80\x80",  // beyond U+10FFFF
        "\xF5\x80\x80\x80",
        "\xFF\xFE",
        "\xC3",  // cut off at the end
        "\xE2\x82",
        "\xF0\x9F\x98",
        "\xE2\x82"
        "a",             // cut off by a plain letter, which stays
        "\xE2\x82\"",    // ... or by a character to escape
        "\xC3\xC3\xA4",  // a lead that breaks the sequence before it
        "\xF0\x9F\x98\x80\xF0\x9F\x98",
        "\xEF\xBF\xBD\xE2\x82\xAC\x7F\x1F\n",
    };
    for (const std::string& text : cases) EXPECT_EQ(Written(text), Library(text)) << Hex(text);

    // Short strings of the bytes where decoding turns.
    const std::string alphabet{
        "a\"\\\n\x01\x7F\x80\x8F\x90\x9F\xA0\xBF\xC0\xC2\xDF\xE0\xE1\xED\xEF\xF0\xF4\xF5\xFF", 23};
    std::mt19937 random(1996);
    for (int n = 0; n < 20000; ++n) {
        std::string text(random() % 9, ' ');
        for (char& c : text) c = alphabet[random() % alphabet.size()];
        ASSERT_EQ(Written(text), Library(text)) << Hex(text);
    }
}

}  // namespace
}  // namespace rzk::cli
