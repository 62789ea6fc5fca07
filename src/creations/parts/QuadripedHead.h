#pragma once

#include "creations/parts/AttackCall.h"
#include "creations/parts/BodyPart.h"

namespace tussle {

class Animator;

/// A neck and head that watches its nearest enemy and, once it is near, stiffens and shakes its horns, tusks or teeth
/// at it. Its file numbers the neck and the head, gives them `striker`s, and has a head animator with the states
/// "HeadIdle" and "HeadShake".
class QuadripedHead final : public BodyPart {
public:
  static constexpr PartLife kLife{.maximumForce = 1e7, .takesMultiplier = true};
  /// Metres at scale 1 within which the enemy's aim point is near.
  static constexpr float kNear = 4;

  /// Its drive while it shakes, as a multiple of that of its file.
  struct Values {
    float attackSpring = 1;
    float attackDamper = 1;
  };

  explicit QuadripedHead(const Values& values) : values_(values) {}

  bool isShaking() const;

private:
  void link(const Rig& rig) override;
  void process() override;

  Values values_;
  Ref<Animator> headAnimator_;
  std::optional<AttackCall> call_;
};

}  // namespace tussle
