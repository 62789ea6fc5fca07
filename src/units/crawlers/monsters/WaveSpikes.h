#pragma once

#include "content/sounds/Sounds.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace tussle {

class IAnimal;

/// On the trigger that a ground punch brings down: armed for 2 s, it raises a wave of thirty spikes at its first touch
/// of the ground, in ten rows of three that run from between the fists towards the enemy, 16 m out at scale 1.
class WaveSpikesCreator final : public Component, public ContactListener {
public:
  /// Seconds for which one arming lasts.
  static constexpr float kArmedFor = 2;
  static constexpr int kRows = 10;
  static constexpr int kLanes = 3;

  /// The spikes hang under `owner`, which they hurt in the name of; the wave starts between the two palms.
  WaveSpikesCreator(IAnimal& owner, Object& palmL, Object& palmR);

  /// Until the first touch of the ground, or for 2 s. The disarming of an earlier arming may cut a later one short.
  void activate(Object& enemy);
  bool isActive() const { return active_; }

private:
  void onTriggerEnter(Collider& other) override;
  void sendWave();

  Ref<IAnimal> owner_;
  Ref<Object> palmL_;
  Ref<Object> palmR_;
  Ref<Object> enemy_;
  /// Where the enemy was last seen, should it be gone when the fists land.
  Vec3 enemyPosition_{0};
  bool active_ = false;
  Sound punchDownSound_ = sound("punch_heavy");
  Sound spikesSound_ = sound("spikes_burst");
};

/// One spike of a wave. It bursts out of the ground where it stands, impales and stabs what is over it, sinks back
/// after 1.5 to 2 s and is gone 3 s after it rose. It keeps the side its owner was on when it rose, and once the owner
/// has died it hurts in no one's name.
class WaveSpike final : public Component {
public:
  /// What one spike deals: its impaling hold each second, and each stab once to a unit.
  static constexpr float kImpaleDamagePerSecond = 60;
  static constexpr float kStabDamage = 40;

  /// Raises a spike under `parent` over the ground below `position`, or nothing where there is none.
  static void raise(const Vec3& position, float size, IAnimal& owner, float damageMultiplier, Object& parent);

private:
  void start() override;
  void fixedUpdate() override;
  void hide();

  Ref<Object> blade_;
  float shownAt_ = 0;
  float hiddenAt_ = -1;
  float depth_ = 0;
};

}  // namespace tussle
