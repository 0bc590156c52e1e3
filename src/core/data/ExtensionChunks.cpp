// SPDX-License-Identifier: GPL-3.0-or-later
// The list of chunk kinds. A new kind of data for the block adds its own file
// with its ChunkKind and one line here.

#include "core/data/CompetitionChunks.h"
#include "core/data/CorrectionChunk.h"
#include "core/data/ExtensionBlock.h"
#include "core/data/MatchChunks.h"
#include "core/data/ResultChunks.h"

namespace rzk {

std::span<const ChunkKind> KnownChunks() {
    static const ChunkKind kinds[] = {ReportSettingsChunk(), MatchesChunk(), CompetitionChunk(),
                                      CorrectionChunk(),     AwardedChunk(), WithdrawnChunk()};
    return kinds;
}

}  // namespace rzk
