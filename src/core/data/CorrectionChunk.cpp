// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/CorrectionChunk.h"

#include "core/data/ChunkBytes.h"
#include "core/data/PointCorrections.h"

namespace rzk {

namespace {

std::optional<std::vector<std::uint8_t>> WriteCorrections(const LeagueTable& table) {
    const std::vector<PointCorrection>& list = table.competition.corrections;
    if (list.empty()) return std::nullopt;
    ChunkWriter out;
    out.u16(static_cast<std::uint16_t>(list.size()));
    for (const PointCorrection& c : list) {
        // Five points fields are not needed: a correction takes one byte for the team, two for the
        // signed points, one for the day, then the reason with its length. Minus 3 points for team
        // 5 from day 0 without a reason is 05 FD FF 00 00 00.
        out.u8(static_cast<std::uint8_t>(c.teamId));
        out.i16(static_cast<std::int16_t>(c.points));
        out.u8(static_cast<std::uint8_t>(c.fromDay));
        out.text(c.reason);
    }
    return out.take();
}

bool ReadCorrections(std::span<const std::uint8_t> payload, LeagueTable& table) {
    ChunkReader in(payload);
    const int count = in.u16();
    // The writer leaves the chunk out for an empty list, so a count of 0 is malformed.
    if (count == 0 || count > kMaxCorrections) return false;
    std::vector<PointCorrection> list;
    for (int i = 0; i < count && in.ok(); ++i) {
        PointCorrection c;
        c.teamId = in.u8();
        c.points = in.i16();
        c.fromDay = in.u8();
        c.reason = in.text();
        // The rounds may have shrunk the season since: any day of the file stands.
        if (in.ok() && CorrectionFault(table, c, kMaxDays)) return false;
        // An entry cut off by the end of the payload may land in this local list; done() below
        // then rejects the whole chunk.
        list.push_back(std::move(c));
    }
    if (!in.done()) return false;
    table.competition.corrections = std::move(list);
    // This must follow the assignment above, because it reads the corrections from the
    // competition. They take effect from a day on, hence the day of the standings.
    SetCorrections(table.teams, table.competition, StandingsDay(table));
    return true;
}

}  // namespace

ChunkKind CorrectionChunk() { return {{'C', 'O', 'R', 'R'}, WriteCorrections, ReadCorrections}; }

}  // namespace rzk
