// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/ResultChunks.h"

#include <algorithm>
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
    // The entries go to their own writer because their count stands first in the payload and is
    // known only after the loop has skipped pairings without an award and repeated ones.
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
            // With the same pairing at indexes 1 and 4 of a day, only index 1 can be written.
            if (earlier) continue;
            ++count;
            entries.u8(static_cast<std::uint8_t>(d));
            // The entry names its pairing by its zero-based index in the day, not by team ids.
            // ReadAwarded looks the teams up again through that index, so the day must hold its
            // pairings in the same order when the chunk is read.
            entries.u8(static_cast<std::uint8_t>(j));
            entries.u8(static_cast<std::uint8_t>(a->homeGoals));
            entries.u8(static_cast<std::uint8_t>(a->guestGoals));
            entries.text(a->reason);
        }
    }
    // Awards may be set and still match no planned pairing. The chunk is then left out, as
    // ReadAwarded refuses a count of 0.
    if (count == 0) return std::nullopt;
    ChunkWriter out;
    // One byte would not hold the count: 78 days of 20 pairings allow up to 1560 entries.
    out.u16(count);
    std::vector<std::uint8_t> bytes = out.take();
    const std::vector<std::uint8_t> rest = entries.take();
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

// Entries are collected in a local list and moved into the competition only after the whole
// payload has passed, so a refusal leaves the table as it was. The match days must already be
// filled, since each entry is checked against them and takes its team ids from them.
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
        // The order matters: the day is checked before it is used to fetch the pairings, and the
        // index before table.day(d)[j] is read below.
        if (!in.ok() || d < 1 || d > kMaxDays || j >= table.day(d).size()) return false;
        if (a.homeGoals > kMaxAwardGoals || a.guestGoals > kMaxAwardGoals) return false;
        const int chars = Utf8Length(a.reason);
        if (IsBlankText(a.reason) || chars > kAwardReasonChars || !IsPrintableText(a.reason)) return false;
        // A second entry for the same day and index refuses the chunk, so no pairing gets two
        // awards from it.
        if (!seen.insert({d, j}).second) return false;
        a.day = d;
        a.homeTeam = table.day(d)[j].homeTeam;
        a.guestTeam = table.day(d)[j].guestTeam;
        awarded.push_back(std::move(a));
    }
    // The loop also stops when the reader fails, so done() has to confirm the end here; bytes left
    // over refuse the chunk as well.
    if (!in.done() || count == 0) return false;
    table.competition.awarded = std::move(awarded);
    return true;
}

// Writes a count byte and then three bytes per withdrawal (team, day, rule), so two withdrawals
// take 7 bytes. Unlike the awards, they keep their list order.
std::optional<std::vector<std::uint8_t>> WriteWithdrawn(const LeagueTable& table) {
    const std::vector<Withdrawal>& withdrawals = table.competition.withdrawals;
    if (withdrawals.empty()) return std::nullopt;
    ChunkWriter out;
    out.u8(static_cast<std::uint8_t>(withdrawals.size()));
    for (const Withdrawal& w : withdrawals) {
        out.u8(static_cast<std::uint8_t>(w.teamId));
        out.u8(static_cast<std::uint8_t>(w.day));
        out.u8(static_cast<std::uint8_t>(w.rule));
    }
    return out.take();
}

// Checks everything before it touches the competition, as ReadAwarded does. It needs the teams
// already read, both to recognise the ids and to limit how many may withdraw.
bool ReadWithdrawn(std::span<const std::uint8_t> payload, LeagueTable& table) {
    ChunkReader in(payload);
    const int count = in.u8();
    std::vector<Withdrawal> withdrawals;
    std::set<int> seen;
    for (int i = 0; i < count && in.ok(); ++i) {
        const int team = in.u8();
        const int day = in.u8();
        const int rule = in.u8();
        const bool known = std::any_of(table.teams.begin(), table.teams.end(),
                                       [team](const TeamEntry& t) { return t.id == team; });
        // A team id the season does not have, or one that withdraws twice, refuses the whole
        // chunk.
        if (!in.ok() || !known || !seen.insert(team).second) return false;
        // The rule is compared as a number before the cast below; Award is the highest value
        // accepted.
        if (day < 1 || day > kMaxDays || rule > static_cast<int>(WithdrawalRule::Award)) return false;
        withdrawals.push_back({static_cast<std::int16_t>(team), day, static_cast<WithdrawalRule>(rule)});
    }
    // At least one team stays in the league.
    if (!in.done() || count == 0 || withdrawals.size() + 1 > table.teams.size()) return false;
    table.competition.withdrawals = std::move(withdrawals);
    return true;
}

}  // namespace

// The tag joins a writer and a reader of one byte layout, so a change to either function needs the
// matching change in the other.
ChunkKind AwardedChunk() { return {{'A', 'W', 'R', 'D'}, WriteAwarded, ReadAwarded}; }
ChunkKind WithdrawnChunk() { return {{'W', 'D', 'R', 'N'}, WriteWithdrawn, ReadWithdrawn}; }

}  // namespace rzk
