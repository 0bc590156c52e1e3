// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/imports/Transliterate.h"

#include "core/data/Cp1252.h"

namespace rzk {

namespace {

// U+00C0..U+00FF; '#' marks the letters that become two, '*' the signs that stay.
constexpr std::string_view kLatin1 =
    "AAAAAA#CEEEEIIIIDNOOOOO*OUUUUY#"
    "#aaaaaa#ceeeeiiiidnooooo*ouuuuy#y";
// U+0100..U+017F, the same way.
constexpr std::string_view kExtendedA =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi##JjKkkLlLlLlLlLlNnNnNnnNnOoOoOo##RrRrRrSsSsSsSsTtTtTt"
    "UuUuUuUuUuUuWwYyYZzZzZzs";

// The switch comes before the tables and covers every '#' place in them, so a '#' is never handed
// out as a letter. Characters outside both tables, plain ASCII among them, give nullopt and leave
// the decision to the caller.
std::optional<std::string> Plain(char32_t ch) {
    switch (ch) {
    case 0xC6: return "AE";
    case 0xDE: return "Th";
    case 0xDF: return "ss";
    case 0xE6: return "ae";
    case 0xFE: return "th";
    case 0x132: return "IJ";
    case 0x133: return "ij";
    case 0x152: return "OE";
    case 0x153: return "oe";
    case 0x218: return "S";  // Romanian comma below
    case 0x219: return "s";
    case 0x21A: return "T";
    case 0x21B: return "t";
    default: break;
    }
    if (ch >= 0xC0 && ch <= 0xFF && kLatin1[ch - 0xC0] != '*') return std::string(1, kLatin1[ch - 0xC0]);
    if (ch >= 0x100 && ch <= 0x17F) return std::string(1, kExtendedA[ch - 0x100]);
    return std::nullopt;
}

// The next code point of valid UTF-8, or nullopt.
std::optional<char32_t> Next(std::string_view text, std::size_t& i, std::size_t& length) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte alone gives the length, 0 for a stray continuation byte. The size check keeps
    // the loop below from reading past the end when a name is cut off inside a character.
    length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return std::nullopt;
    // Masks off the length bits: for the bytes C5 9F the mask is 0x1F and leaves 5, then 5 * 64 +
    // 31 gives 0x15F, which Plain turns into "s".
    char32_t ch = length == 1 ? c : c & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        ch = (ch << 6) | (b & 0x3F);
    }
    return ch;
}

}  // namespace

std::optional<std::string> TransliteratedName(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = 0;
        const auto ch = Next(utf8, i, length);
        if (!ch) return std::nullopt;
        // Plain is asked first, so even a storable "ä" loses its mark; storability counts only for
        // what Plain does not cover.
        if (const auto plain = Plain(*ch)) {
            out += *plain;
        } else if (Cp1252Storable(*ch)) {
            out.append(utf8.substr(i, length));
        } else {
            return std::nullopt;
        }
        i += length;
    }
    return out;
}

}  // namespace rzk
