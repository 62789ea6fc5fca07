/*
 * Turns the names in a creature's text into bones of its model. A list is expanded word by word, a
 * range becoming one name per number; each name is then looked up as written and, failing that, as
 * a left and a right bone. Names have to be omitted before the lines that use them are matched,
 * since only then may they find nothing.
 */
#include "content/creatures/reading/BoneNames.h"

#include <fmt/format.h>

#include <cctype>

namespace tussle {
namespace {

constexpr int kLongestRange = 100;

// The index where the trailing digits start: 4 for "foot2", the length when there are none. For an
// empty or all-digit name npos + 1 wraps to 0.
std::size_t closingDigits(std::string_view name) {
  return name.find_last_not_of("0123456789") + 1;
}

/// "arm1" and 'L' give "leftArm1".
std::string wordedName(std::string stem, char side) {
  if (!stem.empty()) stem[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(stem[0])));
  return (side == 'L' ? "left" : "right") + stem;
}

}  // namespace

std::string sidedName(std::string_view stem, char side) {
  return std::string(stem).insert(closingDigits(stem), 1, side);
}

std::vector<std::string> expandNames(const Value& list) {
  std::vector<std::string> names;
  for (const std::string& word : list.words()) {
    const std::size_t dots = word.find("..");
    if (dots == std::string::npos) {
      names.push_back(word);
      continue;
    }
    // For "tail1..3" the digits start at 4 and the dots at 5, so the stem is "tail" and the first
    // number 1.
    const std::size_t digits = closingDigits(word.substr(0, dots));
    const std::optional<float> first = parseNumber(word.substr(digits, dots - digits));
    const std::optional<float> last = parseNumber(word.substr(dots + 2));
    if (!first || !last || *last < *first || *last > kLongestRange) list.reject("a range such as tail1..5");
    for (int i = roundToInt(*first); i <= roundToInt(*last); ++i)
      names.push_back(word.substr(0, digits) + std::to_string(i));
  }
  return names;
}

std::vector<std::string> remainingNames(Statement& statement) {
  std::vector<std::string> names;
  while (statement.hasNext()) {
    for (std::string& name : expandNames(statement.next("a name"))) names.push_back(std::move(name));
  }
  return names;
}

void BoneNames::omit(const std::string& name) {
  omitted_.insert({name, sidedName(name, 'L'), sidedName(name, 'R')});
}

std::vector<BoneNames::Match> BoneNames::match(const std::string& name, const Statement& where) const {
  // An exact hit wins and keeps side 0, so a bone named in full, such as tibiaL, is not mirrored.
  if (const auto bone = skeleton_.find(name)) return {{*bone}};
  std::vector<Match> sides;
  for (const char side : {'L', 'R'}) {
    if (const auto bone = skeleton_.find(sidedName(name, side))) sides.push_back({*bone, side});
    if (const auto bone = skeleton_.find(wordedName(name, side))) sides.push_back({*bone, side});
  }
  // An omitted name that has no bone gives an empty list instead of a failure.
  if (sides.empty() && !isOmitted(name)) where.fail(fmt::format("the model has no bone '{}'", name));
  return sides;
}

std::vector<BoneNames::Match> BoneNames::matchList(const Value& list, const Statement& where) const {
  std::vector<Match> all;
  for (const std::string& name : expandNames(list)) {
    const std::vector<Match> matches = match(name, where);
    all.insert(all.end(), matches.begin(), matches.end());
  }
  return all;
}

}  // namespace tussle
