/*
 * Passes one on or off state to linked objects or a script, and skips those that are missing.
 */
#include "shell/behaviours/Chains.h"

namespace tussle {

void switchIfPresent(const Ref<Object>& object, bool on) {
  if (object) object->setActive(on);
}

void DisableOnEnableAndViceVersaMany::switchAll(bool on) const {
  for (const Ref<Object>& target : objects) switchIfPresent(target, on);
}

void ScriptDisableOnActivateAndViceVersa::onDisable() {
  if (script) script->setEnabled(true);
}

}  // namespace tussle
