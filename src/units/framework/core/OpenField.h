#pragma once

#include "engine/render/Camera.h"
#include "units/framework/core/IBattlefield.h"

namespace tussle {

/// A battlefield outside the sandbox, with the rules of a new map.
class OpenField final : public Component, public IBattlefield {
  int getPathFinding() override { return kStraightPaths; }
  bool getDetachWeaponsArmorOnDeathFlag() override { return true; }
  Vec3 getPlayerPosition() override { return Camera::main() ? Camera::main()->position() : Vec3(0); }
};

}  // namespace tussle
