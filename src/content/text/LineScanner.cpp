/*
 * Walks a view of the text from front to back, dropping what it has read, and returns one
 * statement a call. skipToWord stops at a word or at the end of the line, and scanWord then reads
 * that word. take counts the line breaks it drops, so where_ holds the line for errors. The text
 * is not owned and must outlive the scanner.
 */
#include "content/text/LineScanner.h"

#include <fmt/format.h>

#include <algorithm>

namespace tussle {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r";

bool isBlank(char letter) {
  return kBlanks.find(letter) != std::string_view::npos;
}

}  // namespace

LineScanner::LineScanner(std::string_view text, std::string file, bool inherited)
    : rest_(text), where_{std::move(file), 1}, inherited_(inherited) {
  // Left in place, the mark would become part of the first keyword.
  if (rest_.starts_with(kByteOrderMark)) rest_.remove_prefix(kByteOrderMark.size());
}

std::optional<Statement> LineScanner::nextStatement() {
  while (!skipToWord()) {
    if (rest_.empty()) return std::nullopt;
    take();
  }
  // Copied before any word is read, since a continued line raises where_ and the statement belongs
  // to its first line.
  const SourceLine start = where_;
  Statement::Word keyword = scanWord();
  if (!keyword.key.empty() || keyword.quoted) fail("expected a keyword at the start of the line");
  std::vector<Statement::Word> words;
  while (skipToWord()) {
    Statement::Word word = scanWord();
    // Positional words share the empty key and may repeat; `mass=1 mass=2` fails.
    if (!word.key.empty() && std::ranges::count(words, word.key, &Statement::Word::key) > 0) {
      fail(fmt::format("the option '{}' is given twice", word.key));
    }
    words.push_back(std::move(word));
  }
  return Statement(std::move(keyword.text), std::move(words), start, inherited_);
}

/// False when the line has no further word; its line break is then next.
bool LineScanner::skipToWord() {
  do {
    while (!rest_.empty() && isBlank(rest_.front())) take();
  } while (skipContinuation());
  // Stops short of the line break, which ends the statement. A `//` inside a word, as in `a//b`,
  // stays part of that word.
  if (atComment()) rest_.remove_prefix(std::min(rest_.find('\n'), rest_.size()));
  return !atWordEnd();
}

bool LineScanner::skipContinuation() {
  if (!rest_.starts_with('\\')) return false;
  const std::size_t end = rest_.find_first_not_of(kBlanks, 1);
  // Blanks may follow the backslash. Before other text, or at the very end of the file, it starts
  // an ordinary word.
  if (end == std::string_view::npos || rest_[end] != '\n') return false;
  rest_.remove_prefix(end);
  take();
  return true;
}

bool LineScanner::atWordEnd() const {
  return rest_.empty() || rest_.front() == '\n' || isBlank(rest_.front());
}

char LineScanner::take() {
  const char letter = rest_.front();
  rest_.remove_prefix(1);
  if (letter == '\n') ++where_.line;
  return letter;
}

Statement::Word LineScanner::scanWord() {
  Statement::Word word;
  if (!rest_.starts_with('"')) {
    word.text = scanBare(true);
    if (!rest_.starts_with('=')) return word;
    take();
    if (word.text.empty() || atWordEnd()) fail("expected key=value, without spaces round the '='");
    word.key = std::move(word.text);
  }
  word.quoted = rest_.starts_with('"');
  // This scan runs past `=`, so `a=b=c` has the key `a` and the text `b=c`.
  word.text = word.quoted ? scanQuoted() : scanBare(false);
  return word;
}

std::string LineScanner::scanBare(bool stopAtEquals) {
  std::string text;
  while (!atWordEnd() && !(stopAtEquals && rest_.front() == '=')) text += take();
  return text;
}

std::string LineScanner::scanQuoted() {
  const auto takeInLine = [this] {
    if (rest_.empty() || rest_.front() == '\n') fail("expected a closing quote");
    return take();
  };
  take();
  std::string text;
  for (char letter = takeInLine(); letter != '"'; letter = takeInLine()) {
    // An escaped quote does not end the loop, whose test sees each letter before its escape is
    // resolved.
    if (letter == '\\') {
      letter = takeInLine();
      if (letter != 'n' && letter != '"' && letter != '\\') fail(R"(expected n, " or \ after a backslash)");
      if (letter == 'n') letter = '\n';
    }
    text += letter;
  }
  if (!atWordEnd()) fail("expected a space after the closing quote");
  return text;
}

void LineScanner::fail(std::string_view message) const {
  throw ContentError(where_, message);
}

}  // namespace tussle
