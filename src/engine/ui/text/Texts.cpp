/*
 * Holds the table of texts and the current language for the whole process, and answers lookups
 * from them. A lookup reads the language at the time of the call, so strings fetched earlier do
 * not follow a change.
 */
#include "engine/ui/text/Texts.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace tussle {
namespace {

Texts::Table allTexts;
Language currentLanguage = Language::English;
// Resets the language alone; the table is left as it is.
const OnRestart forgetLanguage([] { currentLanguage = Language::English; });

}  // namespace

void Texts::setTable(Table table) {
  allTexts = std::move(table);
}

const Texts::Table& Texts::table() {
  return allTexts;
}

bool Texts::has(std::string_view key) {
  return allTexts.contains(key);
}

void Texts::setLanguage(int code) {
  currentLanguage = languageOf(code).value_or(currentLanguage);
}

Language Texts::language() {
  return currentLanguage;
}

std::string Texts::get(std::string_view key) {
  const auto found = allTexts.find(key);
  if (found != allTexts.end()) return found->second[indexOf(currentLanguage)];
  logFault("there is no text \"{}\"", key);
  return std::string(key);
}

std::string Texts::get(std::string_view key, std::string_view argument) {
  constexpr std::string_view kSlot = "{}";
  std::string text = get(key);
  // Only the first slot is filled, and an argument that itself contains "{}" is not expanded.
  // Without a slot the argument is dropped.
  if (const auto slot = text.find(kSlot); slot != std::string::npos) text.replace(slot, kSlot.size(), argument);
  return text;
}

Text verbatim(std::string text) {
  Text result;
  result.value = std::move(text);
  return result;
}

Text textKey(const std::string& key) {
  return Text(key.c_str());
}

}  // namespace tussle
