#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/text/Value.h"

namespace tussle {

/// One line of an asset file: `keyword word word key=value flag`. It remembers what has been read, so that a
/// misspelt or surplus word is an error and never silently ignored.
///
///     // body head 0 4.1 2.9 mass=30 hollow
///     const std::string bone = statement.next("a bone").text();
///     const Vec3 centre = statement.nextVec3("a centre");
///     const float mass = statement.option("mass").number(1);
///     const bool hollow = statement.flag("hollow");
class Statement {
public:
  /// A positional word has no key.
  struct Word {
    std::string key;
    std::string text;
    bool quoted = false;
    bool used = false;
  };

  Statement(std::string keyword, std::vector<Word> words, SourceLine where, bool inherited = false);

  const std::string& keyword() const { return keyword_; }
  const SourceLine& where() const { return where_; }
  /// Whether it comes from a file that is extended, so that a later statement may replace what it defines.
  bool inherited() const { return inherited_; }

  /// Positional words, in order. `what` is for the error: "a radius". Read flags first when looping on `hasNext`.
  Value next(std::string_view what);
  Vec2 nextVec2(std::string_view what);
  Vec3 nextVec3(std::string_view what);
  bool hasNext() const;
  bool nextIsNumber() const;

  /// `key=value`, anywhere on the line. Absent, it tests false and its readers need a fallback.
  Value option(std::string_view key);
  /// Every option not yet read, in order, for lines whose keys are names: `colours hide=#a85a2c belly=#dcc090`.
  std::vector<std::pair<std::string, Value>> remainingOptions();
  /// Whether the bare word `name` stands among the words not yet read.
  bool flag(std::string_view name);

  /// The keyword as a value, to dispatch on: `keywordValue().choice<Handler>({{"body", &Reader::body}, ...})`.
  Value keywordValue() const;

  /// Throws a ContentError at this line.
  [[noreturn]] void fail(std::string_view message) const;
  /// Throws unless every word has been read. `forEachStatement` calls it.
  void finish() const;

  /// The statement without spacing or comments; equal for statements that mean the same.
  std::string canonicalText() const;

private:
  std::size_t nextIndex() const;

  std::string keyword_;
  std::vector<Word> words_;
  SourceLine where_;
  bool inherited_;
};

}  // namespace tussle
