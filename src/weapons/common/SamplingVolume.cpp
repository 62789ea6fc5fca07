/*
 * Finds what lies in a set of triggers by cycling them through three states in the physics step.
 * Contacts reported while the triggers are on fill two lists, and each step then hands the live
 * entries to `push` and `hurt`. The lists are emptied only as a new cycle begins, so something
 * that leaves the volume is still acted on until then.
 */
#include "weapons/common/SamplingVolume.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "shell/Util.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/weapons/IAttachedWeapon.h"

namespace tussle {
namespace {

constexpr float kSamplingTime = 0.1f;

template <class T>
bool lists(const std::vector<Ref<T>>& list, const T* item) {
  return std::ranges::any_of(list, [&](const Ref<T>& listed) { return listed.get() == item; });
}

}  // namespace

void SamplingVolume::onEnable() {
  // Disabling leaves the lists as they were, so a new start has to go through Clearing or it would
  // act on old entries.
  state_ = State::Clearing;
}

void SamplingVolume::onDisable() {
  setTriggers(false);
}

void SamplingVolume::setTriggers(bool on) const {
  for (const auto& trigger : triggers) {
    if (trigger) trigger->setEnabled(on);
  }
}

void SamplingVolume::fixedUpdate() {
  shape();
  switch (state_) {
    case State::Clearing:
      bodies_.clear();
      units_.clear();
      setTriggers(false);
      state_ = State::Opening;
      break;
    case State::Opening:
      setTriggers(true);
      timeInState_ = 0;
      state_ = State::Sampling;
      break;
    case State::Sampling:
      timeInState_ += deltaTime();
      if (timeInState_ > kSamplingTime) state_ = State::Clearing;
      break;
  }
  for (const auto& body : bodies_) {
    if (body) push(*body);
  }
  for (const auto& unit : units_) {
    if (unit) hurt(*unit);
  }
}

void SamplingVolume::onTriggerEnter(Collider& other) {
  RigidBody* body = Util::getRigidBody(other.object());
  IAnimal* unit = Util::getAnimalScript(other.object());
  const IAnimal* host = weapon ? weapon->animalScript.get() : nullptr;
  const bool ofHost = host && other.object().isUnder(host->object());
  // The body is tested before its unit is listed below. In the other order the unit would already
  // be found, and its first body never kept.
  if (body && !ofHost && !lists(bodies_, body) && (!unit || !lists(units_, unit))) bodies_.emplace_back(*body);
  if (unit && !lists(units_, unit)) units_.emplace_back(*unit);
}

}  // namespace tussle
