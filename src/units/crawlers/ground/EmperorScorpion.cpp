/*
 * Runs a fight in which the scorpion closes in, keeps its pincers working and stings on a
 * cooldown. The sting is a trigger collider that is off except for a short time after each sting
 * begins, and the injector on the same object wounds and poisons what it touches. Two cooldowns
 * and one delayed call time the whip, the live trigger and the stiffened tail. Their lengths
 * depend on one another and should be changed together.
 */
#include "units/crawlers/ground/EmperorScorpion.h"

#include "engine/physics/Collider.h"
#include "shell/Util.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/effects/Blood.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/venom/VenomInjector.h"

namespace tussle {
namespace {
constexpr Balancing kBalance = Balancing::even(400, 5);
constexpr float kFade = 0.5f;

constexpr UnitTraits kTraits{
    .vitals = {.health = 500, .blood = BloodType::INSECT_BLOOD},
    .offGroundHeight = 3,
    .orderSpacing = 1.5f,
    .mainTurnLimit = 15,
    .staysStiff = true,
    .locomotion = {.idle = {.balance = kBalance},
                   .walk = {.balance = kBalance, .steer = {400, 5}, .drive = {350, 200, 1.4f}},
                   .run = {.balance = kBalance, .steer = {700, 10}, .drive = {600, 300, 4.2f}}},
    .stances = {.idle = {"LegsIdle", "ArmsIdle"},
                .walk = {"LegsWalk", "ArmsIdle"},
                .run = {"LegsRun", "ArmsIdle"},
                .armsKeepPace = false},
    .idling = {.fade = kFade, .aimsOnSight = true},
    .search = {.firstPause = {1, 3},
               .offset = {5, 7},
               .walk = {2, kFade},
               .pause = {3, 5},
               .entryFade = kFade,
               .stopFade = kFade},
    .orders = {.run = {6, kFade}, .walk = {2, kFade}, .floor = Floor{0, 1}, .headFade = Crawler::kHeadFade},
};

constexpr CrawlerTraits kCrawling{.righting = LeggedRighting{.upForce = 300, .rollTorque = 1000}};

// Metres to the target.
constexpr float kAttackWithin = 4;
// Wider than kAttackWithin, so that it does not flicker between states at the border. At 4.5 it
// would not begin to press, but goes on if it already does.
constexpr float kGiveUpBeyond = 5;
constexpr float kStingWithin = 3;
constexpr Floor kAttackFloor{3, 1};

/// One sting is nearly the death of a soldier, and costs a tyrannosaur an eighth of its health.
constexpr float kDose = 2.5f;
constexpr std::string_view kArmsAttack = "ArmsAttack";

/// On the sting's trigger. It wounds and poisons one victim a sting, and holds nothing; the wound stays the same
/// whatever the damage multiplier.
class EmperorScorpionVenomInjector final : public VenomTouch {
public:
  EmperorScorpionVenomInjector(IAnimal& scorpion, RigidBody& sting)
      : VenomTouch(scorpion, VenomType::EMPEROR_SCORPION, kDose, kBetweenVictims), stingRigidBody(sting) {}

private:
  // Seconds. Longer than the 0.5 the trigger stays live, which limits a sting to one victim, and
  // shorter than the least gap of 2.1 between stings.
  static constexpr float kBetweenVictims = 2;

  // Adds only the wound, the sound and the blood. The dose was handed to the base in the
  // constructor.
  void onTouch(DamageTaker& zone) override {
    constexpr float kWoundDamage = 15;
    zone.dealDirectDamage(kWoundDamage, *stingRigidBody, animalScript);
    Util::playOneOf(stingSound, position(), 0.3f, 0.7f);
    burstBlood(zone.getBloodType(), position(), animalScript->object(), 0.5f);
  }

  Ref<RigidBody> stingRigidBody;
  Sound stingSound = sound("sting");
};

}  // namespace

EmperorScorpion::EmperorScorpion() : Crawler(kTraits, kCrawling) {}

void EmperorScorpion::link(Rig& rig) {
  Crawler::link(rig);
  stingRigidBody = rig.body("sting");
  stingPullPosition = rig.object("stingPullPosition");
  venomInjectorCollider = rig.get<Collider>("venomInjector");
  // Switched off before the injector is added, so that touching the sting does nothing until
  // beginSting turns it on.
  venomInjectorCollider->setEnabled(false);
  venomInjectorCollider->object().add<EmperorScorpionVenomInjector>(*this, *stingRigidBody);
  rig.requireStates("arms", {kArmsAttack});
  stingDrives_ = rig.driveProfile("sting");
}

void EmperorScorpion::onDeath() {
  // The injector was added to this same object, so it goes together with the collider, and a dead
  // scorpion cannot poison.
  destroy(venomInjectorCollider->object());
  idleInit(kFade);
}

float EmperorScorpion::getImmunity(VenomType type) const {
  switch (type) {
    case VenomType::EMPEROR_SCORPION: return 0;
    case VenomType::SABRE_TOOTHED_SPIDER: return 0.2f;
    default: return 1;
  }
}

void EmperorScorpion::fight() {
  switch (subStateAs<Fight>()) {
    case Fight::Enter:
      runAtEnemy();
      setSubstate(Fight::Approach);
      break;
    case Fight::Approach:
      if (!isTargetWithin(kAttackWithin, kAttackFloor)) break;
      // Started once on the way into Press, and not on each call, which would restart the fade.
      armsAnimatorPlay(kArmsAttack, kFade);
      setSubstate(Fight::Press);
      break;
    case Fight::Press:
      sting(motionTarget->position());
      // Checked after the sting, so the last call in Press can still whip.
      if (!isTargetWithin(kGiveUpBeyond, kAttackFloor)) setSubstate(Fight::Enter);
      break;
  }
}

void EmperorScorpion::sting(const Vec3& attackPoint) {
  constexpr float kWhipForce = 1000;
  // In the body's own space z points forward. A target beside or behind it, at z of 0 or less,
  // starts no sting.
  const bool isAhead = mainRigidBody->object().toLocalPoint(attackPoint).z > 0;
  if (nextSting_.isOver() && distanceToTarget < kStingWithin && isAhead) beginSting();
  // beginSting has just started this cooldown, so the first push falls in the same call. A whip
  // under way goes on for its 0.3 seconds even if the target slips out of reach.
  if (whipping_.isOver()) return;
  const Vec3 tip = stingPullPosition->position();
  // Aimed from the tip and applied at the tip, with the same force at any distance.
  stingRigidBody->addForceAtPosition(normalized(attackPoint - tip) * kWhipForce, tip);
}

// The times nest: a 0.3 second whip, a 0.5 second live trigger, and at least 2.1 seconds to the
// next sting. The trigger outlasts the whip by 0.2, so a tail still swinging can hit. A live time
// above 2.1 would let the delayed call of one sting switch off the next.
void EmperorScorpion::beginSting() {
  constexpr RandomRange kBetweenStings{2.1f, 2.6f};
  constexpr float kWhipTime = 0.3f;
  constexpr float kLiveTime = 0.5f;
  nextSting_.start(kBetweenStings.draw());
  whipping_.start(kWhipTime);
  venomInjectorCollider->setEnabled(true);
  jointStrengthControl->apply(stingDrives_);
  after(seconds(kLiveTime), [this] {
    venomInjectorCollider->setEnabled(false);
    jointStrengthControl->restore(stingDrives_);
  });
}

}  // namespace tussle
