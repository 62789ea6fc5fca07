#pragma once

#include "units/framework/families/Primates.h"

namespace tussle {

class Poojectile;

/// A little gorilla that never fights hand to hand: it runs near its enemy, squats, and throws dung that bursts on the
/// ground beneath the enemy. On guard it squats at once and throws at whatever comes in range.
class PoojectileGorilla final : public Primates {
public:
  enum class Fight { Enter = 1, Approach, Squat, Throwing, Release };

  PoojectileGorilla();

  void link(Rig& rig) override;
  void applyDamageMultiplier(float multiplier) override { explosionForceMultiplier_ = multiplier; }
  /// To burst just above the ground beneath the target; flat over a gap, and a drop from straight above.
  static Vec3 getPooVelocity(const Vec3& pooPos, const Vec3& targetPos);

private:
  void fight(int move) override;
  void extraStartProcessing() override;
  void takeStance(ActivityMode activity, const Stance& stance, float crossPhade, float legsSpeed,
                  float armsSpeed) override;

  void approach(float apart);
  void throwWhenReady(float apart);
  void release();
  bool isGuard() const;

  Ref<Object> pooPosition_;
  Ref<Poojectile> pooObject_;
  Cooldown nextThrow_;
  /// Replaced by the editor's multiplier, never multiplied by it.
  float explosionForceMultiplier_ = 1;
};

}  // namespace tussle
