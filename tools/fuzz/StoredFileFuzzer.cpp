#include <cstdlib>

#include "creations/templates/StoredFile.h"

/// Any input is either refused, or written again as a file that reads back as exactly itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tussle::Bytes rewritten;
  try {
    rewritten = tussle::rewriteStoredFile({data, size});
  } catch (const tussle::FileError&) {
    return 0;
  }
  if (tussle::rewriteStoredFile(rewritten) != rewritten) std::abort();
  return 0;
}
