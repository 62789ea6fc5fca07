/*
 * Hands out the words of one scanned line and marks them as used, so that finish can report the
 * first one nobody asked for. Positional words go in order through next, options by key and flags
 * by their text, and all three share the `used` marks. A Value takes its own copy of the text and
 * the line.
 */
#include "content/text/Statement.h"

#include <fmt/format.h>

#include <algorithm>

namespace tussle {

Statement::Statement(std::string keyword, std::vector<Word> words, SourceLine where, bool inherited)
    : keyword_(std::move(keyword)), words_(std::move(words)), where_(std::move(where)), inherited_(inherited) {}

// Searches from the front on each call, so there is no cursor to keep. Gives words_.size() when no
// positional word is left.
std::size_t Statement::nextIndex() const {
  const auto found = std::ranges::find_if(words_, [](const Word& word) { return word.key.empty() && !word.used; });
  return static_cast<std::size_t>(found - words_.begin());
}

bool Statement::hasNext() const {
  return nextIndex() < words_.size();
}

bool Statement::nextIsNumber() const {
  return hasNext() && !words_[nextIndex()].quoted && parseNumber(words_[nextIndex()].text);
}

Value Statement::next(std::string_view what) {
  if (!hasNext()) fail(fmt::format("expected {}, found the end of the '{}' line", what, keyword_));
  Word& word = words_[nextIndex()];
  word.used = true;
  return {word.text, std::string(what), where_};
}

// Braces evaluate left to right.
Vec2 Statement::nextVec2(std::string_view what) {
  return Vec2{next(what).number(), next(what).number()};
}
Vec3 Statement::nextVec3(std::string_view what) {
  return Vec3{nextVec2(what), next(what).number()};
}

Value Statement::option(std::string_view key) {
  std::string what = fmt::format("{}=", key);
  const auto found = std::ranges::find(words_, key, &Word::key);
  // An absent key yields a Value without text, and no word is marked.
  if (found == words_.end()) return {std::nullopt, std::move(what), where_};
  found->used = true;
  return {found->text, std::move(what), where_};
}

std::vector<std::pair<std::string, Value>> Statement::remainingOptions() {
  std::vector<std::pair<std::string, Value>> options;
  for (const Word& word : words_) {
    // option marks the word as used, so a second call finds nothing left.
    if (!word.key.empty() && !word.used) options.emplace_back(word.key, option(word.key));
  }
  return options;
}

bool Statement::flag(std::string_view name) {
  // A quoted word is never a flag. In `head hollow`, reading the flag `hollow` first leaves next
  // with just `head`.
  const auto found = std::ranges::find_if(
      words_, [name](const Word& word) { return word.key.empty() && !word.used && !word.quoted && word.text == name; });
  if (found == words_.end()) return false;
  found->used = true;
  return true;
}

Value Statement::keywordValue() const {
  return {keyword_, "the keyword", where_};
}

void Statement::fail(std::string_view message) const {
  throw ContentError(where_, message);
}

void Statement::finish() const {
  const auto unused = std::ranges::find(words_, false, &Word::used);
  if (unused == words_.end()) return;
  if (unused->key.empty()) fail(fmt::format("expected the end of the '{}' line, found '{}'", keyword_, unused->text));
  fail(fmt::format("'{}' has no option '{}' here", keyword_, unused->key));
}

std::string Statement::canonicalText() const {
  std::string text = keyword_;
  // A positional word keeps the `=` of its empty key: `body head mass=30` becomes `body =head
  // mass=30`.
  for (const Word& word : words_) text += fmt::format(" {}={}", word.key, word.text);
  return text;
}

}  // namespace tussle
