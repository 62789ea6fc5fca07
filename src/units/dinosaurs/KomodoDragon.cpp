/*
 * Plays a lizard's fight: it runs in, snaps with timed lunges of the head and, once the jaws
 * pierce, stays and swings its body until they let go. processFightState() handles the current
 * state and then checks the jaws, so a catch in a state other than Hold leads into Hold. Venom
 * works beside this, through a component that link() adds to the object of the jaws' trigger.
 */
#include "units/dinosaurs/KomodoDragon.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "shell/Util.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/venom/VenomInjector.h"

namespace tussle {
namespace {

constexpr Pace kWalk{.speed = 2};
constexpr Pace kRun{.speed = 6};
constexpr Balancing kStandingBalance = Balancing::even(50, 5);

constexpr UnitTraits kTraits{
    .vitals = {.health = 600},
    .offGroundHeight = 2.5f,
    .orderSpacing = 2.5f,
    .locomotion = {.tilt = Dinosaur::kUsualTilt,
                   .idle = {.balance = kStandingBalance},
                   .walk = {.balance = kStandingBalance, .steer = {100, 3}},
                   .run = {.balance = Balancing::even(100, 7), .steer = {300, 6}, .drive = {200, 100, 6}},
                   .recovery = {.force = 300, .speed = 5}},
    .stances = Dinosaur::kUnguardedFourLegs,
    .idling = {.glances = {.period = {2, 3}, .fade = 0.5f}},
    .search = {.firstPause = {1, 3}, .offset = {4, 6}, .walk = kWalk, .pause = {4, 7}},
    .orders = {.run = kRun, .walk = kWalk, .walkWithin = 5, .floor = Floor{0, 1}, .vicinity = 6},
    .voice = {},
};

// A lunge takes three head states. This animal has a single bite, so the same name fills each
// place, where Machimosaurus gives three different ones.
constexpr Dinosaur::Lunge kLunge{
    .period = {0.8f, 1}, .duration = 0.3f, .force = 500, .states = {"HeadBite", "HeadBite", "HeadBite"}};
constexpr float kFade = 0.5f;
constexpr float kHeadFade = 0.3f;
constexpr std::string_view kHeadBiting = "HeadBiting";
/// Venom level that one dose raises the victim's by, over its life, about twenty times over.
constexpr float kDose = 1;

/// On the trigger of the jaws.
class KomodoDragonVenomInjector final : public VenomTouch {
public:
  explicit KomodoDragonVenomInjector(IAnimal& owner)
      : VenomTouch(owner, VenomType::KOMODO_DRAGON, kDose, KomodoDragon::kBetweenDoses) {}
};

}  // namespace

KomodoDragon::KomodoDragon() : Dinosaur(kTraits) {}

void KomodoDragon::link(Rig& rig) {
  Dinosaur::link(rig);
  jawBite_ = rig.get<ClawHook>("jawBite");
  venomInjector_ = rig.get<Collider>("venomInjector");
  venomInjector_->object().add<KomodoDragonVenomInjector>(*this);
  headPull_ = {rig.object("headPullPos1"), rig.object("headPullPos2")};
  rig.requireStates("head", kLunge.states);
  rig.requireStates("head", {kHeadBiting});
}

void KomodoDragon::onDeath() {
  // The venom component sits on this object and goes with it, so the jaws of a corpse give no more
  // doses.
  destroy(venomInjector_->object());
}

float KomodoDragon::getImmunity(VenomType type) const {
  // The number works as the share of the venom that takes effect, not as the strength of the
  // resistance: 0 for its own kind's, 1 for the others.
  return type == VenomType::KOMODO_DRAGON ? 0 : 1;
}

/// Distances are measured from the back spine.
void KomodoDragon::processFightState() {
  if (!trackEnemyOrLeave()) return;
  const float distance = Util::getDistance2D(mainRigidBody->position(), motionTarget->position());
  switch (subStateAs<Fight>()) {
    case Fight::Approach:
      runInit(kRun.fade, kRun.speed);
      restHead(kHeadFade);
      setSubstate(Fight::CloseIn);
      break;
    case Fight::CloseIn: closeIn(distance); break;
    case Fight::Lunge: {
      constexpr float kLungeLasts = 0.6f;
      timeInState += deltaTime();
      // Called for the pull alone; the result matters only to closeIn(), which starts the bite.
      pullHead();
      if (timeInState > kLungeLasts) setSubstate(Fight::Approach);
      break;
    }
    // Returns past the catch below, which would set timeInState back to 0 in every step, so that
    // hold() would never reach the swing to the left.
    case Fight::Hold: return hold();
  }
  if (!jawBite_->isPiercing()) return;
  idleInit(kFade);
  headAnimator->play(kHeadBiting);
  timeInState = 0;
  setSubstate(Fight::Hold);
}

/// Bites come at least 0.8 s apart, each with a hiss.
void KomodoDragon::closeIn(float distance) {
  constexpr float kBitesWithin = 3;
  constexpr float kVolume = 0.2f;
  constexpr float kBlend = 0.8f;
  constexpr float kSoundGap = 0.15f;
  // The order matters: at 3 or more the head is not pulled at all, and nearer than that pullHead()
  // both pulls and tells whether a bite begins.
  if (distance >= kBitesWithin || !pullHead()) return;
  Util::playOneOf(sound("komodoDragon_bite"), headRigidBody->position(), kVolume, kBlend, "KomodoDragon", kSoundGap);
  timeInState = 0;
  setSubstate(Fight::Lunge);
}

/// Through the middle of the snout, toward the target. True as a bite begins.
bool KomodoDragon::pullHead() {
  const Vec3 pullPoint = (headPull_[0]->position() + headPull_[1]->position()) / 2.f;
  return lunge(kLunge, headRigidBody->position(), pullPoint, motionTarget->position());
}

/// It swings its hindquarters right and then left, once a second, until the bite lets go.
void KomodoDragon::hold() {
  constexpr float kTorque = 500'000;
  timeInState += deltaTime();
  // The fraction of the second is the phase: torque to the right until 0.3, none until 0.5, to the
  // left until 0.8, then none. At 2.6 s it is 0.6, so the swing is to the left.
  const float p = std::fmod(timeInState, 1.f);
  if (p > 0 && p < 0.3f) {
    twist(kTorque);
  } else if (p > 0.5f && p < 0.8f) {
    twist(-kTorque);
  }
  if (!jawBite_->isPiercing()) setSubstate(Fight::Approach);
}

}  // namespace tussle
