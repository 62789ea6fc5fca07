/*
 * Passes on a rotation, a position or an active state from one object to another, fingers in the
 * physics step and the other poses every frame.
 */
#include "units/framework/body/Followers.h"

namespace tussle {

void HandFingersAngleCopy::fixedUpdate() {
  for (const auto& [reference, target] : fingers) target->setLocalRotation(reference->localRotation());
}

void LocalAngleCopier::update() {
  if (target) target->setLocalRotation(object().localRotation());
}

void GlobalAngleCopier::update() {
  if (target) target->setRotation(object().rotation());
}

void PositionCopy::start() {
  // Measured in world axes, so the offset does not turn with the reference.
  if (keepCurrentOffset && refObject) offset = position() - refObject->position();
}

void PositionCopy::update() {
  if (refObject) object().setPosition(refObject->position() + offset);
}

PositionerWithHeightOffset::PositionerWithHeightOffset(Object& reference, float height) {
  refObject = reference;
  // `keepCurrentOffset` stays false by default, so `start` does not overwrite this.
  offset = kUp * height;
}

void StateCopier::onEnable() {
  if (target) target->setActive(true);
}

void StateCopier::onDisable() {
  if (target) target->setActive(false);
}

}  // namespace tussle
