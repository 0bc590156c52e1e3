// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/CompetitionChunks.h"

#include "core/data/ChunkBytes.h"
#include "core/data/TieBreakOrder.h"

namespace rzk {

namespace {

constexpr int kMaxAwardGoals = 99;

// Only a season that leaves the original model needs the chunk, so every
// other one saves byte for byte as before.
bool OwnRules(const Competition& c) {
    // Corrections, withdrawals and awarded results do not count here, since this chunk does not
    // carry them. Award goals other than 3:0 are enough to need it.
    return c.rounds != kDefaultRounds || !c.order.empty() || c.reapplyHeadToHead ||
           c.awardGoals != Competition{}.awardGoals;
}

std::optional<std::vector<std::uint8_t>> WriteCompetition(const LeagueTable& table) {
    const Competition& c = table.competition;
    if (!OwnRules(c)) return std::nullopt;
    // The fields carry no tags, so ReadCompetition must take them in exactly this order. Three
    // rounds with everything else at its default give the five bytes 3, 0, 3, 0, 0.
    ChunkWriter out;
    out.u8(static_cast<std::uint8_t>(c.rounds));
    out.u8(c.reapplyHeadToHead ? 1 : 0);
    for (int g : c.awardGoals) out.u8(static_cast<std::uint8_t>(g));
    out.u8(static_cast<std::uint8_t>(c.order.size()));
    for (Criterion k : c.order) out.u8(static_cast<std::uint8_t>(k));
    return out.take();
}

bool ReadCompetition(std::span<const std::uint8_t> payload, LeagueTable& table) {
    ChunkReader in(payload);
    // Working on a copy keeps the competition's other lists and leaves the table untouched when a
    // later check fails.
    Competition c = table.competition;
    c.rounds = in.u8();
    const int reapply = in.u8();
    for (int& g : c.awardGoals) g = in.u8();
    const int count = in.u8();
    c.order.clear();
    for (int i = 0; i < count && in.ok(); ++i) {
        const int code = in.u8();
        if (code >= kCriteria) return false;
        c.order.push_back(static_cast<Criterion>(code));
    }
    // A short payload reads as zeros, so the values mean something only once done() has confirmed
    // that every byte was there and none is left over.
    if (!in.done() || reapply > 1) return false;
    c.reapplyHeadToHead = reapply == 1;
    // This check uses the number of teams, so the teams must be in the table before this chunk is
    // read.
    if (RoundsFault(static_cast<int>(table.teams.size()), c.rounds)) return false;
    if (!c.order.empty() && OrderFault(c.order)) return false;
    if (c.order.empty() && c.reapplyHeadToHead) return false;  // the named orders know their own
    for (int g : c.awardGoals)
        if (g > kMaxAwardGoals) return false;
    table.competition = std::move(c);
    return true;
}

}  // namespace

ChunkKind CompetitionChunk() { return {{'C', 'O', 'M', 'P'}, WriteCompetition, ReadCompetition}; }

}  // namespace rzk
