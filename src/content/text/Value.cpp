/*
 * Turns the text of a word into numbers, colours, lists and choices, or throws an error that names
 * the value and its line. Scalar readers without a fallback go through text(), which throws for an
 * absent option. Those with a fallback test for absence first, so a value that is present but
 * malformed still throws. Vectors are built on list, numbers and exactly.
 */
#include "content/text/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace tussle {
namespace {

template <class T, class... Format>
std::optional<T> parseWhole(std::string_view text, Format... format) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, format...);
  // Stopping early is a failure: `12px` is refused, and so is `1.5` for an int. from_chars skips
  // no leading blank or `+`, so these fail too.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<float> parseNumber(std::string_view text) {
  const auto number = parseWhole<float>(text);
  // from_chars also accepts `inf` and `nan`, which are turned away here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

Value::Value(std::optional<std::string> text, std::string what, SourceLine where)
    : text_(std::move(text)), what_(std::move(what)), where_(std::move(where)) {}

void Value::reject(std::string_view expectation) const {
  // For an absent option text() throws first, with the shorter message `expected <what>`.
  throw ContentError(where_, fmt::format("expected {} for {}, found '{}'", expectation, what_, text()));
}

std::string Value::text() const {
  if (!text_) throw ContentError(where_, fmt::format("expected {}", what_));
  return *text_;
}

float Value::number() const {
  const auto number = parseNumber(text());
  if (!number) reject("a number");
  return *number;
}

float Value::positive() const {
  const float value = number();
  if (value <= 0) reject("a number above 0");
  return value;
}

int Value::integer() const {
  const auto number = parseWhole<int>(text());
  if (!number) reject("a whole number");
  return *number;
}

int Value::integerIn(int low, int high) const {
  const int value = integer();
  if (value < low || value > high) reject(fmt::format("a whole number from {} to {}", low, high));
  return value;
}

std::vector<float> Value::exactly(std::size_t count) const {
  std::vector<float> values = numbers();
  // An absent option has no numbers, so it reaches reject and its error as well.
  if (values.size() != count) reject(fmt::format("{} numbers with commas between", count));
  return values;
}

Vec2 Value::vec2() const {
  const auto values = exactly(2);
  return {values[0], values[1]};
}

Vec3 Value::vec3() const {
  const auto values = exactly(3);
  return {values[0], values[1], values[2]};
}

Color Value::colour() const {
  constexpr std::size_t kOpaqueLength = 7;
  constexpr int kHex = 16;
  std::string digits = text();
  // `#a85a2c` gains `ff` and is read as 0xa85a2cff: the upper 24 bits are the colour, and the low
  // byte, 255, gives an alpha of 1.
  if (digits.size() == kOpaqueLength) digits += "ff";
  // The size is tested before front(), which must not be called on an empty string.
  const bool wellFormed = digits.size() == kOpaqueLength + 2 && digits.front() == '#';
  const auto bits = wellFormed ? parseWhole<std::uint32_t>(std::string_view(digits).substr(1), kHex) : std::nullopt;
  if (!bits) reject("a colour like #a85a2c");
  return Color::hex(*bits >> 8, (*bits & 0xff) / 255.f);
}

std::string Value::text(std::string_view fallback) const {
  return text_.value_or(std::string(fallback));
}
float Value::number(float fallback) const {
  return text_ ? number() : fallback;
}
float Value::positive(float fallback) const {
  return text_ ? positive() : fallback;
}
int Value::integer(int fallback) const {
  return text_ ? integer() : fallback;
}
Vec2 Value::vec2(Vec2 fallback) const {
  return text_ ? vec2() : fallback;
}
Vec3 Value::vec3(Vec3 fallback) const {
  return text_ ? vec3() : fallback;
}
Color Value::colour(Color fallback) const {
  return text_ ? colour() : fallback;
}

std::vector<Value> Value::list() const {
  std::vector<Value> items;
  // `1,2` has size 3: items start at 0 and 2, and a start of 4 ends the loop. The `<=` keeps the
  // empty item after a last comma, so `1,` has two items and numbers refuses the second.
  for (std::size_t start = 0; text_ && start <= text_->size();) {
    const std::size_t end = std::min(text_->find(',', start), text_->size());
    items.emplace_back(text_->substr(start, end - start), what_, where_);
    start = end + 1;
  }
  return items;
}

std::vector<std::string> Value::words() const {
  std::vector<std::string> words;
  for (const Value& item : list()) words.push_back(item.text());
  return words;
}

std::vector<float> Value::numbers() const {
  std::vector<float> numbers;
  for (const Value& item : list()) numbers.push_back(item.number());
  return numbers;
}

// choice uses the position to pick from its own list, so it must follow the order of names. A
// repeated name gives the first position.
std::size_t Value::indexIn(std::span<const std::string_view> names) const {
  const auto found = std::ranges::find(names, text());
  if (found == names.end()) reject(fmt::format("one of {}", fmt::join(names, ", ")));
  return static_cast<std::size_t>(found - names.begin());
}

}  // namespace tussle
