#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/text/ContentError.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace tussle {

/// One word of a statement, or an option that may be absent. Every reader throws a ContentError that says what was
/// expected; those that take a fallback return it for an absent option.
class Value {
public:
  /// `what` names the value in errors: "a radius", "mass=".
  Value(std::optional<std::string> text, std::string what, SourceLine where);

  explicit operator bool() const { return text_.has_value(); }

  std::string text() const;
  std::string text(std::string_view fallback) const;
  float number() const;
  float number(float fallback) const;
  float positive() const;
  float positive(float fallback) const;
  int integer() const;
  int integer(int fallback) const;
  /// A whole number from `low` to `high`, both included.
  int integerIn(int low, int high) const;

  /// `1,2` and `1,2,3`.
  Vec2 vec2() const;
  Vec2 vec2(Vec2 fallback) const;
  Vec3 vec3() const;
  Vec3 vec3(Vec3 fallback) const;
  /// `#rrggbb` or `#rrggbbaa`.
  Color colour() const;
  Color colour(Color fallback) const;

  /// The items of `a,b,c`; none for an absent option.
  std::vector<Value> list() const;
  std::vector<std::string> words() const;
  std::vector<float> numbers() const;

  /// The position of the word among `names`.
  std::size_t indexIn(std::span<const std::string_view> names) const;

  /// `value.choice<Wave>({{"sine", Wave::Sine}, {"saw", Wave::Saw}})`
  template <class T>
  T choice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    std::vector<std::string_view> names;
    for (const auto& choice : choices) names.push_back(choice.first);
    return choices.begin()[indexIn(names)].second;
  }

  /// Throws "expected <expectation> for <what>, found <text>".
  [[noreturn]] void reject(std::string_view expectation) const;

private:
  std::vector<float> exactly(std::size_t count) const;

  std::optional<std::string> text_;
  std::string what_;
  SourceLine where_;
};

/// The finite number that the whole of `text` spells, whatever the locale.
std::optional<float> parseNumber(std::string_view text);

}  // namespace tussle
