/*
 * Reads, writes, moves and deletes files through system calls, whose `errno` becomes a
 * `FileError`. A save is written to a temporary file in the target's folder, synced and only then
 * renamed, so that the final name does not show half a save. The temporary name carries the
 * process number, by which `removeLeftoverSaves` tells what an ended process left behind from a
 * save that may still be under way.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <utility>

#include "engine/core/Log.h"

namespace tussle {
namespace {

namespace fs = std::filesystem;

FileProblem problemOf(int error) {
  switch (error) {
    case ENOENT: return FileProblem::Missing;
    case EEXIST: return FileProblem::AlreadyExists;
    case ENAMETOOLONG: return FileProblem::BadName;
    case ENOSPC:
    case EDQUOT: return FileProblem::DiskFull;
    default: return FileProblem::Refused;
  }
}

[[noreturn]] void fail(std::string_view verb, const fs::path& path) {
  // Read before anything else, because formatting the message could change `errno`.
  const int error = errno;
  throw FileError(problemOf(error),
                  fmt::format("cannot {} {}: {}", verb, path.string(), std::generic_category().message(error)));
}

class OpenFile {
public:
  // `O_CLOEXEC` keeps the descriptor from programs that the process starts. The mode counts only
  // when a file is created, and the umask narrows it.
  OpenFile(const fs::path& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (isOpen()) ::close(descriptor_);
  }

  bool isOpen() const { return descriptor_ >= 0; }
  int descriptor() const { return descriptor_; }

private:
  int descriptor_;
};

constexpr std::string_view kSavingPrefix = ".saving-";

/// Owes nothing to the final name, so that one left by a crash matches no listing.
fs::path temporaryName() {
  // Tells apart the saves of one process, also when several threads save at once. The third save
  // of process 4711 is `.saving-4711-3`.
  static std::atomic<unsigned> count = 0;
  return fmt::format("{}{}-{}", kSavingPrefix, ::getpid(), ++count);
}

/// The process that began a save under this name, or 0 when the name is none of ours.
pid_t saverOf(const fs::path& file) {
  const std::string name = file.filename().string();
  if (!name.starts_with(kSavingPrefix)) return 0;
  unsigned long pid = 0, count = 0;
  char end = 0;
  // Exactly two matches are wanted. `.saving-12-3` gives 2, while `.saving-12-3x` also fills
  // `end`, gives 3 and is not taken for ours.
  if (std::sscanf(name.c_str() + kSavingPrefix.size(), "%lu-%lu%c", &pid, &count, &end) != 2) return 0;
  // Zero has to be kept out of `kill`, which would take it for the whole process group.
  return pid > 0 && pid <= INT_MAX ? static_cast<pid_t>(pid) : 0;
}

/// Another copy of the game may be saving right now; a process that has gone finishes nothing.
bool isRunning(pid_t pid) {
  // Signal 0 sends nothing and only asks whether the process exists. `EPERM` means that it does,
  // but belongs to someone else.
  return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM;
}

bool writeAll(const OpenFile& file, ByteView bytes, const DiskCalls& disk) {
  while (!bytes.empty()) {
    // The system may take fewer bytes than offered: if it takes 4 of 10, the next turn offers the
    // other 6. An interrupted call is simply repeated.
    const long written = disk.write(file.descriptor(), bytes);
    if (written >= 0) {
      bytes = bytes.subspan(static_cast<std::size_t>(written));
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

}  // namespace

long DiskCalls::write(int file, ByteView bytes) const {
  return ::write(file, bytes.data(), bytes.size());
}

int DiskCalls::sync(int file) const {
  return ::fsync(file);
}

int DiskCalls::rename(const char* from, const char* to, IfExists ifExists) const {
  if (ifExists == IfExists::Replace) return ::rename(from, to);
  const int result = ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
  // Other errors, such as `EEXIST` for a taken name, go straight back with `errno` intact. Callers
  // rely on it.
  if (result == 0 || (errno != EINVAL && errno != ENOSYS)) return result;
  // Some file systems lack the flag. A link never replaces either.
  return ::link(from, to) == 0 ? ::unlink(from) : -1;
}

Bytes readFile(const fs::path& path, std::size_t maxBytes) {
  const OpenFile file(path, O_RDONLY | O_NONBLOCK);  // Opening a pipe must not hang.
  struct stat status {};
  // Asks about the open descriptor and not the path, so the checks below concern the very file
  // that is read.
  if (!file.isOpen() || ::fstat(file.descriptor(), &status) != 0) fail("read", path);
  if (!S_ISREG(status.st_mode)) throw FileError(FileProblem::Refused, path.string() + " is not a file");
  // Checked before the buffer is allocated. `std::cmp_greater` compares the signed size with the
  // unsigned limit by value.
  if (std::cmp_greater(status.st_size, maxBytes))
    throw FileError(FileProblem::Damaged, path.string() + " is too large");

  Bytes bytes(static_cast<std::size_t>(status.st_size));
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const long count = ::read(file.descriptor(), bytes.data() + filled, bytes.size() - filled);
    // The file has become shorter since its size was taken. What was read is kept, and `resize`
    // cuts off the rest.
    if (count == 0) break;
    if (count > 0) {
      filled += static_cast<std::size_t>(count);
    } else if (errno != EINTR) {
      fail("read", path);
    }
  }
  bytes.resize(filled);
  return bytes;
}

void writeFile(const fs::path& path, ByteView bytes, IfExists ifExists, const DiskCalls& disk) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  // `create_directories` also answers false when the folder already exists, so only false together
  // with an error is a failure.
  if (std::error_code error; !fs::create_directories(folder, error) && error) {
    throw FileError(problemOf(error.value()),
                    fmt::format("cannot make the folder {}: {}", folder.string(), error.message()));
  }

  const fs::path temporary = folder / temporaryName();
  // `O_TRUNC` empties a leftover that happens to have the same name, and `O_NOFOLLOW` refuses a
  // symbolic link in its place.
  const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  if (!file.isOpen()) fail("write", path);
  // The sync must precede the rename, or a power cut could leave the final name on a file whose
  // bytes never reached the disk.
  if (!writeAll(file, bytes, disk) || disk.sync(file.descriptor()) != 0 ||
      disk.rename(temporary.c_str(), path.c_str(), ifExists) != 0) {
    // Kept aside because `unlink` may overwrite it, and `fail` reports whatever `errno` holds.
    const int error = errno;
    ::unlink(temporary.c_str());
    errno = error;
    fail("write", path);
  }

  // Makes the rename outlast a power cut. The new file is in place by now, so a failure is not the save's.
  if (const OpenFile entries(folder, O_RDONLY | O_DIRECTORY); entries.isOpen()) disk.sync(entries.descriptor());
}

void deleteFile(const fs::path& path) {
  // A file that is already missing counts as deleted.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) fail("delete", path);
}

fs::path moveAside(const fs::path& path) {
  for (int number = 1;; ++number) {
    fs::path aside = fmt::format("{}.damaged{}", path.string(), number);
    // `IfExists::Fail` spares earlier damaged copies: when `.damaged1` is taken, the loop tries
    // `.damaged2`. Any error other than a taken name ends it.
    if (DiskCalls().rename(path.c_str(), aside.c_str(), IfExists::Fail) == 0) return aside;
    if (errno != EEXIST) fail("move", path);
  }
}

int removeLeftoverSaves(const fs::path& folder) {
  int removed = 0;
  std::error_code error;
  // The overloads with an error code do not throw on an unreadable folder; the walk just ends
  // there, and the count so far is returned.
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code notAFile;
    const pid_t saver = saverOf(entry->path());
    // `isRunning` is true for this process too, so its own saves are left alone.
    if (saver == 0 || isRunning(saver) || !entry->is_regular_file(notAFile)) continue;
    if (::unlink(entry->path().c_str()) == 0) {
      ++removed;
    } else {
      logWarning("cannot delete {}: {}", entry->path().string(), std::generic_category().message(errno));
    }
  }
  return removed;
}

std::vector<fs::path> listFiles(const fs::path& folder, std::string_view namePart) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code notAFile;
    if (entry->path().filename().string().find(namePart) != std::string::npos && entry->is_regular_file(notAFile)) {
      files.push_back(entry->path());
    }
  }
  // Directories are read in no particular order; sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

void logProblemLoading(const fs::path& file, const FileError& error) {
  logWarning("Problem loading file: {} ({})", file.string(), error.what());
}

bool fitsInFileName(std::string_view text, std::size_t otherBytes) {
  using namespace std::string_view_literals;
  // `NAME_MAX` counts bytes, not characters. At a limit of 255, a text of 250 bytes leaves room
  // for 5 others. The `sv` suffix keeps the zero byte in the forbidden set, where a plain literal
  // would end before it.
  return text.size() + otherBytes <= NAME_MAX && text.find_first_of("/\\\0"sv) == std::string_view::npos;
}

}  // namespace tussle
