/*
 * Converts between UTF-8 and UTF-32. Decoding takes at least one byte for each character it
 * yields, so it ends on malformed input too.
 */
#include "engine/ui/text/Utf8.h"

#include <bit>

namespace tussle {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;

bool isContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

char32_t takeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading one bits give the length: 0xE3 is 11100011, so three bytes; ASCII has none.
  const int length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  // A single one bit marks a stray continuation byte.
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7Fu >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit is left in place, to be read as the start of the next character.
    if (text.empty() || !isContinuation(text.front())) return kReplacement;
    character = character << 6 | (static_cast<unsigned char>(text.front()) & 0x3Fu);
    text.remove_prefix(1);
  }
  // Four bytes can hold values up to 0x1FFFFF.
  return character <= kLastCharacter ? character : kReplacement;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += takeCharacter(text);
  return characters;
}

std::string encodeUtf8(std::u32string_view text) {
  constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string bytes;
  for (const char32_t character : text) {
    // Counts the continuation bytes: U+20AC has two and becomes E2 82 AC.
    const int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    bytes += static_cast<char>(kLeadBits[tail] | character >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  }
  return bytes;
}

}  // namespace tussle
