// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The extension block after the last counted record of the table file:
// "RZKX", a 16-bit version, then chunks of a 4-byte tag, a 32-bit length,
// the payload and the CRC-32 of tag and payload, all little-endian, ending
// with an "END " chunk. A reader of the counted records alone stops before it.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/data/Records.h"

namespace rzk {

inline constexpr std::uint16_t kBlockVersion = 1;

// What the window says about a block it could not load, and asks before the
// save that drops it.
inline constexpr const char* kBlockDamagedText =
    "Die Zusatzdaten der Datei (Anstoßzeiten, weitere Auswechslungen, Nachspielzeit) sind beschädigt und "
    "wurden nicht geladen.";
inline constexpr const char* kBlockLostQuestion =
    "Die beschädigten Zusatzdaten gehen beim Speichern verloren. Trotzdem speichern?";

// One kind of chunk this program knows: how the season gives its payload and
// takes it back. Each owner of season data that the counted records cannot
// hold writes one of these beside its own code and lists it in KnownChunks().
struct ChunkKind {
    ChunkTag tag;
    // The payload, or nothing when the season has none of this data (then no
    // chunk is written).
    std::optional<std::vector<std::uint8_t>> (*write)(const LeagueTable& table);
    // Takes a payload into the season, after the counted records are read;
    // false when it is malformed (the whole block then counts as damaged).
    bool (*read)(std::span<const std::uint8_t> payload, LeagueTable& table);
};

// Every chunk kind, in the order they are written and read: a kind that
// checks its data against another's comes after it.
std::span<const ChunkKind> KnownChunks();

// The block for the season, or no bytes when nothing needs one.
std::vector<std::uint8_t> EncodeBlock(const LeagueTable& table);

// Reads the bytes after the counted records into the season (no bytes: no
// block). False when they are damaged (signature, length, CRC, a malformed
// payload); the season may then hold part of the block, so the caller reads
// the counted records again.
bool DecodeBlock(std::span<const std::uint8_t> bytes, LeagueTable& table);

}  // namespace rzk
