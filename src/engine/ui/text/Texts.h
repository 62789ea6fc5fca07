#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/ui/text/Language.h"

namespace tussle {

/// One text in every language.
using Translations = std::array<std::string, kLanguageCount>;

/// The table of all that the game says, by key ("menu.play"), and the language it is said in.
class Texts {
public:
  using Table = std::map<std::string, Translations, std::less<>>;

  static void setTable(Table table);
  static const Table& table();
  static bool has(std::string_view key);

  /// A code outside 1..10 changes nothing.
  static void setLanguage(int code);
  static Language language();

  /// The text in the current language. An unknown key counts as a fault, and reads as itself.
  static std::string get(std::string_view key);
  /// The same with `argument` in place of "{}".
  static std::string get(std::string_view key, std::string_view argument);
};

/// What a widget shows. A string literal is a key of the table and follows the language; names and numbers, which
/// have no translation, go through `verbatim`.
struct Text {
  Text() = default;
  Text(const char* key) : value(key), isKey(true) {}

  std::string resolve() const { return isKey ? Texts::get(value) : value; }

  std::string value;
  bool isKey = false;
};

Text verbatim(std::string text);
/// For a key that is put together at run time.
Text textKey(const std::string& key);

}  // namespace tussle
