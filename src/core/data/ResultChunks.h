// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The extension chunk of the results the league counts in place of the
// played ones: awarded results, withdrawn teams.

#include "core/data/ExtensionBlock.h"

namespace rzk {

ChunkKind AwardedChunk();
ChunkKind WithdrawnChunk();

}  // namespace rzk
