// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/ResultChunks.h"

#include <set>
#include <utility>

#include "core/data/ChunkBytes.h"
#include "core/data/Cp1252.h"
#include "core/data/CountedResult.h"

namespace rzk {

namespace {

// In day and pairing order, whatever order they were set in, so that equal
// seasons save equal bytes. An award whose pairing is no longer planned has
// nothing to count and is not kept.
std::optional<std::vector<std::uint8_t>> WriteAwarded(const LeagueTable& table) {
    const Competition& c = table.competition;
    if (c.awarded.empty()) return std::nullopt;
    ChunkWriter entries;
    std::uint16_t count = 0;
    for (int d = 1; d <= kMaxDays; ++d) {
        const MatchDayList& day = table.day(d);
        for (std::size_t j = 0; j < day.size() && j < kMaxPairings; ++j) {
            const AwardedResult* a = AwardOf(c, d, day[j]);
            if (!a) continue;
            // Only the first of two equal pairings on one day can be told apart.
            bool earlier = false;
            for (std::size_t k = 0; k < j; ++k)
                earlier =
                    earlier || (day[k].homeTeam == day[j].homeTeam && day[k].guestTeam == day[j].guestTeam);
            if (earlier) continue;
            ++count;
            entries.u8(static_cast<std::uint8_t>(d));
            entries.u8(static_cast<std::uint8_t>(j));
            entries.u8(static_cast<std::uint8_t>(a->homeGoals));
            entries.u8(static_cast<std::uint8_t>(a->guestGoals));
            entries.text(a->reason);
        }
    }
    if (count == 0) return std::nullopt;
    ChunkWriter out;
    out.u16(count);
    std::vector<std::uint8_t> bytes = out.take();
    const std::vector<std::uint8_t> rest = entries.take();
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

bool ReadAwarded(std::span<const std::uint8_t> payload, LeagueTable& table) {
    ChunkReader in(payload);
    const int count = in.u16();
    std::vector<AwardedResult> awarded;
    std::set<std::pair<int, std::size_t>> seen;
    for (int i = 0; i < count && in.ok(); ++i) {
        const int d = in.u8();
        const std::size_t j = in.u8();
        AwardedResult a;
        a.homeGoals = in.u8();
        a.guestGoals = in.u8();
        a.reason = in.text();
        if (!in.ok() || d < 1 || d > kMaxDays || j >= table.day(d).size()) return false;
        if (a.homeGoals > kMaxAwardGoals || a.guestGoals > kMaxAwardGoals) return false;
        const int chars = Utf8Length(a.reason);
        if (IsBlankText(a.reason) || chars > kAwardReasonChars || !IsPrintableText(a.reason)) return false;
        if (!seen.insert({d, j}).second) return false;
        a.day = d;
        a.homeTeam = table.day(d)[j].homeTeam;
        a.guestTeam = table.day(d)[j].guestTeam;
        awarded.push_back(std::move(a));
    }
    if (!in.done() || count == 0) return false;
    table.competition.awarded = std::move(awarded);
    return true;
}

}  // namespace

ChunkKind AwardedChunk() { return {{'A', 'W', 'R', 'D'}, WriteAwarded, ReadAwarded}; }

}  // namespace rzk
