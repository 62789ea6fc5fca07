#pragma once

#include "engine/scene/Component.h"
#include "units/framework/core/Timing.h"

namespace tussle {

class DamageOverride;
class IAnimal;

/// The properties that the editor gives one unit, and the watch that a guard keeps on its post.
class AnimalPropsOverride final : public Component {
public:
  /// The values of the AI override, as maps store them.
  static constexpr int kHunt = 0;
  static constexpr int kStayIdle = 1;
  static constexpr int kGuard = 2;
  /// A lower multiplier is kept but acts as this one: a unit without health could never die.
  static constexpr float kLeastHPMultiplier = 0.01f;

  Ref<IAnimal> animal;
  /// May be empty.
  Ref<DamageOverride> animalDamageOverride;

  /// Also makes the place where the unit now stands its post.
  void setAIMode(int aiOverride);
  int getAIOverride() const { return aiOverride_; }
  void setMaxDetectionRange(float range);
  float getMaxDetectionRange() const { return maxDetectionRange_; }
  /// Takes effect 0.1 s later, and heals the unit.
  void setHPMultiplier(float multiplier);
  float getHPMultiplier() const { return hpMultiplier_; }
  /// Once for each unit: a second call would multiply again.
  void setDamageMultiplier(float multiplier);
  float getDamageMultiplier() const { return damageMultiplier_; }
  /// Only a record of the scale that the unit was created with.
  void setScale(float scale) { scale_ = scale; }
  float getScale() const { return scale_; }

  /// For units to which the AI override means something else.
  void disableAIProcessing() { aiProcessingActive_ = false; }

private:
  void start() override;
  void fixedUpdate() override;
  Routine updateHealth(float waitTime);
  void keepPost();
  bool hasEnemyNear() const;

  int aiOverride_ = kStayIdle;
  float maxDetectionRange_ = 100;
  float hpMultiplier_ = 1;
  float damageMultiplier_ = 1;
  float scale_ = 1;
  bool aiProcessingActive_ = true;
  Vec3 initPosition_{0};
  Cooldown nextGuardTick_;
};

}  // namespace tussle
