// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The extension chunk of the league's point corrections.

#include "core/data/ExtensionBlock.h"

namespace rzk {

ChunkKind CorrectionChunk();

}  // namespace rzk
