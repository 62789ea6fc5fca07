/*
 * Builds armour from two boxes of the same size. The solid one, on the shield layer, is in the way
 * of bodies; the trigger, on the attached-part layer, is what bullets meet, and its reference
 * leads from the struck collider back to the armour.
 */
#include "weapons/mounted/AnimalArmor.h"

#include "content/models/Models.h"
#include "engine/physics/Collider.h"
#include "weapons/common/PieceRefs.h"
#include "weapons/common/WeaponLooks.h"

namespace tussle {

void AnimalArmor::build(Object& root, std::string_view model) {
  build(root, model, modelMesh(model)->bounds);
}

void AnimalArmor::build(Object& root, std::string_view model, const Bounds& bounds) {
  auto& armor = root.add<AnimalArmor>();
  armor.addOutline(root, bounds.size(), bounds.center());
  Object& plate = addModel(root, model);
  plate.setLayer(Layer::Shield);
  plate.add<BoxCollider>(bounds.size(), bounds.center());

  Object& bulletStop = root.addChild("BulletStop");
  bulletStop.setLayer(Layer::AttachedPart);
  bulletStop.add<AttachedWeaponRef>().weapon = armor;
  bulletStop.add<BoxCollider>(bounds.size(), bounds.center()).setTrigger(true);
}

}  // namespace tussle
