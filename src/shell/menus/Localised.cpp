/*
 * Picks a picture file or an object by the current language.
 */
#include "shell/menus/Localised.h"

#include "engine/storage/Pictures.h"
#include "engine/ui/widgets/Picture.h"
#include "shell/settings/GameSettings.h"

namespace tussle {

void TextureLanguage::onEnable() {
  // The language is noted before loading, so a file that fails is not tried again until the
  // language changes.
  if (std::exchange(shown_, Texts::language()) == Texts::language()) return;
  if (auto image = loadPicture(variants[indexOf(*shown_)])) object().get<Picture>().setImage(std::move(*image));
}

void LabelLanguageSet::start() {
  // Language codes count from 1: `variants[0]` belongs to code 1.
  for (int code = 1; const Ref<Object>& variant : variants) variant->setActive(code++ == GameSettings::getLanguage());
}

}  // namespace tussle
