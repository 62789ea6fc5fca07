#pragma once

#include <vector>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace tussle {

class Collider;
class IAnimal;
class IAttachedWeapon;
class RigidBody;

/// Triggers that act on whatever lies in them: a beam, a jet's blast, a flame. While enabled it samples in cycles of
/// about 0.1 s: its triggers go off and on again, so that everything in them is reported anew, and it lists the first
/// body of each unit that they touch, every loose body, and each unit. Every physics step a subclass acts on the lists.
///
/// Clearing: the lists are emptied and the triggers are off for a step. Opening: they come on. Sampling: for 0.1 s.
/// Bodies and units destroyed since they were listed are skipped; a corpse's body is still there.
class SamplingVolume : public Component, public ContactListener {
public:
  /// Its triggers, and the part whose host it never lists a body of.
  std::vector<Ref<Collider>> triggers;
  Ref<IAttachedWeapon> weapon;

protected:
  /// Each physics step, for what lies in it.
  virtual void push(RigidBody& /*body*/) {}
  virtual void hurt(IAnimal& /*unit*/) {}
  /// Each physics step before it samples.
  virtual void shape() {}

private:
  enum class State { Clearing, Opening, Sampling };

  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;
  void setTriggers(bool on) const;

  State state_ = State::Clearing;
  float timeInState_ = 0;
  std::vector<Ref<RigidBody>> bodies_;
  std::vector<Ref<IAnimal>> units_;
};

}  // namespace tussle
