// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The extension chunks of a league's own rules: rounds, tie-break order and
// the goals a withdrawal awards.

#include "core/data/ExtensionBlock.h"

namespace rzk {

ChunkKind CompetitionChunk();

}  // namespace rzk
