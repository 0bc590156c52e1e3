// The list of chunk kinds. A new kind of data for the block adds its own file
// with its ChunkKind and one line here.

#include "core/data/ExtensionBlock.h"

namespace rzk {

std::span<const ChunkKind> KnownChunks() { return {}; }

}  // namespace rzk
