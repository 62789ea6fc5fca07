/*
 * Reads typed text through one strict parser that both public readers share, and writes corrected
 * numbers back into the field when an edit ends.
 */
#include "sandbox/inputs/TypedNumber.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/ui/widgets/TextField.h"

namespace tussle {
namespace {

std::optional<double> parse(std::string_view text) {
  constexpr double kLargest = std::numeric_limits<int>::max();
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, std::chars_format::fixed);
  // The whole text must be a plain number: "12a" and "1e5" stop early, an empty text is an error,
  // and "nan" parses but is not finite.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  // Keeps the cast in parseWhole() within int: 3000000000 becomes 2147483647.
  return std::clamp(number, -kLargest, kLargest);
}

}  // namespace

std::optional<int> parseWhole(std::string_view text) {
  const std::optional<double> number = parse(text);
  return number ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

std::optional<float> parseDecimal(std::string_view text) {
  const std::optional<double> number = parse(text);
  return number ? std::optional(static_cast<float>(*number)) : std::nullopt;
}

void validateWithin(TextField& field, float minimum, float most) {
  const std::optional<float> number = parseDecimal(field.text());
  // Text without a number shows 0, whatever the minimum. Returning here also means the next line
  // has a number to compare.
  if (!number || *number < minimum) return showNumber(field, number ? minimum : 0.f);
  if (*number > most) showNumber(field, most);
}

void showNumber(TextField& field, float number) {
  field.setText(fmt::format("{}", number));
}

void showNumber(TextField& field, int number) {
  field.setText(std::to_string(number));
}

}  // namespace tussle
