/*
 * Loads a file through the caller's decoder and later rewrites it whole, turning each `FileError`
 * into a logged answer. What `open` finds decides whether `save` may write at all.
 */
#include "engine/storage/KeptFile.h"

#include "engine/core/Log.h"

namespace tussle {

KeptFile::Found KeptFile::open(const std::filesystem::path& path, const std::function<void(ByteView)>& decode) {
  path_ = path;
  isProtected_ = false;
  try {
    // A `FileError` from `decode` is sorted below just like one from the reading itself.
    decode(readFile(path));
    return Found::Intact;
  } catch (const FileError& error) {
    if (error.problem() == FileProblem::Missing) return Found::Nothing;
    if (error.problem() != FileProblem::Damaged) {
      logWarning("{}; it is left as it is, and nothing is saved over it", error.what());
      isProtected_ = true;
      return Found::Unreachable;
    }
    logWarning("{} is unreadable: {}", path.string(), error.what());
  }
  // Moving the damaged file frees its path, so the next save cannot replace the only copy.
  try {
    logWarning("It is kept as {}", moveAside(path).string());
  } catch (const FileError& error) {
    logWarning("{}", error.what());
    isProtected_ = true;
  }
  return Found::Unreadable;
}

bool KeptFile::save(const std::function<Bytes()>& encode) const {
  if (isProtected_) return false;
  try {
    if (!path_.empty()) writeFile(path_, encode());
    return true;
  } catch (const FileError& error) {
    logWarning("{}", error.what());
    return false;
  }
}

}  // namespace tussle
