#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/storage/KeptFile.h"

namespace tussle {

/// Ints and floats by name. A key holds one or the other; asking for the wrong kind answers the fallback.
/// Until `open` they live in memory only, which is how tests and the lab have them.
class Preferences {
public:
  struct Values {
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, float, std::less<>> floats;
  };

  /// Takes the file's values in place of its own, and from now on keeps every change there.
  KeptFile::Found open(const std::filesystem::path& file);

  bool hasKey(std::string_view key) const;
  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0) const;

  /// Each answers whether the value reached the disk. If not, it still holds for this run.
  bool setInt(std::string_view key, int value);
  /// A value that is not finite is refused.
  bool setFloat(std::string_view key, float value);
  /// Tries again to write what did not reach the disk, and answers whether all has.
  bool save();

private:
  Values values_;
  KeptFile file_;
  bool isSaved_ = true;
};

/// The preferences of this process. The game opens them at `configFolder() / "preferences"`.
Preferences& preferences();

}  // namespace tussle
