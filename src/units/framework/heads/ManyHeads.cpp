/*
 * Lets one unit carry several heads that can die apart from each other. `addTo` makes a head for
 * each layout: one with a health share of 0 borrows the unit's own health and searcher, and the
 * others get their own. Then the hit zones, hooks, strikers, aim points and joints are shared out
 * by the bone that carries them. The death of an extra head comes in by `headDied` and that of the
 * unit's own head and trunk by `bodyDied`, and each takes apart what was sorted to its side.
 */
#include "units/framework/heads/ManyHeads.h"

#include <algorithm>

#include "content/creatures/CreatureDefinition.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Joint.h"
#include "units/framework/behaviour/RagdollAnimal.h"
#include "units/framework/body/JointStrengthControl.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/props/AnimalPropsOverride.h"
#include "units/framework/props/AnimalStats.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "units/framework/targeting/IAnimalInfo.h"

namespace tussle {

/// The health of one head that is not the unit's own. Its death kills that head, and the unit with its last one.
class HeadHealth final : public IDamageTakerProcessor {
public:
  HeadHealth(ManyHeads& heads, float defaultHealth) : heads_(heads), defaultHealth_(defaultHealth) {}

  float getDefaultInitHealth() const override { return defaultHealth_; }

private:
  /// The editor's multiplier as the unit started with it; a later change reaches only the unit's own health.
  void startExtraProcessing() override {
    const float multiplier = animalScript->getPropsOverride().getHPMultiplier();
    // A default of 100 and a multiplier of 1.5 start the head with 150; a multiplier under the
    // least counts as the least.
    health = actualInitHealth = defaultHealth_ * std::max(AnimalPropsOverride::kLeastHPMultiplier, multiplier);
  }
  void processDeath() override { heads_->headDied(*this); }

