#pragma once

#include <stdexcept>
#include <string>

namespace tussle {

/// What went wrong with a file, coarse enough for a screen to say it in the player's language.
enum class FileProblem {
  BadName,        ///< The name cannot be part of a file name.
  Missing,        ///< There is no such file.
  AlreadyExists,  ///< A new file was asked for, and its name is taken.
  DiskFull,
  Refused,  ///< Any other refusal by the system: rights, a failing disk.
  Damaged,  ///< The bytes are not what the file should hold.
};

/// The one exception of storage. `what()` is a single line, fit for the log.
class FileError : public std::runtime_error {
public:
  FileError(FileProblem problem, const std::string& reason) : std::runtime_error(reason), problem_(problem) {}

  FileProblem problem() const { return problem_; }

private:
  FileProblem problem_;
};

}  // namespace tussle
