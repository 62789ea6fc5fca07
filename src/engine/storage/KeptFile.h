#pragma once

#include <filesystem>
#include <functional>

#include "engine/storage/Files.h"

namespace tussle {

/// A file that the game keeps for itself and rewrites whole, such as the preferences or the player's progress.
/// The game goes on whatever state it is in, so failures are logged and answered, never thrown.
class KeptFile {
public:
  /// `Unreadable` is a file whose bytes are damaged. `Unreachable` is one the system would not give: refused rights,
  /// a failing disk, no memory. That is no fault of the file, so it is left as it is and never written over.
  enum class Found { Intact, Nothing, Unreadable, Unreachable };

  /// Hands the file's content to `decode`, which may throw `FileError`. A damaged file is moved aside for someone
  /// to rescue; if even that fails, it is never written over.
  Found open(const std::filesystem::path& path, const std::function<void(ByteView)>& decode);

  /// False if the content did not reach the disk. Before `open` there is no file, and nothing to fail.
  bool save(const std::function<Bytes()>& encode) const;

private:
  std::filesystem::path path_;
  bool isProtected_ = false;
};

}  // namespace tussle
