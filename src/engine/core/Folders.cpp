#include "engine/core/Folders.h"

#include <cstdlib>

namespace tussle {
namespace {

namespace fs = std::filesystem;

fs::path findDataFolder() {
  std::error_code ignored;
  const fs::path programs = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  const fs::path built = programs / "data";
  return fs::is_directory(built / "assets", ignored) ? built : programs.parent_path() / "share/games/tussle";
}

/// The XDG rules: a variable that is unset or not an absolute path gives way to the default under the home folder.
fs::path xdgFolder(const char* variable, const fs::path& underHome) {
  const char* chosen = std::getenv(variable);
  if (chosen && *chosen == '/') return fs::path(chosen) / "tussle";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / underHome / "tussle";
}

}  // namespace

const fs::path& dataFolder() {
  static const fs::path folder = findDataFolder();
  return folder;
}

fs::path assetsFolder() {
  return dataFolder() / "assets";
}

fs::path writableFolder() {
  return xdgFolder("XDG_DATA_HOME", ".local/share");
}

fs::path configFolder() {
  return xdgFolder("XDG_CONFIG_HOME", ".config");
}

}  // namespace tussle
