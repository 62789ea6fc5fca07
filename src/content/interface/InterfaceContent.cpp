/*
 * Fills the tables of texts and icons that the interface draws from. The loader reads both folders
 * and hands each finished table to its static setter; the glyph check reads the text table back,
 * so it needs a table to have been set first.
 */
#include "content/interface/InterfaceContent.h"

#include <fmt/core.h>

#include "content/text/TextFile.h"
#include "engine/core/Folders.h"
#include "engine/core/Log.h"
#include "engine/ui/text/Fonts.h"

namespace tussle {
namespace {

constexpr std::string_view kSlot = "{}";

Translations readTranslations(Statement& statement) {
  Translations translations;
  for (std::size_t i = 0; i < translations.size(); ++i) {
    const std::string_view tag = kLanguageTags[i];
    translations[i] = statement.option(tag).text("");
    if (translations[i].empty()) statement.fail(fmt::format("{} has no text for {}=", statement.keyword(), tag));
    // The first language is compared with itself and so passes. Each later one must agree with it,
    // or a value would have nowhere to go in some languages.
    if ((translations[i].find(kSlot) == std::string::npos) != (translations[0].find(kSlot) == std::string::npos)) {
      statement.fail(fmt::format("{}= and en= must both hold {} or neither", tag, kSlot));
    }
  }
  return translations;
}

}  // namespace

Texts::Table readTexts(const std::filesystem::path& folder) {
  Texts::Table texts;
  for (const std::string& name : textFileNames(folder)) {
    forEachStatement(readStatements(textFilePath(folder, name)), [&](Statement& statement) {
      const bool isNew = texts.emplace(statement.keyword(), readTranslations(statement)).second;
      if (!isNew) statement.fail(fmt::format("there already is a text {}", statement.keyword()));
    });
  }
  return texts;
}

void loadInterfaceContent() {
  static bool loaded = false;
  if (loaded) return;
  Texts::setTable(readTexts(assetsFolder() / "texts"));
  Icons::setTable(readIcons(assetsFolder() / "icons"));
  // Set last, so that a load that throws is tried again by the next call.
  loaded = true;
}

void checkText(const std::string& key) {
  for (int code = 1; code <= kLanguageCount; ++code) {
    const Language language = *languageOf(code);
    // A key that is not in the table makes `at` throw instead of logging.
    const std::string missing = missingGlyphs(Texts::table().at(key)[indexOf(language)], language);
    if (!missing.empty()) logFault("{} {}=: there is no glyph for {}", key, kLanguageTags[indexOf(language)], missing);
  }
}

}  // namespace tussle
