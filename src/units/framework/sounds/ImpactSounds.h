#pragma once

#include "content/sounds/Sounds.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"
#include "units/framework/core/Timing.h"

// Sounds of blows. Each keeps a pause of its own, so that a crowd does not flood the pool.
namespace tussle {

/// Plays when it is asked to, at most once in `coolOffTime` seconds. Several detectors may share one.
class PunchSoundOnHitMaster : public Component {
public:
  Sound punchSound = sound("punch");
  float volume = 0.6f;
  float coolOffTime = 0.3f;
  float spacialBlend = 0.8f;

  void makeSound();

protected:
  Cooldown quiet_;
};

/// Which touches of a trigger count as a blow.
struct BlowFilter {
  /// Nothing under this root counts.
  Ref<Object> animal;
  LayerMask ignoredLayers;
  bool ignoreTriggers = false;

  bool accepts(const Collider& touched) const;
};

/// On a trigger: has its master sound for each blow.
class PunchSoundOnHitDetector : public Component, public BlowFilter, public ContactListener {
public:
  PunchSoundOnHitDetector() { ignoreTriggers = true; }

  Ref<PunchSoundOnHitMaster> master;

private:
  void onTriggerEnter(Collider& other) override;
};

/// On a trigger: detector and master in one.
class PunchSoundOnHit final : public PunchSoundOnHitMaster, public BlowFilter, public ContactListener {
public:
  PunchSoundOnHit() { spacialBlend = 0.7f; }

private:
  void onTriggerEnter(Collider& other) override;
};

/// On a trigger of a unit's body: sounds for the blows that it lands on others, and not on the unit or the ground.
PunchSoundOnHit& addBlowSound(Object& trigger, Object& unit);

/// On a trigger that is switched on for one blow: sounds for whatever it touches.
class PunchSound final : public PunchSoundOnHitMaster, public ContactListener {
public:
  PunchSound() { spacialBlend = 0.5f; }

private:
  void onEnable() override { quiet_.clear(); }
  void onTriggerEnter(Collider&) override { makeSound(); }
};

/// The sound of a bite or a spike taking hold. Those of all units share one short pause as well.
class OnHitSound final : public Component {
public:
  Sound hitSound = sound("bite");
  float volume = 0.6f;
  float timeBetweenSounds = 0.5f;

  void playHitSound();

private:
  Cooldown quiet_;
};

/// On a weapon's trigger: sounds like the surface that it strikes, which its tag tells.
class MeeleWeaponImpactSound : public Component, public ContactListener {
public:
  /// Nothing under this root counts.
  Ref<Object> animal;
  Sound defaultSounds = sound("punch");
  Sound hardRockSounds = sound("hit_rock");
  Sound hardMetalSounds = sound("hit_metal");
  float volume = 0.6f;

private:
  void onTriggerEnter(Collider& other) override;

  Cooldown quiet_;
};

/// Wood sounds alike on rock and on metal.
class BaseballBatSound final : public MeeleWeaponImpactSound {
public:
  BaseballBatSound() { hardRockSounds = hardMetalSounds = sound("hit_wood"); }
};

}  // namespace tussle
