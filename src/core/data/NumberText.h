// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the figures users type, in the dialogs and on the command line, one
// way: leading blanks allowed, then digits (right after an optional + or -
// sign for integers), nothing after them, no value beyond 2^31 - 1.

#include <optional>
#include <string_view>

namespace rzk {

// An unsigned decimal number; nullopt for an empty text, a sign, any other
// character or a value above 2^31 - 1.
std::optional<long> ReadUnsigned(std::string_view text);

// A decimal integer with an optional leading sign; nullopt for anything else
// (a sign alone, a blank after the sign, a magnitude above 2^31 - 1).
std::optional<long> ReadInteger(std::string_view text);

}  // namespace rzk
