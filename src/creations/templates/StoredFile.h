#pragma once

#include "engine/storage/Files.h"

namespace tussle {

/// Reads a map, a template of either kind or a progress registry, whichever the bytes hold, and writes it anew.
/// Throws `FileError`.
Bytes rewriteStoredFile(ByteView bytes);

}  // namespace tussle
