#pragma once

#include <optional>
#include <string_view>

#include "units/framework/damage/DamageOverride.h"
#include "units/framework/weapons/DetachableWeapon.h"
#include "weapons/guns/Shot.h"

// Guns that a soldier holds. A gun's object has its grip at the origin and its barrel along -y, as in a hanging hand.
namespace tussle {

class Grenade;
class GunFlash;
class Tracer;

/// Who holds a gun.
struct GunHolder {
  Ref<IAnimal> animal;
  /// Takes the recoil, and counts as the hitter of every shot.
  Ref<RigidBody> rightArm;
  /// Its z is the direction of fire, and ranges are measured from it.
  Ref<Object> palmRAngleTarget;
};

/// What the two guns share: the report, the spread, the recoil and the push on what is hit.
class HandGun : public AnimDamageOverride {
public:
  struct Kind {
    std::string_view model;
    std::string_view gunShotSound;
    float volume = 1;
    /// Newtons on the arm.
    float recoil = 0;
    /// Metres either way along each axis, at a range of 30 m.
    Vec3 spread{0};
    Shot shot;
  };

  Shot shot;

  void applyDamageMultiplier(float multiplier) override { shot.hitDamage *= multiplier; }

protected:
  /// The kind must outlive it.
  HandGun(const Kind& kind, GunHolder gunHolder) : shot(kind.shot), holder(std::move(gunHolder)), kind_(kind) {}

  /// Gives the gun's object its model and its muzzle.
  void dress(Object& gun);
  Object& muzzle() const;
  float rangeTo(const Vec3& point) const;
  Vec3 withSpread(const Vec3& target) const;
  /// Flash, report and recoil.
  void discharge();
  static std::optional<RayHit> cast(const Vec3& from, const Vec3& towards);
  void land(const RayHit& hit);
  /// Every physics step.
  void applyRecoils() const;

  GunHolder holder;

private:
  const Kind& kind_;
  Ref<GunFlash> gunFlash_;
  Shooter shooter_;
  Vec3 recoilDirection_{0};
  Shove handRecoil_;
  Shove targetRecoil_;
};

/// One heavy shot, which lands when its pellet has had the time to get there: a target can step out of it. A shot
/// still on its way when the gun drops lands nowhere.
class Shotgun final : public DetachableWeapon, public HandGun {
public:
  explicit Shotgun(GunHolder gunHolder);
  static Shotgun& addTo(Object& gun, const GunHolder& gunHolder);

  void shoot(const Vec3& target);

private:
  void fixedUpdate() override { applyRecoils(); }
  void detachExtra() override;
  void resolveShot();
  void putPelletAway();

  Ref<Object> bullet_;
  Vec3 shotPoint_{0};
  Vec3 shotTarget_{0};
};

/// Bullets that land at once, and one gas grenade for the first enemy that comes close.
class MachineGun final : public DetachableWeapon, public HandGun {
public:
  explicit MachineGun(GunHolder gunHolder);
  static MachineGun& addTo(Object& gun, const GunHolder& gunHolder);

  Ref<Grenade> grenade;

  void shoot(Object& target);
  /// For a player who aims it: no spread, and a grenade that goes straight ahead.
  void shootBulletFPS(const Vec3& target);
  void shootGrenadeFPS();
  bool wasGrenadeShot() const { return grenadeShot_; }

private:
  void fixedUpdate() override { applyRecoils(); }
  void detachExtra() override;
  void shootGrenade(const Vec3& direction, Object* target);

  Ref<Tracer> bullet_;
  bool grenadeShot_ = false;
  Cooldown delayAfterGrenadeLaunch_;
};

}  // namespace tussle
