// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/views/Palette.h"

#include <cmath>

namespace rzk {

// Turns 0xRRGGBB colours into text and into a brightness figure, each channel picked out by shift
// and mask.
std::string HexColour(std::uint32_t rgb) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex = "#";
    // Six digits, highest first, zeros kept: 0x00838f gives "#00838f". Bits above the lowest 24
    // are dropped.
    for (int shift = 20; shift >= 0; shift -= 4) hex += kDigits[(rgb >> shift) & 0xF];
    return hex;
}

double RelativeLuminance(std::uint32_t rgb) {
    const auto linear = [](std::uint32_t c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear((rgb >> 16) & 0xFF) + 0.7152 * linear((rgb >> 8) & 0xFF) +
           0.0722 * linear(rgb & 0xFF);
}

}  // namespace rzk
