#include "engine/core/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace tussle {
namespace {

namespace fs = std::filesystem;

/// Room for one entry of the accounts database.
constexpr std::size_t kAccountBytes = 16384;

fs::path findDataFolder() {
  std::error_code ignored;
  const fs::path programs = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  const fs::path built = programs / "data";
  return fs::is_directory(built / "assets", ignored) ? built : programs.parent_path() / "share/games/tussle";
}

bool isAbsolute(const char* path) {
  return path && *path == '/';
}

/// HOME, or else the user's entry in the system's accounts. Never the current folder, where files would be lost.
fs::path homeFolder() {
  if (const char* home = std::getenv("HOME"); isAbsolute(home)) return home;
  std::array<char, kAccountBytes> buffer{};
  passwd account{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &account, buffer.data(), buffer.size(), &found) == 0 && found &&
      isAbsolute(found->pw_dir)) {
    return found->pw_dir;
  }
  throw std::runtime_error("there is no home folder to keep maps and progress in: set HOME or XDG_DATA_HOME");
}

/// The XDG rules: a variable that is unset or not an absolute path gives way to the default under the home folder.
fs::path xdgFolder(const char* variable, const fs::path& underHome) {
  const char* chosen = std::getenv(variable);
  if (isAbsolute(chosen)) return fs::path(chosen) / "tussle";
  return homeFolder() / underHome / "tussle";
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
