#pragma once

#include <string_view>
#include <vector>

#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/damage/Vitals.h"

namespace tussle {

class Animator;
class DetachableWeapon;
class RagdollAnimal;
class RigidBody;

/// The health and the death of a `RagdollAnimal`: it drops what it holds, goes limp, becomes light and bleeds.
class RagdollDamageProcessor : public IDamageTakerProcessor {
public:
  explicit RagdollDamageProcessor(RagdollAnimal& animal);

  /// May be empty.
  Ref<Component> jointAngleCopy;
  std::vector<Ref<Animator>> animators;
  /// The template's hit zones, damaging parts and hooks join these when it wakes.
  std::vector<Ref<Object>> destroyedAtDeath;
  /// Set 1 s after death, so that a corpse is pushed aside. Bodies that are not among them keep their mass.
  std::vector<std::pair<Ref<RigidBody>, float>> corpseMasses;

  float getDefaultInitHealth() const override { return vitals_.health; }

protected:
  void awake() override;
  void processDamageExtraExtra(float damage) override;
  void processDeathExtra() override;
  /// Light bodies, so that the living push a corpse aside, and the inertia with which it comes to rest.
  virtual void changeMass();

private:
  /// Those of the template, without those of a mount that it carries.
  template <class T>
  std::vector<T*> findOwn() const;

  Ref<RagdollAnimal> animal_;
  const Vitals& vitals_;
  std::vector<Ref<DetachableWeapon>> drops_;
  std::vector<Ref<RigidBody>> bodies_;
  std::vector<Ref<RigidBody>> spine_;
};

}  // namespace tussle
