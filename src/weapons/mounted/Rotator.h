#pragma once

#include "engine/physics/JointTypes.h"
#include "units/framework/core/PrefabsManager.h"
#include "weapons/mounted/MountedPart.h"

namespace tussle {

class HingeJoint;

/// A hub on a motorised hinge about its up axis, which spins whatever is mounted on it. It stands still in the editor,
/// spins from the start of the battle, and runs down at its host's death; it never drops off.
class Rotator final : public MountedPart {
public:
  /// What sets one design apart: its hub's weight and size at scale 1.
  struct Design {
    std::string_view name;
    float mass = 0;
    Vec3 size;
    /// Newton-metres at scale 1, which grow by the cube of the scale.
    float torque = 0;
  };

  /// Degrees a second; the template's model has the bone `rotor`.
  static void build(Object& root, std::string_view model, const Design& design, float speed);

private:
  void earlyInit() override;
  void activateExtra() override;
  void deactivateExtra() override;

  Ref<HingeJoint> hinge_;
  JointMotor motor_;
};

/// Every design at every speed.
PrefabTable rotatorPrefabs();

}  // namespace tussle
