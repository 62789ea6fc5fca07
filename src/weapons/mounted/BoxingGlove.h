#pragma once

#include "units/framework/core/PrefabsManager.h"
#include "weapons/mounted/Turret.h"

namespace tussle {

class SwordOnHand;

/// A glove on a spring-loaded arm. The arm turns to its own nearest enemy, and a punch shoots the glove out along a
/// soft spring, which then draws it back.
class BoxingGlove final : public Turret {
public:
  BoxingGlove();
  static PrefabEntry prefab(int index);

private:
  static void build(Object& root);

  void earlyInit() override;
  void fire() override;
  void step() override;
  void deactivateExtra() override;
  void setSpring(const JointSpring& spring) const;

  Ref<ConfigurableJoint> gloveJoint_;
  Ref<SwordOnHand> weapon_;
  /// Where the punch is aimed from, and where it pushes the glove.
  Ref<Object> pullFrom_;
  Ref<Object> pullAt_;
  Vec3 punchDirection_{0};
  float timeInPunch_ = 0;
  bool punching_ = false;
};

}  // namespace tussle
