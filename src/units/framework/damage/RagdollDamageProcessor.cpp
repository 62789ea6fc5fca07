/*
 * Readies a ragdoll unit's death while it lives and carries it out once its health is gone.
 * `awake` gathers the unit's own weapons, bodies and harmful parts, so that `processDeathExtra`
 * only walks finished lists: weapons drop, parts vanish, limbs break. `changeMass` follows after a
 * delay, and the blood pool last.
 */
#include "units/framework/damage/RagdollDamageProcessor.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "units/framework/behaviour/RagdollAnimal.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/holds/JawLock.h"
#include "units/framework/venom/VenomInjector.h"
#include "units/framework/weapons/DetachableWeapon.h"

namespace tussle {
namespace {

// Seconds after death.
constexpr float kSettleDelay = 1;
constexpr float kBloodPoolDelay = 3;

constexpr std::string_view kDeadState = "Dead";
constexpr float kDeadFade = 0.4f;

}  // namespace

// `vitals_` is a reference into the unit's traits, so these must outlive the processor.
RagdollDamageProcessor::RagdollDamageProcessor(RagdollAnimal& animal)
    : animal_(animal), vitals_(animal.traits().vitals), spine_{animal.mainRigidBody, animal.chestRigidBody} {
  bloodType = vitals_.blood;
}

// A part counts as own when the unit looked up from its object is this one; a rider's or mount's
// parts resolve to another unit and are erased.
template <class T>
std::vector<T*> RagdollDamageProcessor::findOwn() const {
  std::vector<T*> own = animal_->object().findAllInChildren<T>();
  std::erase_if(own, [&](const T* part) { return Util::getAnimalScript(part->object()) != animal_.get(); });
  return own;
}

void RagdollDamageProcessor::awake() {
  IDamageTakerProcessor::awake();
  const auto doom = [&](const auto& parts) {
    for (const Component* part : parts) destroyedAtDeath.emplace_back(part->object());
  };
  doom(findOwn<DamageTaker>());
  doom(findOwn<ClawHook>());
  doom(findOwn<LockingBite>());
  doom(findOwn<VenomInjector>());
  for (const DamageInflicter* part : findOwn<DamageInflicter>()) {
    // One that is more than a bare trigger, such as a club, stays and does no harm.
    if (part->object().findAll<Component>().size() <= 2 && part->object().children().empty()) {
      // The whole object goes, not just the component, which is why the test above wants few
      // components and no children.
      destroyedAtDeath.emplace_back(part->object());
    }
  }
  for (DetachableWeapon* piece : findOwn<DetachableWeapon>()) drops_.emplace_back(piece);
  for (RigidBody* body : findOwn<RigidBody>()) bodies_.emplace_back(body);
}

void RagdollDamageProcessor::processDamageExtraExtra(float damage) {
  animal_->onHurt(damage);
}

// The joint copier goes before the limbs break, so that no clip drives a joint of the corpse.
void RagdollDamageProcessor::processDeathExtra() {
  animal_->decreaseAliveCount();
  animal_->onDeath();
  for (const auto& piece : drops_) {
    if (piece) piece->detach();
  }
  destroy(jointAngleCopy);
  for (const auto& part : destroyedAtDeath) destroy(part);
  animal_->getJointStrengthControl().breakAllLimbs();
  // Without the copier no clip reaches the joints, so the animators only see out the bones that have no body.
  for (const auto& animator : animators) {
    if (animator && animator->hasState(kDeadState)) animator->crossFade(kDeadState, kDeadFade);
  }
  // The fade of 0.4 s is over when the animators go at 1 s.
  after(seconds(kSettleDelay), [this] {
    changeMass();
    for (const auto& animator : animators) destroy(animator);
  });
  startRoutine(showBloodPool(kBloodPoolDelay));
}

void RagdollDamageProcessor::changeMass() {
  for (const auto& body : spine_) {
    if (body && vitals_.deathDrag > 0) body->setAngularDrag(vitals_.deathDrag);
  }
  // A body may be gone by now and is skipped. Each one left gets the corpse inertia, even without
  // a mass of its own in `corpseMasses`.
  for (const auto& body : bodies_) {
    if (!body) continue;
    const auto mass = std::ranges::find_if(corpseMasses, [&](const auto& corpse) { return corpse.first == body; });
    if (mass != corpseMasses.end()) RigidBodyBittenScript::setOwnMass(*body, mass->second);
    body->useCorpseInertia();
  }
  // Last, so that the total counts the masses just set.
  animal_->rigidBodyControlScript->computeTotalMass();
}

}  // namespace tussle
