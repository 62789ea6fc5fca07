#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace tussle {

/// FNV-1a, for telling runs and cached files apart. No defence against an attacker.
class Hash {
public:
  Hash& addBytes(std::span<const std::byte> bytes) {
    for (std::byte byte : bytes) value_ = (value_ ^ static_cast<std::uint64_t>(byte)) * 0x100000001b3;
    return *this;
  }
  Hash& addText(std::string_view text) { return addBytes(std::as_bytes(std::span(text))); }

  /// For numbers, vectors and other values without padding.
  template <class T>
  Hash& add(const T& value) {
    static_assert(std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T> && !std::is_pointer_v<T>);
    return addBytes(std::as_bytes(std::span(&value, 1)));
  }

  std::uint64_t value() const { return value_; }

private:
  std::uint64_t value_ = 0xcbf29ce484222325;
};

}  // namespace tussle
