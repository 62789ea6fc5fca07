/*
 * Locks a victim's body to a holder's, and sets what bodies weigh while loads hang on them. A
 * loaded body's script remembers its own mass and keeps lists of its loads; when a list changes,
 * `setMass` works the result out anew. If that raises the body, `braceParent` hands the mass to
 * its parent, whose own `setMass` may carry it further up the chain. Partners are compared by
 * their own masses, never by raised ones, so two of them cannot drive each other up.
 */
#include "units/framework/holds/Grip.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/damage/IDamageTakerProcessor.h"

namespace tussle {

RigidBody* findHeldBody(const Object& touched) {
  constexpr int kAncestors = 4;
  const Object* object = &touched;
  for (int level = 0; object && level <= kAncestors; ++level, object = object->parent()) {
    if (RigidBody* body = object->find<RigidBody>()) return body;
  }
  return nullptr;
}

bool isHeld(const RigidBody& body) {
  return body.object().findAll<ConfigurableJoint>().size() >= 2;
}

bool Grip::take(Collider& touched, DamageTaker& touchedZone, RigidBody& holder, float breakForce) {
  RigidBody* touchedBody = findHeldBody(touched.object());
  // The holder's own body is refused too, before any field is written.
  if (!touchedBody || touchedBody == &holder) return false;
  collider = touched;
  zone = touchedZone;
  victim = touchedZone.getAnimalScript();
  body = touchedBody;
  // Another holder may already have raised this body, so its own mass is noted, not the present
  // one.
  bodyMass = RigidBodyBittenScript::ownMassOf(*touchedBody);
  victimMass = victim->getAnimalMass();
  victimFullHealth = touchedZone.damageProcessor->actualInitHealth;

  isFixed = touchedBody->isKinematic();
  // No joint is made here and `joint` keeps its value, so an earlier hold must have been let go
  // before.
  if (isFixed) return true;
  auto& lock = touchedBody->object().add<ConfigurableJoint>(&holder);
  lock.setMotion(JointMotion::Locked);
  lock.setBreakForce(breakForce);
  joint = lock;
  return true;
}

void Grip::halveMassGap(RigidBody& holder) {
  if (!isFixed) loan_.lend(holder, *body, RigidBodyBittenScript::kWorstRatio);
}

void Grip::letGo() {
  loan_.payBack();
  destroy(joint);
  joint = nullptr;
}

bool Grip::isVictimAlive() const {
  return zone && zone->isAnimalAlive();
}

void MassLoan::lend(RigidBody& first, RigidBody& second, float worstRatio) {
  // One loan covers one pair, so the former pair is parted before its references are overwritten.
  payBack();
  bodies_ = {first, second};
  RigidBodyBittenScript::of(first).pair(RigidBodyBittenScript::of(second), worstRatio);
}

void MassLoan::steadyFirstAbout(float reach) {
  auto* first = bodies_[0].get();
  auto* second = bodies_[1].get();
  if (first && second) RigidBodyBittenScript::of(*first).setReach(RigidBodyBittenScript::of(*second), reach);
}

void MassLoan::payBack() {
  auto* first = bodies_[0].get();
  auto* second = bodies_[1].get();
  // If either body is gone there is nothing to part here: a script that is destroyed takes itself
  // off its partners' lists.
  if (first && second) RigidBodyBittenScript::of(*first).part(RigidBodyBittenScript::of(*second));
  bodies_ = {};
}

RigidBodyBittenScript& RigidBodyBittenScript::of(RigidBody& body) {
  auto* script = body.object().find<RigidBodyBittenScript>();
  return script ? *script : body.object().add<RigidBodyBittenScript>();
}

float RigidBodyBittenScript::ownMassOf(const RigidBody& body) {
  const auto* script = body.object().find<RigidBodyBittenScript>();
  return script ? script->ownMass() : body.mass();
}

void RigidBodyBittenScript::setOwnMass(RigidBody& body, float mass) {
  auto* script = body.object().find<RigidBodyBittenScript>();
  if (!script || !script->carriesMore()) return body.setMass(mass);
  script->initMass_ = mass;
  script->setMass();
  // Each partner's least mass is half of this body's own, so a new own mass changes theirs as
  // well.
  for (const Partner& partner : script->partners_) {
    if (partner.script) partner.script->setMass();
  }
}

float RigidBodyBittenScript::ownMass() const {
  const auto* body = object().find<RigidBody>();
  return carriesMore() || !body ? initMass_ : body->mass();
}

float RigidBodyBittenScript::steadyingRatio() const {
  float ratio = kWorstRatio;
  for (const Partner& partner : partners_) ratio = std::min(ratio, partner.worstRatio);
  for (const Brace& brace : braces_) ratio = std::min(ratio, brace.worstRatio);
  return ratio;
}

void RigidBodyBittenScript::pair(RigidBodyBittenScript& other, float worstRatio) {
  // Both own masses are noted before either list grows, since from then on `ownMass` answers with
  // `initMass_`. For bodies of 1 kg and 10 kg, the light one then weighs 5 kg and the heavy one
  // stays at 10 kg.
  for (RigidBodyBittenScript* script : {this, &other}) {
    if (!script->carriesMore()) script->initMass_ = script->object().get<RigidBody>().mass();
  }
  partners_.push_back({other, worstRatio});
  other.partners_.push_back({*this, worstRatio});
  setMass();
  other.setMass();
}

void RigidBodyBittenScript::setReach(const RigidBodyBittenScript& other, float reach) {
  const auto entry = std::ranges::find(partners_, Ref(other), &Partner::script);
  if (entry == partners_.end()) return;
  entry->reach = reach;
  setMass();
}

void RigidBodyBittenScript::part(RigidBodyBittenScript& other) {
  const auto entry = std::ranges::find(partners_, Ref(other), &Partner::script);
  const auto back = std::ranges::find(other.partners_, Ref(*this), &Partner::script);
  if (entry == partners_.end() || back == other.partners_.end()) return;
  // One entry goes on each side, so a pair that was made twice stays joined until it is parted
  // twice.
  partners_.erase(entry);
  other.partners_.erase(back);
  setMass();
  other.setMass();
}

void RigidBodyBittenScript::onDestroy() {
  release();
  for (const Partner& partner : std::exchange(partners_, {})) {
    if (!partner.script) continue;
    // The entry goes before the masses are worked out, so that a partner with no other load
    // returns to its own mass.
    std::erase_if(partner.script->partners_, [&](const Partner& back) { return back.script == Ref(*this); });
    partner.script->setMass();
  }
}

void RigidBodyBittenScript::addMass(float mass) {
  // Once something is carried, the body's mass may already be raised, and reading it again would
  // make the raised mass its own.
  if (!carriesMore()) initMass_ = object().get<RigidBody>().mass();
  masses_.push_back(mass);
  setMass();
}

void RigidBodyBittenScript::removeMass(float mass) {
  // Equal loads are separate entries, and one call removes one of them.
  const auto entry = std::ranges::find(masses_, mass);
  if (entry == masses_.end()) return;
  masses_.erase(entry);
  setMass();
}

void RigidBodyBittenScript::brace(RigidBodyBittenScript& child, float mass, float worstRatio) {
  const auto entry = std::ranges::find(braces_, Ref(child), &Brace::child);
  // An unchanged request stops here, which keeps repeated calls from walking the whole chain
  // again.
  if (entry != braces_.end() && entry->mass == mass && entry->worstRatio == worstRatio) return;
  if (!carriesMore()) initMass_ = object().get<RigidBody>().mass();
  if (entry == braces_.end()) {
    braces_.push_back({child, mass, worstRatio});
  } else {
    entry->mass = mass;
    entry->worstRatio = worstRatio;
  }
  setMass();
}

void RigidBodyBittenScript::unbrace(RigidBodyBittenScript& child) {
  if (std::erase_if(braces_, [&](const Brace& brace) { return brace.child == Ref(child); }) > 0) setMass();
}

/// The parent is the body of the first joint, which a skeleton adds before any lock.
void RigidBodyBittenScript::braceParent(float mass) {
  const auto* joint = object().find<Joint>();
  RigidBody* parent = joint ? joint->connectedBody() : nullptr;
  // A kinematic parent is not moved by what hangs from it, so it is treated as no parent.
  if (parent && parent->isKinematic()) parent = nullptr;
  if (braced_.get() != parent) release();
  // The parent's own mass is compared, since a steadied parent would pass the test by its raised
  // mass and be released again. With a ratio of 4, a 12 kg body on a 2 kg parent exceeds 8 kg and
  // raises it to 12 kg; a grandparent of 5 kg bears up to 20 kg, so the chain ends there.
  if (!parent || mass <= ownMassOf(*parent) * std::min(worstRatio_, steadyingRatio())) return release();
  braced_ = *parent;
  of(*parent).brace(*this, mass, steadyingRatio());
}

void RigidBodyBittenScript::release() {
  const RigidBody* braced = std::exchange(braced_, nullptr).get();
  auto* script = braced ? braced->object().find<RigidBodyBittenScript>() : nullptr;
  if (script) script->unbrace(*this);
}

float RigidBodyBittenScript::gyrationRadius() const {
  // Its mass m at that radius r leaves a body m / (1 + reach² / r²) at the joint.
  float radius = 0;
  for (const Partner& partner : partners_) {
    // This radius makes reach² / r² equal to the ratio less 1, which leaves m / ratio at the
    // joint. A ratio of 4 and a reach of 0.3 m give about 0.17 m. The ratio must be above 1, and a
    // reach of 0 asks for nothing.
    if (partner.script) radius = std::max(radius, partner.reach / std::sqrt(partner.worstRatio - 1));
  }
  return radius;
}

void RigidBodyBittenScript::setMass() {
  RigidBody* body = object().find<RigidBody>();
  if (!body) return;
  body->setLeastGyrationRadius(gyrationRadius());
  if (!carriesMore()) {
    body->setMass(initMass_);
    body->setWeightlessMass(0);
    return release();
  }
  // The largest load counts, not the sum. An own mass of 2 kg with loads of 9 and 5 kg gives 9 kg,
  // and a partner of 30 kg lifts that to 15 kg. If a child then asks for 20 kg, the body's mass is
  // 20 kg, of which 5 kg is weightless.
  float weighed = std::max(initMass_, masses_.empty() ? 0 : std::ranges::max(masses_));
  for (const Partner& partner : partners_) {
    if (partner.script) weighed = std::max(weighed, partner.script->ownMass() / 2);
  }
  const float braced = braces_.empty() ? 0 : std::ranges::max(braces_, {}, &Brace::mass).mass;
  const float mass = std::max(weighed, braced);
  body->setMass(mass);
  body->setWeightlessMass(mass - weighed);
  // A body that is no heavier than by itself asks nothing of its parent, and any earlier request
  // is withdrawn.
  if (mass > initMass_)
    braceParent(mass);
  else
    release();
}

}  // namespace tussle
