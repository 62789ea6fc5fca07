/*
 * Runs the poisoning of one victim from a component on a child object of its root. Doses add to a
 * rate, each tick adds the rate times the potency to a level, and the level limits health, colours
 * the skin and finally kills. The rate shrinks with each tick, so a small dose wears off before it
 * is deadly.
 */
#include "units/framework/venom/VenomInflicter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/IDamageTakerProcessor.h"

namespace tussle {
namespace {

constexpr float kTick = 0.25f;
constexpr float kDeadlyLevel = 100;
constexpr float kDecayPerTick = 0.95f;
constexpr float kLeastRate = 1;
/// Kilograms of the victim on which venom works at its face value.
constexpr float kReferenceMass = 100;
constexpr float kLevelsPerStain = 10;
/// Passed on to the heads of a unit that has several.
constexpr float kFinalDamage = 1'000'000;

/// By `VenomType`.
constexpr Color kStains[]{Color::hex(0x6a2c8c), Color::hex(0x6a9a1e), Color::hex(0x4c5a2a)};

}  // namespace

void VenomInflicter::poison(IAnimal& victim, VenomType type, float dose) {
  Object* carrier = victim.object().findChild(VENOM_INFLICTER_NAME);
  if (!carrier) {
    carrier = &victim.object().addChild(std::string(VENOM_INFLICTER_NAME));
    carrier->add<VenomInflicter>(victim, type);
  }
  carrier->get<VenomInflicter>().topUpVenomRate(dose);
}

VenomInflicter::VenomInflicter(IAnimal& victim, VenomType type) : victim_(victim), venomType_(type) {}

void VenomInflicter::start() {
  if (!victim_) return;
  const IDamageTakerProcessor& processor = *victim_->damageProcessorScript;
  // A victim of 400 kg with its default health has the root of 100 / 400, a potency of 0.5; with
  // twice that health it is about 0.35.
  potency_ = std::sqrt(kReferenceMass / victim_->getAnimalMass() * processor.getDefaultInitHealth() /
                       processor.actualInitHealth);
  if (const auto* immunity = victim_->object().find<VenomImmunity>()) potency_ *= immunity->getImmunity(venomType_);
  if (potency_ == 0) destroy(object());
}

void VenomInflicter::update() {
  if (venomRate_ <= 0 || !nextTick_.tryStart(kTick)) return;
  // At potency 1 a dose of 10 adds 10, 9.5, 9.03 and so on, and passes 100 on the 14th tick. A
  // dose of 4 falls below the least rate after 28 ticks, at a level of about 61.
  venomLevel_ += venomRate_ * potency_;
  venomRate_ *= kDecayPerTick;
  if (venomRate_ < kLeastRate) venomRate_ = 0;
  if (!victim_ || !victim_->isAlive()) return;

  paintSkin();
  if (venomLevel_ >= kDeadlyLevel) return finishOff();
  IDamageTakerProcessor& processor = *victim_->damageProcessorScript;
  // A cap and not a subtraction: at level 30 a victim that began with 200 can have at most 140,
  // and one already at 90 keeps its 90.
  processor.health = std::min(processor.health, processor.actualInitHealth * (1 - venomLevel_ / kDeadlyLevel));
}

void VenomInflicter::finishOff() {
  victim_->kill();
  victim_->processExplosionOrVenomDamageExtra(kFinalDamage, nullptr);
  destroy(object());
}

void VenomInflicter::paintSkin() {
  if (!victim_->skinRenderer || venomLevel_ <= kLevelsPerStain) return;
  Material& skin = victim_->skinRenderer->material;
  skin.paint = kStains[static_cast<int>(venomType_)];
  // Cover grows in steps of a tenth: level 37 gives 0.3.
  skin.paintCover = clamp01(std::floor(venomLevel_ / kLevelsPerStain) * kLevelsPerStain / kDeadlyLevel);
}

}  // namespace tussle
