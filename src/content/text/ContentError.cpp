#include "content/text/ContentError.h"

#include <fmt/format.h>

namespace tussle {

ContentError::ContentError(const SourceLine& where, std::string_view message)
    : std::runtime_error(where.line > 0 ? fmt::format("{}:{}: {}", where.file, where.line, message)
                                        : fmt::format("{}: {}", where.file, message)) {}

}  // namespace tussle
