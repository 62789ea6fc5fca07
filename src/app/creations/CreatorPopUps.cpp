/*
 * Builds two pop-ups of the sandbox screen, one a form of three numbers and the other a card with
 * a single toggle, and hands each back to the caller.
 */
#include "app/creations/CreationScreens.h"
#include "creations/editor/CreatorBoxes.h"

namespace tussle {

PopUp& addCreatorPopUp(const SandboxScreen& ui) {
  PopUp& popUp = ui.screen.popUp("creatorPopUp", "creator.title").cardWidth(680).closable();
  Panel& form = popUp.body();
  form.panel({}, Backing::Well).label("creator.text").textSize(20);
  // Each field is tied to the box that it is checked against. Both damages may have decimals, but
  // bullets are whole numbers.
  keepValid(addNumberField(form, "unitDamage", "creator.unitDamage", TextFilter::Decimal), kUnitCreatorPropsBox);
  keepValid(addNumberField(form, "weaponDamage", "creator.weaponDamage", TextFilter::Decimal), kWeaponAttachedPropBox);
  keepValid(addNumberField(form, "bullets", "creator.bullets", TextFilter::Integer), kWeaponsPropsBox);
  addOkButton(popUp);
  return popUp;
}

PopUp& addDetachPopUp(const SandboxScreen& ui) {
  PopUp& popUp = ui.screen.popUp("detachPopUp", "detach.title").cardWidth(640);
  popUp.body().entry("detach.text").toggle("detach").add<DetachWeaponAmorOnDeathPopUp>(ui.sandbox.mainScript);
  addOkButton(popUp);
  return popUp;
}

}  // namespace tussle
