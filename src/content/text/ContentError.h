#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tussle {

/// Where a statement stands. Line 0 means the file as a whole.
struct SourceLine {
  std::string file;
  int line = 0;
};

/// A fault in an asset file. Reads "file:line: message".
class ContentError : public std::runtime_error {
public:
  ContentError(const SourceLine& where, std::string_view message);
};

}  // namespace tussle
