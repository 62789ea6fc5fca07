#pragma once

#include <string_view>

#include "weapons/common/CappedLoop.h"
#include "weapons/common/CarriedFlight.h"
#include "weapons/common/SamplingVolume.h"
#include "weapons/mounted/MountedPart.h"

namespace tussle {

class ParticleSystem;

/// The blast behind a jet's nozzle, along its object's z: bodies in it are pushed along it and enemies burnt.
class JetBlast final : public SamplingVolume {
public:
  /// Newtons at scale 1, which grow by the square of the scale, and damage a second.
  float force = 0;
  float damage = 0;

private:
  void push(RigidBody& body) override;
  void hurt(IAnimal& unit) override;
};

/// A jet on a mount that yaws on the host and a nozzle that pitches on the mount; the nozzle's z is the blast's way,
/// and the jet pushes its host against it. What it does with that push is its `Drive`. A scene hears at most three
/// jets at once.
class JetEngine final : public MountedPart {
public:
  enum class Drive {
    /// It flies its host: it lifts it to a cruising height, flies it where the host would walk, and lands it.
    Flight,
    /// While the host has an enemy, it turns its nozzle away from it and fires bursts that shove the host at it.
    Charge,
    /// It thrusts all battle, along its nozzle's fixed way.
    Thrust,
  };

  /// The template's model has the bones `engine` and, unless it thrusts, `mount`; `exhaust` is where the blast leaves.
  static void build(Object& root, std::string_view model, Drive drive);

  explicit JetEngine(Drive drive) : drive_(drive) {}

  Drive drive() const { return drive_; }
  bool isBlowing() const { return blowing_; }
  const CarriedFlight& flight() const { return flight_; }

private:
  void earlyInit() override;
  void activateExtra() override;
  void process() override;
  void deactivateExtra() override;

  void fly();
  void charge();
  /// Turns the mount and the nozzle a step towards blowing along `way`.
  void swivel(const Vec3& way);
  void brakeDrift(const Vec3& heading) const;
  void thrust() const;
  void setBlowing(bool on);
  /// Degrees between the nozzle's way and `axis`.
  const RigidBody* hostBody() const;
  float nozzleAngleTo(const Vec3& axis) const;

  Drive drive_;
  bool blowing_ = false;
  float yaw_ = 0;
  float pitch_ = 0;
  CarriedFlight flight_;
  Ref<Object> mount_;
  Ref<Object> engine_;
  Ref<JetBlast> blast_;
  Ref<ParticleSystem> stream_;
  CappedLoop sound_{"JetEngine"};
};

/// The three kinds of jet, in four looks.
PrefabTable jetEnginePrefabs();

}  // namespace tussle
