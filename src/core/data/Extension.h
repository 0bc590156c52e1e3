// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the season keeps beyond the counted records of the table file: it is
// saved in the file's extension block. Kept in the season itself, so undo
// steps, copies and saving carry it like any record.

#include <array>
#include <cstdint>
#include <vector>

namespace rzk {

using ChunkTag = std::array<char, 4>;

// A chunk of the block this program does not know (written by a later
// version): kept as read and written back unchanged.
struct RawChunk {
    friend bool operator==(const RawChunk&, const RawChunk&) = default;
    ChunkTag tag{};
    std::vector<std::uint8_t> payload;
};

// The match report's sizes: substitutions per team and substitutes on the
// bench. A file without them is read as the counted records hold them; a
// new table takes those of today's game.
inline constexpr int kOldSubstitutions = 2;
inline constexpr int kOldBenchSize = 5;
inline constexpr int kNewSubstitutions = 5;
inline constexpr int kNewBenchSize = 9;

struct Extension {
    friend bool operator==(const Extension&, const Extension&) = default;
    std::uint8_t substitutions = kOldSubstitutions;
    std::uint8_t benchSize = kOldBenchSize;
    std::vector<RawChunk> unknown;  // in the order read
    // The file's block was damaged and has not been loaded; the first save
    // drops it, so the user is asked before.
    bool damaged = false;
};

}  // namespace rzk
