#pragma once

#include <array>
#include <filesystem>

#include "engine/scene/Component.h"
#include "engine/ui/text/Language.h"

// What differs by language.
namespace tussle {

class Label;

/// A text needs no component: a label that is given a key follows the language by itself.
using TextLanguageSet = Label;

/// Gives the picture on its object the file of the current language, each time it is switched on.
/// A file that cannot be read leaves the picture as it is.
class TextureLanguage final : public Component {
public:
  std::array<std::filesystem::path, kLanguageCount> variants;

private:
  void onEnable() override;

  std::optional<Language> shown_;
};

/// Shows the one of its objects that belongs to the language when it starts.
class LabelLanguageSet final : public Component {
public:
  std::array<Ref<Object>, kLanguageCount> variants;

private:
  void start() override;
};

}  // namespace tussle
