/*
 * Builds a breath out of three sphere triggers placed along the blast, and runs it from timers.
 * blow empties the lists, starts the look and sets the timers that switch the stages on and off.
 * Whatever an enabled stage touches goes through its Stage to catchThing, which burns a living
 * unit of another team and files the unit, weapon or block in a list. While pushing_ is set,
 * pushAll pushes what the lists hold, from fixedUpdate or from update as the kind asks. The lists
 * are emptied at the next blow, so a thing that has left the cloud is still pushed until the push
 * time ends.
 */
#include "weapons/common/Breath.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticlePresets.h"
#include "shell/Util.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/targeting/IAnimalInfo.h"
#include "units/framework/weapons/IWeapon.h"
#include "weapons/common/PieceRefs.h"

namespace tussle {
namespace {

/// Faster than this, in m/s, a unit is not pushed further.
constexpr float kFastestPushed = 15;
/// Units are pushed this far above their main body, which lifts them.
constexpr float kPushLift = 1;
/// A victim's smoke grows with its mass, and lasts this many seconds.
constexpr float kSmokeMassScale = 100;
constexpr float kSmokeBaseScale = 2;
constexpr float kSmokeLife = 4;
constexpr Color kSmoke = Color::hex(0x3a3632);

template <class T>
bool isListed(const std::vector<Ref<T>>& list, const T* thing) {
  // Compares identity, not value: two units of the same kind are two entries.
  return std::ranges::any_of(list, [&](const Ref<T>& listed) { return listed.get() == thing; });
}

}  // namespace

class Breath::Stage final : public Component, public ContactListener {
public:
  explicit Stage(Breath& breath) : breath_(breath) {}

private:
  void onTriggerEnter(Collider& other) override {
    // The stage is a component of a child object, so it checks that its breath is still there
    // before handing anything on.
    if (breath_) breath_->catchThing(other);
  }

