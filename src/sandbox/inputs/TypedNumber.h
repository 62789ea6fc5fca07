#pragma once

#include <optional>
#include <string_view>

// Numbers that the player types. They are read without the locale, what is no number counts as an empty field, and
// what is too large saturates.
namespace tussle {

class TextField;

std::optional<int> parseWhole(std::string_view text);
std::optional<float> parseDecimal(std::string_view text);

/// For the end of an edit: an empty field becomes "0", a number below `minimum` becomes that, and one above `most`
/// becomes that.
void validateWithin(TextField& field, float minimum, float most);
/// Shows a number in its shortest form: "0", "0.35".
void showNumber(TextField& field, float number);
void showNumber(TextField& field, int number);

}  // namespace tussle
