#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tussle {

/// The numbers are stored in the player's settings.
enum class Language { English = 1, German, Spanish, Portuguese, French, Russian, Korean, Japanese, Chinese, Italian };

constexpr int kLanguageCount = 10;

/// In the order of the numbers; the text files name the languages so.
constexpr std::array<std::string_view, kLanguageCount> kLanguageTags{"en", "de", "es", "pt", "fr",
                                                                     "ru", "ko", "ja", "zh", "it"};

constexpr std::size_t indexOf(Language language) {
  return static_cast<std::size_t>(language) - 1;
}

constexpr std::optional<Language> languageOf(int code) {
  if (code < 1 || code > kLanguageCount) return std::nullopt;
  return static_cast<Language>(code);
}

}  // namespace tussle