  Ref<Breath> breath_;
};

Breath& Breath::addTo(Object& mouth, const BreathKind& kind, ParticleEffect look, Sound blowSound) {
  auto& breath = mouth.add<Breath>(kind, blowSound);
  breath.look_ = mouth.add<ParticleSystem>(std::move(look), ParticleSystem::Start::WhenPlayed);
  for (int i = 0; i < std::ssize(kind.stageRadius); ++i) {
    // Sets each sphere's centre so that its far edge ends at an equal share of the reach. For the
    // flame, with a reach of 6 and radii of 0.8, 1.2 and 1.6, the centres lie at 1.2, 2.8 and 4.4
    // m and the edges at 2, 4 and 6 m.
    const float along = kind.reach * static_cast<float>(i + 1) / std::ssize(kind.stageRadius) - kind.stageRadius[i];
    Object& stage = mouth.addChild("BreathStage" + std::to_string(i + 1), {kForward * along});
    stage.setLayer(Layer::Area);
    auto& trigger = stage.add<SphereCollider>(kind.stageRadius[i]);
    trigger.setTrigger(true);
    // Off until a blast's timer switches it on, so an idle breath catches nothing.
    trigger.setEnabled(false);
    stage.add<Stage>(breath);
    breath.stages_[i] = trigger;
  }
  return breath;
}

Breath& Breath::addFlame(Object& mouth) {
  return addTo(mouth, kFlameBreath, particles::flameJet(kFlameBreath.reach), sound("flame_burst"));
}

Breath& Breath::addFumes(Object& mouth, const Color& color) {
  return addTo(mouth, kFumesBreath, particles::fumes(color, kFumesBreath.reach), sound("fumes_blow"));
}

// Changes this breath's own copy of the kind, and counts from the next blow, since timers already
// set keep their times. The time must exceed the last stageOn, 0.36 s for the flame: a stage
// switched off before it is switched on would stay on.
void Breath::setBlowTime(float blowTime) {
  kind_.stageOff.fill(blowTime);
  kind_.pushTime = blowTime;
}

void Breath::blow() {
  Util::playOneOf(blowSound_, position(), kind_.volume, kind_.spatialBlend);
  animals_.clear();
  weapons_.clear();
  buildingBlocks_.clear();
  // The team is copied here because the owner may be gone by the time a later stage catches
  // something. Without an owner the team of the blast before is kept, or 0 at first.
  if (ownerAnimal) team_ = ownerAnimal->getTeam();
  look_->play();
  pushing_ = true;
  after(seconds(kind_.pushTime), [this] {
    pushing_ = false;
    look_->stop();
  });
  for (int i = 0; i < std::ssize(stages_); ++i) {
    after(seconds(kind_.stageOn[i]), [stage = stages_[i]] { stage->setEnabled(true); });
    after(seconds(kind_.stageOff[i]), [stage = stages_[i]] { stage->setEnabled(false); });
  }
}

void Breath::catchThing(const Collider& other) {
  const Object& touched = other.object();
  if (auto* unit = touched.find<IAnimalRigidBodyControl>()) {
    // A unit can touch a stage with several colliders and then reach the next stage; leaving here
    // is what limits it to one burn a blast.
    if (isListed(animals_, unit)) return;
    // A corpse keeps its registry but has lost its mind: it is pushed, not hurt.
    if (IAnimal* victim = unit->animalScript.get(); victim && victim->isAlive() && victim->getTeam() != team_) {
      burn(*victim);
    }
    // Listed whether or not it was burned, so teammates and corpses are pushed as well.
    animals_.emplace_back(unit);
  } else if (auto* weapon = touched.find<IWeapon>()) {
    if (!isListed(weapons_, weapon)) weapons_.emplace_back(weapon);
  } else if (const auto* piece = touched.find<BuildingBlockRef>(); piece && piece->buildingBlock) {
    RigidBody* block = piece->buildingBlock->find<RigidBody>();  // A static block has none.
    if (block && !isListed(buildingBlocks_, block)) buildingBlocks_.emplace_back(block);
  }
}

/// The owner is the attacker while it lives; a breath that has outlived it hurts in no one's name.
void Breath::burn(IAnimal& victim) {
  const Ref<IAnimal> attacker = ownerAnimal && ownerAnimal->isAlive() ? ownerAnimal : Ref<IAnimal>{};
  victim.damageProcessorScript->processDamage(damage, randomHitterCode(), attacker);
  victim.processExplosionOrVenomDamageExtra(damage, attacker);
  const float mass = victim.getAnimalMass();
  // With smokesBelow at 0 no mass is small enough, so such a kind leaves no smoke.
  if (mass >= kind_.smokesBelow || !victim.animalInfo) return;
  Object& info = victim.animalInfo->object();
  Object& smoke = info.addChild("Smoke");
  // A victim of 200 kg gets a scale of 200 / 100 + 2 = 4.
  smoke.setLocalScale(mass / kSmokeMassScale + kSmokeBaseScale);
  smoke.add<ParticleSystem>(particles::smoke(kSmoke));
  destroyAfter(smoke, kSmokeLife);
}

void Breath::fixedUpdate() {
  if (pushing_ && !kind_.pushesEachFrame) pushAll();
}

void Breath::update() {
  if (pushing_ && kind_.pushesEachFrame) pushAll();
}

void Breath::pushAll() {
  for (const auto& unit : animals_) {
    // A unit may have been removed since it was caught; its entry stays in the list and is passed
    // over.
    if (!unit || !unit->rigidBodyForExplosionForce) continue;
    RigidBody& body = *unit->rigidBodyForExplosionForce;
    if (length(body.velocity()) >= kFastestPushed) continue;
    const float mass = weighedMass(*unit);
    // Without a former mass above zero the present one stands in, which keeps the division below
    // meaningful.
    const float former = unit->getPreviousTotalMass() > 0 ? unit->getPreviousTotalMass() : mass;
    // The cap on the force is reckoned from the former mass, then applied to the present one. With
    // a maxForce of 1000, a ratio of 20 and a former mass of 100, the factor is min(20, 10) = 10:
    // a unit that still weighs 100 gets 1000 N, and one that is down to 50 gets 500 N and so the
    // same acceleration.
    const float magnitude = mass * std::min(push.maxForceToMassRatio, push.maxForce / former);
    body.addForceAtPosition(directionTo(body.position()) * magnitude, body.position() + kUp * kPushLift);
  }
  for (const auto& weapon : weapons_) pushThing(weapon ? weapon->getRigidBody() : nullptr);
  for (const auto& block : buildingBlocks_) pushThing(block.get());
}

void Breath::pushThing(RigidBody* body) const {
  if (!body) return;
  // Pushed through its centre of mass, a weapon or block gets no spin from the blast, unlike a
  // unit, which is pushed above its body's position.
  const Vec3 centre = body->worldCenterOfMass();
  body->addForceAtPosition(directionTo(centre) * push.getRecoilForce(body->mass()), centre);
}

Vec3 Breath::directionTo(const Vec3& point) const {
  // The sum is not normalized, so its length also scales the force: with the flame's spread of
  // 1/3, a thing straight ahead gets 1.33 times the magnitude, and one level with the mouth at its
  // side about 1.05 times.
  return object().forward() + normalized(point - position()) * kind_.spread;
}

}  // namespace tussle
