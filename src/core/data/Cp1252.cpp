// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/Cp1252.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace rzk {

namespace {

// Characters of the bytes 0x80..0x9F. The five bytes Windows-1252 leaves
// undefined map to the C1 controls of the same number, so that every byte
// survives a load and a save unchanged.
constexpr std::array<char32_t, 32> kHighTable{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                              0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                              0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                              0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char32_t kInvalid = 0xFFFFFFFF;

// The byte of a character, or -1 when Windows-1252 has none (NUL included).
int ByteOf(char32_t ch) {
    if (ch == 0) return -1;
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<int>(ch);
    for (std::size_t i = 0; i < kHighTable.size(); ++i) {
        if (kHighTable[i] == ch) return static_cast<int>(0x80 + i);
    }
    return -1;
}

// Decodes one character at `pos` and advances past it. Malformed input
// (overlong forms, surrogates, values past U+10FFFF, cut sequences) gives
// kInvalid and advances by one byte.
char32_t NextChar(std::string_view s, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int extra = 0;
    char32_t ch = 0;
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        ch = lead & 0x1F;
        min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        ch = lead & 0x0F;
        min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        ch = lead & 0x07;
        min = 0x10000;
    } else {
        ++pos;
        return kInvalid;
    }
    if (s.size() - pos <= static_cast<std::size_t>(extra)) {
        ++pos;
        return kInvalid;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto cont = static_cast<unsigned char>(s[pos + static_cast<std::size_t>(i)]);
        if ((cont & 0xC0) != 0x80) {
            ++pos;
            return kInvalid;
        }
        ch = (ch << 6) | (cont & 0x3F);
    }
    if (ch < min || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
        ++pos;
        return kInvalid;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return ch;
}

void AppendUtf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        // Every character of the table lies below U+10000.
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

}  // namespace

bool Cp1252Storable(char32_t ch) { return ByteOf(ch) >= 0; }

std::string Cp1252ToUtf8(std::string_view bytes) {
    // Loading converts every name of a season, so this runs from a table of
    // the UTF-8 form of every byte, writing four bytes at a time into a
    // buffer with room to spare and keeping as many as the form has.
    struct Utf8Form {
        char bytes[4] = {};
        std::size_t size = 0;
    };
    static const auto kForms = [] {
        std::array<Utf8Form, 256> forms{};
        for (int b = 0; b < 256; ++b) {
            std::string one;
            AppendUtf8(one, b >= 0x80 && b < 0xA0 ? kHighTable[static_cast<std::size_t>(b - 0x80)]
                                                  : static_cast<char32_t>(b));
            auto& form = forms[static_cast<std::size_t>(b)];
            form.size = one.size();
            one.copy(form.bytes, one.size());
        }
        return forms;
    }();

    constexpr std::size_t kShort = 64;  // every field of the table file is shorter
    char local[kShort * 3 + 4];
    std::string heap;
    char* begin = local;
    if (bytes.size() > kShort) {
        heap.resize(bytes.size() * 3 + 4);
        begin = heap.data();
    }
    char* p = begin;
    for (const char c : bytes) {
        const Utf8Form& form = kForms[static_cast<unsigned char>(c)];
        std::memcpy(p, form.bytes, 4);
        p += form.size;
    }
    return std::string(begin, p);
}

std::optional<std::string> Utf8ToCp1252(std::string_view utf8) {
    // Saving converts every name; ASCII and Latin-1 letters (umlauts, ß) take
    // the short way, everything else goes through the full decoder.
    std::string out(utf8.size(), '\0');  // never more bytes than the UTF-8 form
    char* p = out.data();
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[pos]);
        if (lead != 0 && lead < 0x80) {
            *p++ = static_cast<char>(lead);
            ++pos;
            continue;
        }
        if (lead == 0xC3 && pos + 1 < utf8.size()) {
            const auto cont = static_cast<unsigned char>(utf8[pos + 1]);
            if ((cont & 0xC0) == 0x80) {  // U+00C0..U+00FF
                *p++ = static_cast<char>(0xC0 | (cont & 0x3F));
                pos += 2;
                continue;
            }
        }
        const char32_t ch = NextChar(utf8, pos);
        const int byte = ch == kInvalid ? -1 : ByteOf(ch);
        if (byte < 0) return std::nullopt;
        *p++ = static_cast<char>(byte);
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
    return out;
}

int Utf8Length(std::string_view utf8) {
    int count = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        NextChar(utf8, pos);  // a malformed byte counts as one character
        ++count;
    }
    return count;
}

bool IsStorableText(std::string_view utf8, int maxChars) {
    int count = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t ch = NextChar(utf8, pos);
        if (ch == kInvalid || !Cp1252Storable(ch) || ++count > maxChars) return false;
    }
    return true;
}

bool Cp1252Printable(char32_t ch) {
    const bool control = ch < 0x20 || ch == 0x7F || (ch >= 0x80 && ch <= 0x9F);
    return !control && Cp1252Storable(ch);
}

bool IsPrintableText(std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t ch = NextChar(utf8, pos);
        if (ch == kInvalid || !Cp1252Printable(ch)) return false;
    }
    return true;
}

bool IsBlankText(std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t ch = NextChar(utf8, pos);
        if (ch != U' ' && ch != 0xA0) return false;
    }
    return true;
}

}  // namespace rzk
