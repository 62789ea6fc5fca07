/*
 * Moves a sword between two parents, with an added grip object marking its place in the hand.
 */
#include "units/humans/Scabbard.h"

#include "engine/scene/Object.h"

namespace tussle {

Scabbard::Scabbard(Sword& sword, Object& scabbard) : sword_(sword) {
  Object& blade = sword.object();
  // The pose must be saved before the blade changes parent and is zeroed.
  grip_ = blade.parent()->addChild("Grip", {blade.localPosition(), blade.localRotation()});
  blade.setParent(&scabbard);
  blade.setLocalPose({});
}

void Scabbard::draw() {
  sword_->object().setParent(grip_.get());
  sword_->object().setLocalPose({});
  sword_->damagingParts->setActive(true);
}

}  // namespace tussle
