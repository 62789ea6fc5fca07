#pragma once

#include <string>
#include <string_view>

namespace tussle {

/// Bytes that are not UTF-8 (a file name, say) become the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace tussle
