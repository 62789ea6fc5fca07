#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/text/Statement.h"

namespace tussle {

/// Cuts the text of one file into statements.
class LineScanner {
public:
  LineScanner(std::string_view text, std::string file, bool inherited);

  /// Nothing at the end of the text.
  std::optional<Statement> nextStatement();

private:
  bool skipToWord();
  bool skipContinuation();
  bool atComment() const { return rest_.starts_with("//"); }
  bool atWordEnd() const;
  char take();
  Statement::Word scanWord();
  std::string scanBare(bool stopAtEquals);
  std::string scanQuoted();
  [[noreturn]] void fail(std::string_view message) const;

  std::string_view rest_;
  SourceLine where_;
  bool inherited_;
};

}  // namespace tussle
