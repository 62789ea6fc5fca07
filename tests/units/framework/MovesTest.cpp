/*
 * Checks the timing of a timed strike and the rules of a kill in a grip, with puppets as both
 * sides. The strike test steps the blow by hand between fixed steps of the scene and samples the
 * striker's speed and its trigger. The grip tests first let a hook take hold of a prey by overlap,
 * then ask for kills with different start times of the attack, since the time of the catch decides
 * whether the victim counts.
 */
#include "Puppet.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/holds/HeldPrey.h"
#include "units/framework/kit/UnitEquipment.h"
#include "units/framework/moves/GripKill.h"
#include "units/framework/moves/TimedStrike.h"

namespace tussle {
namespace {

using Strike = PuppetStage;

// The pull lies inside the open window, so four samples tell all the phases apart: at 0.15 s only
// open, at 0.3 s pulled and open, at 0.45 s only open again, at 0.6 s neither, with the blow still
// running until 0.8 s.
constexpr TimedStrike kBlow{.pulls = {Pull{{0.2f, 0.4f}, 5000}}, .opens = StrikeWindow{0.1f, 0.5f}, .duration = 0.8f};

TEST_F(Strike, PullsAndOpensOnlyInItsWindowsAndShutsEvenWhenLeftOff) {
  const Ref<Puppet> striker = place({});
  const Ref<Puppet> foot = place({3, 0, 0});
  scene.runFor(0.2f);
  auto& trigger = striker->addTrigger(0.2f).get<Collider>();
  trigger.setEnabled(false);
  Striker blows;
  blows.feet = {foot->body, {}};
  const StrikingLimb limb{.body = striker->body, .trigger = trigger};
  const Vec3 target = striker->body->position() + kRight * 10.f;

  struct Sample {
    float at;
    bool pulled;
    bool open;
  };
  blows.begin(kBlow, std::span(&limb, 1), *striker);
  for (const Sample& sample :
       {Sample{0.15f, false, true}, Sample{0.3f, true, true}, Sample{0.45f, false, true}, Sample{0.6f, false, false}}) {
    while (blows.elapsed() < sample.at) {
      // Zeroing the speed before each step leaves only what the latest step added. Otherwise the
      // speed gained in the pull would still show at 0.45 s.
      striker->body->setVelocity({});
      ASSERT_TRUE(blows.step(target));
      scene.runFor(Clock::kDefaultFixedStep);
    }
    EXPECT_EQ(striker->body->velocity().x > 0.1f, sample.pulled) << sample.at;
    EXPECT_EQ(trigger.isEnabled(), sample.open) << sample.at;
  }
  while (blows.step(target)) scene.runFor(Clock::kDefaultFixedStep);
  EXPECT_GE(blows.elapsed(), kBlow.duration);
  EXPECT_FALSE(blows.isStriking());

  blows.begin(kBlow, std::span(&limb, 1), *striker);
  for (int i = 0; i < 10; ++i) blows.step(target), scene.runFor(Clock::kDefaultFixedStep);
  ASSERT_TRUE(trigger.isEnabled());
  // Nothing steps the blow here, only the scene runs on.
  scene.runFor(0.5f);
  EXPECT_FALSE(trigger.isEnabled()) << "a blow that the unit stopped stepping shuts its trigger all the same";
}

class GripKills : public PuppetStage {
protected:
  Ref<ClawHook> placeHolder(float mass) {
    // At 0.6 m from the prey, the hook's ball of 0.3 m overlaps the prey's hit zone of 0.4 m by
    // 0.1 m, so the hook can take hold without either body moving.
    const Ref<Puppet> holder = place({0.6f, 0, 0}, {.team = 2}, mass);
    holder->turnOnAI();
    return addClawHook(holder->addTrigger(0.3f), *holder, *holder->body, {.pierceTime = {9, 9}});
  }

  /// A prey of 40 kg within the trigger of a hook, after a moment in which it takes hold.
  std::pair<Ref<Puppet>, Ref<ClawHook>> placeCatch() {
    const Ref<Puppet> prey = place({}, {}, 40);
    const Ref<ClawHook> hook = placeHolder(100);
    scene.runFor(0.3f);
    return {prey, hook};
  }

  void clear(const Ref<Puppet>& prey, const Ref<ClawHook>& hook) {
    // Both roots are looked up before either is destroyed.
    const Ref<Object> roots[]{prey->object(), hook->animalScript->object()};
    for (const auto& root : roots) destroy(root);
    scene.runFor(0.1f);
  }
};

TEST_F(GripKills, KillOnlyWhatThisAttackCaughtAndReleaseAsTheTableSays) {
  for (const bool releasesFirst : {true, false}) {
    const auto [prey, hook] = placeCatch();
    ASSERT_EQ(heldPrey(*hook), prey.get());
    const GripKill kill{.releasesFirst = releasesFirst};
    EXPECT_FALSE(killInGrip(*hook, kill, hook->animalScript->object(), now())) << "caught before the attack began";
    EXPECT_TRUE(prey->isAlive());
    // The scene ran for only 0.3 s since the two were placed, so a start 1 s ago lies before the
    // catch.
    EXPECT_TRUE(killInGrip(*hook, kill, hook->animalScript->object(), now() - 1));
    EXPECT_FALSE(prey->isAlive());
    EXPECT_EQ(hook->isPiercing(), !releasesFirst);
    EXPECT_FALSE(killInGrip(*hook, kill, hook->animalScript->object(), 0)) << "a dead victim is passed over";
    clear(prey, hook);
  }
}

TEST_F(GripKills, TakeAVictimThatToreLooseOnlyWhenTheKillSaysSo) {
  for (const bool whileHeld : {true, false}) {
    const auto [prey, hook] = placeCatch();
    ASSERT_EQ(heldPrey(*hook), prey.get());
    const float caught = hook->heldSince();
    hook->stopPiercing();
    const GripKill kill{.whileHeld = whileHeld};
    // The bound is inclusive: a start 0.01 s after the catch refuses the victim, a start at the
    // very moment of the catch accepts it.
    EXPECT_FALSE(killInGrip(*hook, kill, hook->animalScript->object(), caught + 0.01f)) << "caught before the attack";
    EXPECT_EQ(killInGrip(*hook, kill, hook->animalScript->object(), caught), !whileHeld);
    EXPECT_EQ(prey->isAlive(), whileHeld);
    clear(prey, hook);
  }
}

}  // namespace
}  // namespace tussle
