#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Folders.h"
#include "engine/storage/Files.h"
#include "support/TestSupport.h"

namespace tussle {

inline Bytes bytesOf(std::string_view text) {
  return {text.begin(), text.end()};
}

/// A file of tests/data. These were written by an independent implementation of the format.
inline std::filesystem::path samplePath(std::string_view name) {
  return testFile("data") / name;
}

/// The problem for which `action` fails, if it does.
std::optional<FileProblem> problemOf(auto action) {
  try {
    action();
    return std::nullopt;
  } catch (const FileError& error) {
    return error.problem();
  }
}

}  // namespace tussle
