#pragma once

#include <cstddef>

namespace tussle {

/// Bytes that the program has allocated and not yet freed, under the address sanitizer too.
std::size_t heapBytesInUse();

}  // namespace tussle
