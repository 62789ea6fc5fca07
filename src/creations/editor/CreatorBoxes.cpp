/*
 * Corrects unfit numbers when an edit ends, and keeps a switch in step with the map's flag for
 * dropped weapons and armour.
 */
#include "creations/editor/CreatorBoxes.h"

#include "engine/ui/Ui.h"
#include "sandbox/inputs/TypedNumber.h"

namespace tussle {

void keepValid(TextField& field, const BoxRules& rules) {
  field.setText(rules.first);
  // The rules are copied into the handler, but the field is held by reference. With
  // kWeaponsPropsBox, -3 becomes "0"; a plain 0 is kept.
  field.onEndEdit([&field, rules] {
    const std::optional<float> number = parseDecimal(field.text());
    if (!number || *number < 0) field.setText(number ? rules.whenNegative : rules.whenEmpty);
  });
}

void DetachWeaponAmorOnDeathPopUp::awake() {
  Toggle& toggle = object().get<Toggle>();
  toggle.onChange([this, &toggle] { mainScript->setDetachWeaponsArmorOnDeathFlag(toggle.isOn()); });
}

void DetachWeaponAmorOnDeathPopUp::onEnable() {
  object().get<Toggle>().setValueSilently(mainScript->getDetachWeaponsArmorOnDeathFlag());
}

}  // namespace tussle
