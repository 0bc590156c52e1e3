// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1252, the character set of the table file. Texts are UTF-8 everywhere
// else; conversion happens only when a file is read or written.

#include <optional>
#include <string>
#include <string_view>

namespace rzk {

bool Cp1252Storable(char32_t ch);                                // a character the file can hold (not NUL)
std::string Cp1252ToUtf8(std::string_view bytes);                // every byte maps to a character
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);  // nullopt: invalid or not storable
int Utf8Length(std::string_view utf8);                           // characters, not bytes
// A name the file can store: storable characters only, at most maxChars of them.
bool IsStorableText(std::string_view utf8, int maxChars);
// What a name may hold: storable characters that print, so no line feed,
// tab, escape or other control character (C1 controls included).
bool Cp1252Printable(char32_t ch);
bool IsPrintableText(std::string_view utf8);
// Empty, or nothing but blanks (space, no-break space): a name like that counts as empty.
bool IsBlankText(std::string_view utf8);

}  // namespace rzk
