#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "support/TestSupport.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/core/IBattlefield.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/kit/Deployment.h"

namespace tussle {

/// The least unit with a free body: one weightless ball with a hit zone, and 1000 health. It counts what it is asked.
class Puppet final : public IAnimal {
public:
  static constexpr float kHealth = 1000;
  static constexpr float kOffGround = 3;

  Ref<RigidBody> body;
  Ref<DamageTaker> zone;
  int activitySteps = 0;
  int landings = 0;

  float health() const { return damageProcessorScript->health; }
  /// A ball-shaped trigger on a new child of the body.
  Object& addTrigger(float radius) const;

  Vec3 forwardDirection() const override { return kForward; }
  Object& getHeightReference() const override { return body->object(); }
  float forcedMoveFinalDestinationSeparation() const override { return 1; }

private:
  float heightConsideredOffGround() const override { return kOffGround; }
  void processIdling() override { ++activitySteps; }
  void hitTheGroundExtraProcessing() override { ++landings; }
};

/// A scene with ground at height 0 and a template table of `parts`.
class PuppetStage : public testing::Test {
protected:
  explicit PuppetStage(PrefabTable parts = {});

  /// Its body is 1 m above `place`. It starts with the next frame.
  Ref<Puppet> place(const Vec3& place, const UnitSettings& settings = {}, float mass = 100);

  Scene scene;

private:
  Ref<PrefabsManager> prefabs_;
  Ref<IBattlefield> battlefield_;
};

}  // namespace tussle
