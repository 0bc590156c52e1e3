// SPDX-License-Identifier: GPL-3.0-or-later
// The chunks of today's match: the match report's two settings, and per
// pairing what its counted record cannot hold (kick-off, substitutions 3..5,
// minutes of substitutions, bench slots 6..12, cards of slots 14..16, goal
// minutes beyond 90 and added time).

#include "core/data/MatchChunks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "core/data/ChunkBytes.h"

namespace rzk {

namespace {

constexpr std::size_t kRecordSubs = kRecordSubstitutions;
constexpr std::size_t kRecordBench = kRecordBenchSlots;
constexpr std::size_t kRecordCards = kRecordCautionSlots;

template <typename T, std::size_t N>
bool AnyFrom(const std::array<T, N>& values, std::size_t from, T none) {
    return std::any_of(values.begin() + static_cast<std::ptrdiff_t>(from), values.end(),
                       [none](T v) { return v != none; });
}

bool SideNeedsBlock(const MatchSide& s) {
    return AnyFrom(s.playersOff, kRecordSubs, std::int16_t{0}) ||
           AnyFrom(s.playersOn, kRecordSubs, std::int16_t{0}) ||
           AnyFrom(s.substitutionMinute, 0, std::int16_t{-1}) ||
           AnyFrom(s.bench, kRecordBench, std::int16_t{0}) ||
           AnyFrom(s.benchShirts, kRecordBench, std::int16_t{-1}) ||
           AnyFrom(s.cautions, kRecordCards, std::uint8_t{0});
}

bool ValidMinute(int minute, int added) {
    if (minute == -1) return added == 0;
    return minute >= 1 && minute <= kMaxMinute && added >= 0 && added <= kMaxAdded;
}

void PutSide(ChunkWriter& out, const MatchSide& s) {
    for (std::size_t i = kRecordSubs; i < kSubstitutions; ++i) out.i16(s.playersOff[i]);
    for (std::size_t i = kRecordSubs; i < kSubstitutions; ++i) out.i16(s.playersOn[i]);
    for (std::size_t i = 0; i < kSubstitutions; ++i) {
        out.i16(s.substitutionMinute[i]);
        out.u8(s.substitutionAdded[i]);
    }
    for (std::size_t i = kRecordBench; i < kBenchSlots; ++i) out.i16(s.bench[i]);
    for (std::size_t i = kRecordBench; i < kBenchSlots; ++i) out.i16(s.benchShirts[i]);
    for (std::size_t i = kRecordCards; i < kCautionSlots; ++i) out.u8(s.cautions[i]);
}

// Reads an entry whose size the chunk's length already vouched for, so no
// read needs a bounds check of its own.
class EntryReader {
public:
    explicit EntryReader(const std::uint8_t* at) : at_(at) {}
    std::uint8_t u8() { return *at_++; }
    std::int16_t i16() {
        const auto v = static_cast<std::uint16_t>(at_[0] | (at_[1] << 8));
        at_ += 2;
        return static_cast<std::int16_t>(v);
    }
    // The slots [From, N) of a list; copied whole where this machine is
    // little-endian itself, as the file is.
    template <std::size_t From, std::size_t N>
    void i16s(std::array<std::int16_t, N>& to) {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(to.data() + From, at_, 2 * (N - From));
            at_ += 2 * (N - From);
        } else {
            for (std::size_t i = From; i < N; ++i) to[i] = i16();
        }
    }
    template <std::size_t From, std::size_t N>
    void u8s(std::array<std::uint8_t, N>& to) {
        std::memcpy(to.data() + From, at_, N - From);
        at_ += N - From;
    }
    void skip(std::size_t n) { at_ += n; }
    const std::uint8_t* at() const { return at_; }

private:
    const std::uint8_t* at_;
};

// Slots past the season's sizes are shown, typed and exported nowhere: an
// entry that fills them was not written by this program. A side that only
// its counted record fills fits any sizes.
bool SideFits(const MatchSide& s, std::size_t subs, std::size_t bench) {
    for (std::size_t i = subs; i < kSubstitutions; ++i)
        if (s.playersOff[i] != 0 || s.playersOn[i] != 0 || s.substitutionMinute[i] != -1) return false;
    for (std::size_t i = bench; i < kBenchSlots; ++i)
        if (s.bench[i] != 0 || s.benchShirts[i] != -1) return false;
    return !AnyFrom(s.cautions, static_cast<std::size_t>(kLineupSlots) + subs, std::uint8_t{0});
}

// Inlined into the entry loop, where its reads stay in registers.
inline bool GetSide(EntryReader& in, MatchSide& s) {
    in.i16s<kRecordSubs>(s.playersOff);
    in.i16s<kRecordSubs>(s.playersOn);
    for (std::size_t i = 0; i < kSubstitutions; ++i) {
        s.substitutionMinute[i] = in.i16();
        s.substitutionAdded[i] = in.u8();
        if (!ValidMinute(s.substitutionMinute[i], s.substitutionAdded[i])) return false;
    }
    in.i16s<kRecordBench>(s.bench);
    in.i16s<kRecordBench>(s.benchShirts);
    in.u8s<kRecordCards>(s.cautions);
    return std::all_of(s.cautions.begin() + kRecordCards, s.cautions.end(),
                       [](std::uint8_t c) { return c <= 3; });
}

std::optional<std::vector<std::uint8_t>> WriteReportSettings(const LeagueTable& table) {
    const Extension& x = table.extension;
    if (x.substitutions == kOldSubstitutions && x.benchSize == kOldBenchSize) return std::nullopt;
    ChunkWriter out;
    out.u8(x.substitutions);
    out.u8(x.benchSize);
    return out.take();
}

bool ReadReportSettings(std::span<const std::uint8_t> payload, LeagueTable& table) {
    ChunkReader in(payload);
    const int substitutions = in.u8();
    const int bench = in.u8();
    if (!in.done() || !ValidReportSettings(substitutions, bench)) return false;
    table.extension.substitutions = static_cast<std::uint8_t>(substitutions);
    table.extension.benchSize = static_cast<std::uint8_t>(bench);
    return true;
}

std::optional<std::vector<std::uint8_t>> WriteMatches(const LeagueTable& table) {
    ChunkWriter out;
    std::uint16_t count = 0;
    ChunkWriter entries;
    for (std::size_t d = 0; d < kMaxDays; ++d) {
        const MatchDayList& day = table.days[d];
        for (std::size_t j = 0; j < day.size() && j < kMaxPairings; ++j) {
            const MatchEntry& m = day[j];
            if (!MatchNeedsBlock(m)) continue;
            ++count;
            entries.u8(static_cast<std::uint8_t>(d + 1));
            entries.u8(static_cast<std::uint8_t>(j));
            entries.i16(m.kickoff.year);
            entries.u8(static_cast<std::uint8_t>(m.kickoff.month));
            entries.u8(static_cast<std::uint8_t>(m.kickoff.day));
            entries.u8(static_cast<std::uint8_t>(m.kickoff.hour));
            entries.u8(static_cast<std::uint8_t>(m.kickoff.minute));
            for (std::size_t g = 0; g < kMaxGoals; ++g) {
                entries.i16(m.minute[g]);
                entries.u8(m.added[g]);
            }
            PutSide(entries, m.homeSide);
            PutSide(entries, m.guestSide);
        }
    }
    if (count == 0) return std::nullopt;
    out.u16(count);
    std::vector<std::uint8_t> bytes = out.take();
    const std::vector<std::uint8_t> rest = entries.take();
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

// A pairing's entry: place, kick-off, 20 goals, two sides.
constexpr std::size_t kGoalBytes = 3;  // minute, added time
constexpr std::size_t kSideBytes = 58;
constexpr std::size_t kEntryBytes = 2 + 6 + kGoalBytes * kMaxGoals + 2 * kSideBytes;
// Empty goal slots as written: minute -1, no added time.
constexpr auto kEmptyGoals = [] {
    std::array<std::uint8_t, kGoalBytes * kMaxGoals> bytes{};
    for (std::size_t g = 0; g < kMaxGoals; ++g) bytes[kGoalBytes * g] = bytes[kGoalBytes * g + 1] = 0xFF;
    return bytes;
}();

// As many goal slots as the result has goals.
std::size_t ResultGoalSlots(const MatchEntry& m) {
    if (!m.hasResult()) return 0;
    return std::min<std::size_t>(static_cast<std::size_t>(std::max(0, m.homeGoals + m.guestGoals)),
                                 kMaxGoals);
}

bool ReadMatches(std::span<const std::uint8_t> payload, LeagueTable& table) {
    ChunkReader all(payload);
    const std::size_t count = all.u16();
    // Every entry has the same size: checked once for the whole chunk.
    if (!all.ok() || all.left() != count * kEntryBytes) return false;
    const std::uint8_t* const entries = all.take(count * kEntryBytes).data();
    // The report's sizes are read before this chunk, or are the old ones.
    const std::size_t subs = table.extension.substitutions;
    const std::size_t bench = table.extension.benchSize;
    const bool slotsPast = subs < kSubstitutions || bench < kBenchSlots;  // else every slot is in use
    Kickoff checkedKickoff;                                               // none, which is valid
    for (std::size_t e = 0; e < count; ++e) {
        const std::uint8_t* const start = entries + e * kEntryBytes;
        EntryReader in(start);
        const int d = in.u8();
        const std::size_t j = in.u8();
        if (d < 1 || d > kMaxDays || j >= table.day(d).size()) return false;
        MatchEntry& m = table.day(d)[j];
        m.kickoff.year = in.i16();
        m.kickoff.month = static_cast<std::int8_t>(in.u8());
        m.kickoff.day = static_cast<std::int8_t>(in.u8());
        m.kickoff.hour = static_cast<std::int8_t>(in.u8());
        m.kickoff.minute = static_cast<std::int8_t>(in.u8());
        // The pairings of a day mostly share their kick-off: checked once.
        if (m.kickoff != checkedKickoff && !ValidKickoff(m.kickoff)) return false;
        checkedKickoff = m.kickoff;
        // An empty slot of the entry changes nothing, and past the result's
        // goals every slot is nearly always empty: one comparison for them all.
        const std::size_t used = ResultGoalSlots(m);
        const std::size_t empty = kMaxGoals - used;
        const bool tailEmpty =
            std::memcmp(in.at() + kGoalBytes * used, kEmptyGoals.data(), kGoalBytes * empty) == 0;
        for (std::size_t g = 0; g < (tailEmpty ? used : kMaxGoals); ++g) {
            const std::int16_t minute = in.i16();
            const std::uint8_t added = in.u8();
            if (!ValidMinute(minute, added)) return false;
            // A minute the counted record no longer agrees with (changed by
            // a program that knows only the records) is left as the record has it.
            const std::int16_t record = m.minute[g];
            const bool agrees =
                minute == -1 ? record == -1 : std::min<int>(minute, kRecordMaxMinute) == record;
            if (!agrees) continue;
            m.minute[g] = minute;
            m.added[g] = added;
        }
        if (tailEmpty) in.skip(kGoalBytes * empty);
        if (!GetSide(in, m.homeSide) || !GetSide(in, m.guestSide)) return false;
        if (slotsPast && (!SideFits(m.homeSide, subs, bench) || !SideFits(m.guestSide, subs, bench)))
            return false;
        if (in.at() != start + kEntryBytes) return false;  // the layout and its size disagree
    }
    return all.done();
}

}  // namespace

bool ValidReportSettings(int substitutions, int benchSize) {
    return substitutions >= kOldSubstitutions && substitutions <= kSubstitutions &&
           benchSize >= kOldBenchSize && benchSize <= kBenchSlots;
}

bool MatchNeedsBlock(const MatchEntry& m) {
    return m.kickoff.set() || AnyFrom(m.added, 0, std::uint8_t{0}) ||
           std::any_of(m.minute.begin(), m.minute.end(),
                       [](std::int16_t v) { return v > kRecordMaxMinute; }) ||
           SideNeedsBlock(m.homeSide) || SideNeedsBlock(m.guestSide);
}

ChunkKind ReportSettingsChunk() { return {{'M', 'R', 'E', 'P'}, WriteReportSettings, ReadReportSettings}; }
ChunkKind MatchesChunk() { return {{'M', 'T', 'C', 'H'}, WriteMatches, ReadMatches}; }

}  // namespace rzk
