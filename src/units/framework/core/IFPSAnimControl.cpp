/*
 * Keeps the link between a host and the unit it steers, and passes view distance and AI override
 * through to the unit's props.
 */
#include "units/framework/core/IFPSAnimControl.h"

#include "units/framework/props/AnimalPropsOverride.h"

namespace tussle {

void IFPSAnimControl::initFPS(Object& fpsDock, Object& player) {
  // Docks and flag are set before the hook, so `initFPSExtra` can already use them.
  FPSDock = fpsDock;
  playerCam = player;
  isFPS = true;
  initFPSExtra();
}

void IFPSAnimControl::exitFPS() {
  isFPS = false;
  exitFPSExtra();
}

int IFPSAnimControl::getViewDistance() const {
  // Drops the fraction: a range of 12.9 reads as 12, so writing the answer back shortens the
  // range.
  return static_cast<int>(animPropsOverride->getMaxDetectionRange());
}

void IFPSAnimControl::setViewDistance(int distance) {
  animPropsOverride->setMaxDetectionRange(static_cast<float>(distance));
}

int IFPSAnimControl::getAIOverride() const {
  return animPropsOverride->getAIOverride();
}

void IFPSAnimControl::setAIOverride(int AIMode) {
  animPropsOverride->setAIMode(AIMode);
}

}  // namespace tussle
