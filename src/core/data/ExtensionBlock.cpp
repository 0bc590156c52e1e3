// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/ExtensionBlock.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>

#include "core/data/ChunkBytes.h"

namespace rzk {

namespace {

constexpr char kSignature[4] = {'R', 'Z', 'K', 'X'};
constexpr ChunkTag kEndTag = {'E', 'N', 'D', ' '};
constexpr std::size_t kChunkFrame = 12;  // tag, length, CRC
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
constexpr bool kCheckCrc = false;  // a fuzzer's changed payloads must reach the chunk readers
#else
constexpr bool kCheckCrc = true;
#endif

// zlib's and PNG's CRC-32. libdeflate computes it with the processor's
// carry-less multiply where there is one: the match chunk of a long season
// is a few hundred kilobytes, and zlib's table walk cost a third of loading it.
std::uint32_t Crc(const ChunkTag& tag, std::span<const std::uint8_t> payload) {
    const std::uint32_t crc = libdeflate_crc32(0, tag.data(), tag.size());
    // An empty payload is left out: both libraries answer 0 for a null address.
    return payload.empty() ? crc : libdeflate_crc32(crc, payload.data(), payload.size());
}

void PutChunk(ChunkWriter& out, const ChunkTag& tag, std::span<const std::uint8_t> payload) {
    for (char c : tag) out.u8(static_cast<std::uint8_t>(c));
    out.u32(static_cast<std::uint32_t>(payload.size()));
    for (std::uint8_t b : payload) out.u8(b);
    out.u32(Crc(tag, payload));
}

bool Known(const ChunkTag& tag) {
    const auto kinds = KnownChunks();
    return std::any_of(kinds.begin(), kinds.end(), [&](const ChunkKind& k) { return k.tag == tag; });
}

struct Framed {
    ChunkTag tag;
    std::span<const std::uint8_t> payload;
};

// The chunks before the end chunk, every frame checked; nullopt at the first
// damage, so nothing of a damaged block reaches the season.
std::optional<std::vector<Framed>> Frames(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 6 || std::memcmp(bytes.data(), kSignature, 4) != 0) return std::nullopt;
    std::vector<Framed> chunks;
    std::size_t pos = 6;  // the version is not checked: chunks describe themselves
    while (true) {
        if (bytes.size() - pos < kChunkFrame) return std::nullopt;
        ChunkTag tag;
        std::memcpy(tag.data(), bytes.data() + pos, 4);
        ChunkReader frame(bytes.subspan(pos + 4, 4));
        const std::size_t length = frame.u32();
        if (bytes.size() - pos - kChunkFrame < length) return std::nullopt;
        const auto payload = bytes.subspan(pos + 8, length);
        ChunkReader crc(bytes.subspan(pos + 8 + length, 4));
        if (crc.u32() != Crc(tag, payload) && kCheckCrc) return std::nullopt;
        pos += kChunkFrame + length;
        if (tag == kEndTag) {
            if (length != 0) return std::nullopt;
            return chunks;  // bytes after the end are not read
        }
        chunks.push_back({tag, payload});
    }
}

void PutSignature(ChunkWriter& out) {
    for (char c : kSignature) out.u8(static_cast<std::uint8_t>(c));
    out.u16(kBlockVersion);
}

}  // namespace

std::vector<std::uint8_t> EncodeBlock(const LeagueTable& table) {
    ChunkWriter out;
    bool any = false;
    auto put = [&](const ChunkTag& tag, std::span<const std::uint8_t> payload) {
        if (!any) PutSignature(out);
        any = true;
        PutChunk(out, tag, payload);
    };
    for (const ChunkKind& kind : KnownChunks()) {
        if (const auto payload = kind.write(table)) put(kind.tag, *payload);
    }
    for (const RawChunk& chunk : table.extension.unknown) {
        // A chunk of a kind this program knows is written from the season only.
        if (!Known(chunk.tag) && chunk.tag != kEndTag) put(chunk.tag, chunk.payload);
    }
    if (!any) return {};
    PutChunk(out, kEndTag, {});
    return out.take();
}

bool DecodeBlock(std::span<const std::uint8_t> bytes, LeagueTable& table) {
    if (bytes.empty()) return true;
    const auto chunks = Frames(bytes);
    if (!chunks) return false;
    // Known kinds are taken in the order of KnownChunks(), whatever the file's
    // order: the match entries are checked against the report's sizes, which
    // must be read first.
    const auto kinds = KnownChunks();
    for (const ChunkKind& kind : kinds)
        for (const Framed& chunk : *chunks)
            if (chunk.tag == kind.tag && !kind.read(chunk.payload, table)) return false;
    for (const Framed& chunk : *chunks)
        if (!Known(chunk.tag))
            table.extension.unknown.push_back({chunk.tag, {chunk.payload.begin(), chunk.payload.end()}});
    return true;
}

}  // namespace rzk
