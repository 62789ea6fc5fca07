#pragma once

#include "content/sounds/Sounds.h"
#include "engine/physics/ContactListener.h"
#include "units/framework/core/Timing.h"
#include "units/framework/weapons/IWeaponOnHand.h"

// Things that hurt by a fixed amount when their trigger touches an enemy. All go quiet when their holder has died.
namespace tussle {

class BloodSplash;
class ClawHook;

/// A blade or a hammer. It sounds on whatever it touches, and hurts enemies; each has a pause of its own.
class SwordOnHand final : public IWeaponOnHand {
public:
  Sound hitSound = sound("slash");
  bool bloodOn = true;
  float timeBetweenDoSound = 0.3f;
  float timeBetweenDoDamage = 0.3f;

  void trigger(const Collider& touched, const Vec3& place);

private:
  Cooldown nextSound_;
  Cooldown nextDamage_;
};

/// On each trigger of a blade.
class SwordOnHandTriggerDetector final : public Component, public ContactListener {
public:
  Ref<SwordOnHand> swordOnHand;

private:
  void onTriggerEnter(Collider& other) override;
};

/// A spear whose hook holds its victim; `hitDamage` is what the hook then deals in a second.
class SpearOnHand final : public IWeaponOnHand {
public:
  /// On an object that is off until `initExtra`.
  Ref<ClawHook> piercer;

  void initExtra() override;
};

/// On the trigger of a fist or a foot. It also sounds on a friend, and is then spent for `coolOffTime` seconds.
class KickSoundAndInflicter final : public IWeaponOnHand, public ContactListener {
public:
  Sound punchSound = sound("kick");
  float volume = 0.6f;
  float coolOffTime = 0.3f;

private:
  void onTriggerEnter(Collider& other) override;

  Cooldown nextBlow_;
};

/// On the trigger of a stabbing point.
class PiercerScript final : public IWeaponOnHand, public ContactListener {
public:
  Sound hitSound = sound("stab");
  Ref<BloodSplash> bloodSplash;

private:
  void onTriggerEnter(Collider& other) override;

  Cooldown nextStab_;
};

}  // namespace tussle
