#include "units/framework/body/PoseCopier.h"

#include "engine/physics/Joint.h"
#include "engine/scene/Object.h"

namespace tussle {

void PoseCopier::addPair(Object& reference, ConfigurableJoint& joint, const CopyRule& rule,
                         const std::optional<Quat>& deadTurn) {
  pairs_.push_back({reference, joint, rule, deadTurn});
}

void PoseCopier::fixedUpdate() {
  for (const Pair& pair : pairs_) {
    if (pair.joint) pair.joint->setTargetRotation(pair.rule.target(pair.reference->localRotation()));
  }
}

void PoseCopier::onDestroy() {
  for (const Pair& pair : pairs_) {
    if (pair.joint && pair.deadTurn) pair.joint->setTargetRotation(getRotation(*pair.deadTurn));
  }
}

}  // namespace tussle
