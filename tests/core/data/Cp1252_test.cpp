// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/Cp1252.h"

#include <gtest/gtest.h>

namespace rzk {
namespace {

// NUL is left out because it cannot be stored. The other 255 bytes include the five that
// Windows-1252 leaves undefined, and these must come back unchanged too.
TEST(Cp1252, EveryByteButNulRoundTrips) {
    for (int b = 1; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = Cp1252ToUtf8(byte);
        EXPECT_EQ(Utf8Length(utf8), 1) << b;
        EXPECT_TRUE(IsStorableText(utf8, 1)) << b;
        EXPECT_EQ(Utf8ToCp1252(utf8), byte) << b;
    }
}

TEST(Cp1252, KnownCharacters) {
    struct Case {
        const char* bytes;
        const char* utf8;
    } cases[] = {
        {"\xE4\xF6\xFC\xDF", "äöüß"},
        {"\xC4\xD6\xDC", "ÄÖÜ"},
        {"\x80", "€"},
        {"\x84\x93\x96\x85", "„“–…"},
        {"\x8A\x9F", "ŠŸ"},
        {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
        {"\xA0\xFF", "\u00A0ÿ"},
        {"Bayern M\xFCnchen", "Bayern München"},
    };
    // Both directions are checked against the same pair. The undefined bytes map to the control
    // characters of the same number, such as 0x81 to U+0081.
    for (const Case& c : cases) {
        EXPECT_EQ(Cp1252ToUtf8(c.bytes), c.utf8) << c.utf8;
        EXPECT_EQ(Utf8ToCp1252(c.utf8), std::string(c.bytes)) << c.utf8;
    }
}

TEST(Cp1252, WhatCannotBeStored) {
    const char* cases[] = {
        "Łódź",              // outside Windows-1252
        "Tor 😀",             // outside the basic plane
        "\u0080",            // C1 control without a byte of its own
        "a\377b",            // not UTF-8
        "\xC3",              // cut sequence
        "\xC0\xAF",          // overlong
        "\xED\xA0\x80",      // surrogate
        "\xF4\x90\x80\x80",  // beyond U+10FFFF
    };
    // U+0080 fails although U+0081 passes above: byte 0x80 already belongs to the euro sign.
    for (const char* text : cases) {
        EXPECT_FALSE(Utf8ToCp1252(text).has_value()) << text;
        EXPECT_FALSE(IsStorableText(text, 30)) << text;
    }
    // Stands outside the loop because a plain C string would end at the NUL; the explicit length 3
    // keeps it in.
    EXPECT_FALSE(Utf8ToCp1252(std::string("a\0b", 3)).has_value());
    EXPECT_FALSE(Cp1252Storable(U'\0'));
    EXPECT_TRUE(Cp1252Storable(U'€'));
    EXPECT_FALSE(Cp1252Storable(U'Ł'));
}

TEST(Cp1252, LengthCountsCharacters) {
    EXPECT_EQ(Utf8Length(""), 0);
    EXPECT_EQ(Utf8Length("Köln €"), 6);
    // The literal is split because a hex escape takes in as many hex digits as follow, and "b" is
    // one.
    EXPECT_EQ(Utf8Length("a\xFF"
                         "b"),
              3);  // a stray byte counts as one
    EXPECT_TRUE(IsStorableText(std::string(30, 'x'), 30));
    EXPECT_FALSE(IsStorableText(std::string(31, 'x'), 30));
    // 30 umlauts are 60 bytes and still fit.
    std::string umlauts;
    for (int i = 0; i < 30; ++i) umlauts += "ü";
    EXPECT_TRUE(IsStorableText(umlauts, 30));
    EXPECT_FALSE(IsStorableText(umlauts + "ä", 30));
    EXPECT_TRUE(IsStorableText("", 0));
}

}  // namespace
}  // namespace rzk
