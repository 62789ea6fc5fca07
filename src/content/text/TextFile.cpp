/*
 * Reads asset text into one flat list of statements, with the files it names spliced in where they
 * are named. readStatements loads a file and parseStatements runs an Expander over it, which calls
 * itself through follow for `include` and `extend`. forEachStatement then consumes the list, while
 * textFilePath and textFileNames turn asset names into paths and back.
 */
#include "content/text/TextFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>

#include "content/text/LineScanner.h"

namespace tussle {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".txt";
constexpr std::string_view kFragmentFolder = "common";

std::optional<std::string> readText(const fs::path& file) {
  std::error_code error;
  std::ifstream stream(file, std::ios::binary);
  // A path that is no regular file, such as a folder, counts as unreadable even if the stream
  // opens.
  if (!stream || !fs::is_regular_file(file, error)) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(stream), {});
}

fs::path withExtension(const fs::path& folder, std::string_view name) {
  return (folder / fmt::format("{}{}", name, kExtension)).lexically_normal();
}

/// Gathers the statements of a file and of those it names.
class Expander {
public:
  void expand(std::string_view text, const fs::path& file, bool inherited) {
    open_.push_back(file.lexically_normal());
    LineScanner scanner(text, file.string(), inherited);
    for (bool first = true; auto statement = scanner.nextStatement(); first = false) {
      const bool extends = statement->keyword() == "extend";
      // An `include` counts as a first statement too, so a parent's statements precede the rest of
      // the file's in the list.
      if (extends && !first) statement->fail("expected 'extend' to be the first statement of its file");
      if (extends || statement->keyword() == "include") {
        // The mark carries down: what an extended file includes is inherited too.
        follow(*statement, inherited || extends);
      } else {
        statements.push_back(std::move(*statement));
      }
    }
    open_.pop_back();
  }

  std::vector<Statement> statements;

private:
  void follow(Statement& statement, bool inherited) {
    const fs::path file = withExtension(open_.back().parent_path(), statement.next("the name of a file").text());
    statement.finish();
    // Both sides are normalised, so `a/../b.txt` matches `b.txt`. Naming one file twice in a row
    // is allowed, as it has left open_ by then.
    if (std::ranges::count(open_, file) > 0) statement.fail(fmt::format("{} includes itself", file.string()));
    const auto text = readText(file);
    if (!text) statement.fail(fmt::format("cannot read {}", file.string()));
    expand(*text, file, inherited);
  }

  std::vector<fs::path> open_;
};

}  // namespace

std::vector<Statement> readStatements(const fs::path& file) {
  const auto text = readText(file);
  if (!text) throw ContentError({file.string()}, "cannot read this file");
  return parseStatements(*text, file);
}

std::vector<Statement> parseStatements(std::string_view text, const fs::path& file) {
  Expander expander;
  expander.expand(text, file, false);
  return std::move(expander.statements);
}

void forEachStatement(std::vector<Statement> statements, const std::function<void(Statement&)>& read) {
  for (Statement& statement : statements) {
    read(statement);
    statement.finish();
  }
}

fs::path textFilePath(const fs::path& folder, std::string_view name) {
  // The letter is unsigned because isalnum is undefined for most negative values.
  const auto allowed = [](unsigned char letter) {
    return std::isalnum(letter) != 0 || letter == '-' || letter == '_' || letter == '/';
  };
  // A leading `/` would make the joined path drop the folder. Dots are refused, so `..` cannot
  // climb out of it.
  if (name.empty() || name.front() == '/' || !std::ranges::all_of(name, allowed)) {
    throw ContentError({folder.string()}, fmt::format("'{}' is not the name of an asset", name));
  }
  return withExtension(folder, name);
}

std::vector<std::string> textFileNames(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code missingFolder;
  // A folder that does not exist gives an empty list, not an exception.
  for (fs::recursive_directory_iterator entry(folder, missingFolder), end; entry != end; ++entry) {
    if (entry->path().filename() == kFragmentFolder) entry.disable_recursion_pending();
    if (entry->path().extension() != kExtension) continue;
    // `assets/props/spear.txt` under `assets` becomes `props/spear`, with `/` on every platform.
    names.push_back(entry->path().lexically_relative(folder).replace_extension().generic_string());
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace tussle