  Ref<ManyHeads> heads_;
  float defaultHealth_;
};

namespace {

/// Huge beside any health, and dealt straight in.
constexpr float kDeadlyDamage = 1e8f;
constexpr float kBarRise = 0.7f;
constexpr float kBarWidth = 0.9f;
constexpr std::string_view kHeadAtRest = "HeadIdle";
constexpr float kRestFade = 0.2f;
/// Seconds after a death, when the animator has brought the bones without a body to rest.
constexpr float kAnimatorLasts = 1;

bool isAmong(std::span<const std::string_view> names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

/// The layout whose bodies hold this bone, or null.
const HeadLayout* layoutOf(std::span<const HeadLayout> layouts, std::string_view bone) {
  const auto found =
      std::ranges::find_if(layouts, [&](const HeadLayout& layout) { return isAmong(layout.bodies, bone); });
  return found == layouts.end() ? nullptr : &*found;
}

/// The bone that an aim point is, or that its marker rides.
std::string_view boneOfAimPoint(const CreatureDefinition& creature, const std::string& name) {
  if (const auto part = creature.findPart(name)) return creature.bones[creature.parts[*part].bone].name;
  // This is a view of the caller's string, which must outlive the result; a temporary would leave
  // it dangling.
  return name;
}

void lameAll(JointStrengthControl& strength, std::span<const Ref<ConfigurableJoint>> joints) {
  for (const Ref<ConfigurableJoint>& joint : joints) {
    if (joint) strength.lame(*joint);
  }
}

}  // namespace

ManyHeads& ManyHeads::addTo(RagdollAnimal& unit, const Rig& rig, std::span<const HeadLayout> layouts) {
  auto& heads = unit.object().add<ManyHeads>(unit);
  heads.strength_ = rig.strength();
  const CreatureDefinition& creature = rig.definition();
  for (const HeadLayout& layout : layouts) {
    // The heads stand in the order of the layouts, because `sortParts` finds a head by the index
    // of its layout.
    Head& head = heads.heads_.emplace_back();
    head.isUnits = layout.healthShare == 0;
    head.jaw = rig.get<ClawHook>(layout.jaw);
    head.animator = rig.animator(layout.animator);
    head.body = rig.body(layout.head);
    for (std::string_view body : layout.bodies) {
      // A body that hangs on no joint has nothing to drive or to lame. Each name must be that of a
      // bone with a body.
      if (creature.bones[*creature.findBone(body)].body->jointedTo) head.joints.emplace_back(rig.joint(body));
    }
    if (head.isUnits) {
      head.health = unit.damageProcessorScript;
      head.searcher = unit.enemySearcher;
    } else {
      heads.addOwnLife(head, layout, rig);
    }
  }
  // This has to follow the loop, as hit zones are pointed at the health that their head was given
  // there.
  heads.sortParts(rig, layouts);
  return heads;
}

void ManyHeads::addOwnLife(Head& head, const HeadLayout& layout, const Rig& rig) {
  RagdollAnimal& unit = *unit_;
  const IDamageTakerProcessor& own = *unit.damageProcessorScript;
  // A unit with a default of 200 and a share of 0.5 give this head a default of 100.
  auto& health =
      unit.object().addChild("HeadHealth").add<HeadHealth>(*this, own.getDefaultInitHealth() * layout.healthShare);
  // `startExtraProcessing` reads the multiplier through this, so it must be set before that runs.
  health.animalScript = unit;
  health.bloodType = own.bloodType;
  head.health = health;

  Object& body = rig.object(layout.head);
  auto& searcher = body.addChild("EnemySearcher").add<EnemySearcher>();
  searcher.animalScript = unit;
  searcher.maxAttackHeightAdj = unit.enemySearcher->maxAttackHeightAdj;
  head.searcher = searcher;
  health.alertedSearcher = searcher;

  head.bar = AnimalStats::addTo(unit, body, kBarRise, kBarWidth);
  head.bar->showHealthOf(health);
}

/// Each hit zone, hook, striker and aim point belongs to the head whose bodies carry it, or else to the body. A head's
/// hit zones feed its own health.
void ManyHeads::sortParts(const Rig& rig, std::span<const HeadLayout> layouts) {
  const CreatureDefinition& creature = rig.definition();
  const auto headOf = [&](std::string_view bone) -> Head* {
    const HeadLayout* layout = layoutOf(layouts, bone);
    // The distance from the first layout is the layout's index, and so that of its head.
    return layout ? &heads_[layout - layouts.data()] : nullptr;
  };
  for (int i = 0; i < std::ssize(creature.parts); ++i) {
    const PartDefinition& part = creature.parts[i];
    using enum PartDefinition::Kind;
    if (part.kind != HitZone && part.kind != Hook && part.kind != Striker) continue;
    Object& object = rig.part(i);
    Head* head = headOf(creature.bones[part.bone].name);
    (head ? head->parts : bodyParts_).emplace_back(object);
    // The trunk's hit zones keep the processor they already have.
    if (head && part.kind == HitZone) object.get<DamageTaker>().damageProcessor = head->health;
  }
  for (const std::string& name : creature.aimPoints) {
    Head* head = headOf(boneOfAimPoint(creature, name));
    (head ? head->aimPoints : bodyAimPoints_).emplace_back(rig.object(name));
  }
  for (Animator* animator : rig.animators()) {
    const bool isHeads = std::ranges::any_of(heads_, [&](const Head& head) { return head.animator.get() == animator; });
    if (!isHeads) bodyAnimators_.emplace_back(animator);
  }
  for (int i = 0; i < std::ssize(creature.bones); ++i) {
    const auto& body = creature.bones[i].body;
    if (body && body->jointedTo && !headOf(creature.bones[i].name))
      bodyJoints_.emplace_back(rig.joint(creature.bones[i].name));
  }
}

bool ManyHeads::isAnyAlive() const {
  // The unit's own head is judged by its health directly, the others by the flag that `headDied`
  // clears.
  return std::ranges::any_of(heads_,
                             [](const Head& head) { return head.isUnits ? head.health->isAlive() : head.isAlive; });
}

void ManyHeads::killAll() {
  for (const Head& head : heads_) {
    if (head.health) head.health->processDamageExtra(kDeadlyDamage);
  }
}

// Each extra head takes the full damage, not a part of it; the unit's own health takes nothing
// here.
void ManyHeads::spreadAreaDamage(float damage, const Ref<IAnimal>& attacker) {
  for (const Head& head : heads_) {
    if (!head.isUnits && head.health) head.health->processDamage(damage, randomHitterCode(), attacker);
  }
}

// The loss is a share of the default health, without the editor's multiplier: a head with a
// default of 100 loses 25 to a share of 0.25, even if a multiplier of 2 started it with 200.
void ManyHeads::takeFall(float shareOfHealth) {
  for (const Head& head : heads_) {
    if (!head.isUnits && head.health)
      head.health->processDamageExtra(shareOfHealth * head.health->getDefaultInitHealth());
  }
  IDamageTakerProcessor& own = *unit_->damageProcessorScript;
  own.processDamageExtra(shareOfHealth * own.getDefaultInitHealth());
}

// Heads with a health of their own are passed over, and keep their parts, joints and animators.
void ManyHeads::bodyDied() {
  for (Head& head : heads_) {
    if (!head.isUnits) continue;
    head.isAlive = false;
    bury(head);
  }
  for (const Ref<Object>& part : bodyParts_) destroy(part);
  forget(bodyAimPoints_);
  lameAll(*strength_, bodyJoints_);
  for (const Ref<Animator>& animator : bodyAnimators_) retire(animator);
}

void ManyHeads::apply(const Head& head, const DriveProfile& profile) const {
  // A dead head's joints have been lamed, and a new profile would stiffen them again.
  if (head.isAlive) strength_->apply(profile, head.joints);
}

void ManyHeads::restore(const Head& head) const {
  if (head.isAlive) strength_->restore(head.joints);
}

void ManyHeads::headDied(const IDamageTakerProcessor& health) {
  const auto head = std::ranges::find_if(heads_, [&](const Head& each) { return each.health.get() == &health; });
  // From here on `isAnyAlive` no longer counts this head, which should hold before the unit is
  // asked below whether it still lives.
  head->isAlive = false;
  bury(*head);
  // Only a head with its own life may come this way: the unit's own head holds the unit's
  // searcher, and has no bar.
  destroy(head->searcher->object());
  destroy(head->bar->object());
  if (!unit_->isAlive()) unit_->damageProcessorScript->dieWithUnit();
}

void ManyHeads::bury(Head& head) {
  for (const Ref<Object>& part : head.parts) destroy(part);
  forget(head.aimPoints);
  lameAll(*strength_, head.joints);
  retire(head.animator);
}

void ManyHeads::forget(std::span<const Ref<Object>> aimPoints) const {
  if (!unit_->animalInfo) return;
  std::erase_if(unit_->animalInfo->damagePositions,
                [&](const Ref<Object>& point) { return std::ranges::find(aimPoints, point) != aimPoints.end(); });
}

void ManyHeads::retire(const Ref<Animator>& animator) {
  if (!animator) return;
  if (animator->hasState(kHeadAtRest)) animator->crossFade(kHeadAtRest, kRestFade);
  // The delay is longer than the fade of 0.2 s, so the fade can end first. The animator is
  // captured by value, as the caller's reference may be gone by then.
  after(seconds(kAnimatorLasts), [animator] { destroy(animator); });
}

}  // namespace tussle
