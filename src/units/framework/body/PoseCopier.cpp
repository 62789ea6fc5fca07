#include "units/framework/body/PoseCopier.h"

#include "engine/physics/Joint.h"
#include "engine/scene/Object.h"

namespace tussle {

void PoseCopier::addPair(Object& reference, ConfigurableJoint& joint, const CopyRule& rule) {
  pairs_.push_back({reference, joint, rule});
}

void PoseCopier::fixedUpdate() {
  for (const auto& [reference, joint, rule] : pairs_) {
    if (joint) joint->setTargetRotation(rule.target(reference->localRotation()));
  }
}

}  // namespace tussle
