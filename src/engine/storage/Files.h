#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/storage/FileError.h"

namespace tussle {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// Nothing that players can share is larger. A map of this size holds some 80,000 units.
inline constexpr std::size_t kMaxFileBytes = 16 << 20;

/// Reads a whole regular file. Throws `FileError`.
Bytes readFile(const std::filesystem::path& path, std::size_t maxBytes = kMaxFileBytes);

enum class IfExists { Replace, Fail };

/// The system calls on which a save can fail, virtual so that a test can fail each in turn.
/// Like the calls they stand for, they answer -1 and set `errno`.
class DiskCalls {
public:
  virtual ~DiskCalls() = default;
  virtual long write(int file, ByteView bytes) const;
  virtual int sync(int file) const;
  virtual int rename(const char* from, const char* to, IfExists ifExists) const;
};

/// Writes a file so that, whatever happens, the path holds all of the old content or all of the new.
/// Makes missing folders. Throws `FileError`, and has then changed nothing.
void writeFile(const std::filesystem::path& path, ByteView bytes, IfExists ifExists = IfExists::Replace,
               const DiskCalls& disk = {});

/// A missing file is no failure. Throws `FileError`.
void deleteFile(const std::filesystem::path& path);

/// Renames an unreadable file to the first free name of NAME.damaged1, NAME.damaged2, ... and answers that name.
/// Throws `FileError`.
std::filesystem::path moveAside(const std::filesystem::path& path);

/// Deletes what saves cut short by a crash left anywhere under `folder`, and answers how many. A save that another
/// running copy of the game has under way is left to finish.
int removeLeftoverSaves(const std::filesystem::path& folder);

/// The regular files directly in a folder whose names contain `namePart`, by name. A missing folder is empty.
std::vector<std::filesystem::path> listFiles(const std::filesystem::path& folder, std::string_view namePart);

/// The line that a listing logs for a file that it skips.
void logProblemLoading(const std::filesystem::path& file, const FileError& error);

/// Whether a text from outside can be put into a file name, beside `otherBytes` of our own.
bool fitsInFileName(std::string_view text, std::size_t otherBytes);

}  // namespace tussle
