#pragma once

#include <bit>
#include <cstring>
#include <string_view>

#include "engine/storage/Files.h"
#include "engine/storage/nrbf/Format.h"

namespace tussle::nrbf {

static_assert(std::endian::native == std::endian::little, "the format's numbers are copied as they are");

/// The only code that touches the bytes of a message. It never reads past their end.
class ByteReader {
public:
  explicit ByteReader(ByteView bytes) : bytes_(bytes) {}

  std::size_t position() const { return position_; }

  template <class T>
  T read() {
    T value;
    std::memcpy(&value, take(sizeof value), sizeof value);
    return value;
  }

  std::size_t readCount() {
    const auto count = read<std::int32_t>();
    if (count < 0) refuse("a count is negative");
    return static_cast<std::size_t>(count);
  }

  /// LengthPrefixedString (2.1.1.6): seven bits of the length to a byte, lowest first, in at most five bytes.
  std::string_view readString() {
    std::uint64_t length = 0;
    for (int shift = 0; shift <= 28; shift += 7) {
      const auto byte = read<std::uint8_t>();
      length |= std::uint64_t{byte & 0x7Fu} << shift;
      if (byte < 0x80) return {reinterpret_cast<const char*>(take(length)), static_cast<std::size_t>(length)};
    }
    refuse("the length of a text never ends");
  }

private:
  const std::uint8_t* take(std::uint64_t count) {
    if (count > bytes_.size() - position_) refuse("the file ends too early");
    const std::uint8_t* start = bytes_.data() + position_;
    position_ += static_cast<std::size_t>(count);
    return start;
  }

  ByteView bytes_;
  std::size_t position_ = 0;
};

}  // namespace tussle::nrbf
