#pragma once
// Reading numbers the way the dialogs' edit fields hold them: leading blanks
// allowed, then digits (an optional minus sign for integers), nothing after.

#include <optional>
#include <string_view>

namespace rzk {

// An unsigned decimal number; nullopt for an empty text, a sign, any other
// character or a value above 2^31 - 1.
std::optional<long> ReadUnsigned(std::string_view text);

// A decimal integer with an optional leading minus sign; nullopt otherwise.
std::optional<long> ReadInteger(std::string_view text);

}  // namespace rzk
