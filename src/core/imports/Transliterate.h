// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names the table file cannot store, written with the nearest plain letters.

#include <optional>
#include <string>
#include <string_view>

namespace rzk {

// The name with every Latin letter that carries a mark written without it
// ("Beşiktaş" -> "Besiktas", "Çaykur" -> "Caykur", "Œ" -> "OE"), so that a
// name reads the same throughout; other storable characters stay. nullopt
// when a character is neither storable nor such a letter (Cyrillic, Greek,
// symbols) or the text is not UTF-8.
std::optional<std::string> TransliteratedName(std::string_view utf8);

}  // namespace rzk
