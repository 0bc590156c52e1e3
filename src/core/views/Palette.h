// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of the zones and of the curves, as 0xRRGGBB: the pages, the
// PDF and the window draw with these. The zones differ in lightness as well
// as in hue, so that they stay apart for a colour-blind reader and in grey.

#include <array>
#include <cstdint>
#include <string>

namespace rzk {

// What a zone's colour says: the top places, the places between (UEFA-Cup),
// the bottom places. Relegation is red in every mode.
enum class ZoneColour { Top = 1, Middle = 2, Bottom = 3 };

struct ZonePaint {
    std::uint32_t bar;   // the mark beside a row, the legend's swatch
    std::uint32_t row;   // a row's background
    std::uint32_t band;  // a place curve's band
};

// Dark green, light blue, middle red.
inline constexpr std::array<ZonePaint, 3> kZonePaint = {{
    {0x1b5e20, 0xe3f2e3, 0xcfe8cf},
    {0x64b5f6, 0xe3effa, 0xdceaf8},
    {0xe53935, 0xfbe3e3, 0xf6d0d0},
}};

inline const ZonePaint& ZonePaintOf(ZoneColour zone) {
    return kZonePaint[static_cast<std::size_t>(zone) - 1];
}

// Curves told apart by colour; a curve that is not chosen is drawn thin in kOtherCurve.
inline constexpr std::array<std::uint32_t, 8> kSeriesPaint = {0x1565c0, 0xc62828, 0x2e7d32, 0x8e24aa,
                                                              0xef6c00, 0x00838f, 0x6d4c41, 0x546e7a};
inline constexpr std::uint32_t kOtherCurve = 0xb0b0b0;

// "#1b5e20".
std::string HexColour(std::uint32_t rgb);
// The relative luminance of WCAG, 0 (black) to 1 (white).
double RelativeLuminance(std::uint32_t rgb);

}  // namespace rzk
