/*
 * Counts the living particles of flows and bursts as they are played, stopped and switched off and
 * on.
 */
#include "engine/core/Random.h"
#include "engine/render/effects/ParticlePresets.h"
#include "support/TestSupport.h"

namespace tussle {
namespace {

TEST(Particles, AStoppedFlowLetsItsParticlesFinishFlowsAgainWhenPlayedAndLeavesTheBattlesRandomNumbersAlone) {
  Scene scene;
  // A copy, compared at the end: had the particles drawn from the game's generator, the next
  // numbers would differ.
  Random untouched = gameRandom();
  auto& system = scene.createObject("smoke").add<ParticleSystem>(ParticleEffect{{.rate = 50, .life = {1}}});
  scene.runFor(2);
  // 50 a second, each living one second, keeps about 50 alive.
  EXPECT_NEAR(system.particleCount(), 50, 2);

  system.stop();
  scene.runFor(0.5f);
  EXPECT_NEAR(system.particleCount(), 25, 2);
  // 1.1 s after the stop, longer than any particle lives.
  scene.runFor(0.6f);
  EXPECT_EQ(system.particleCount(), 0);

  scene.runFor(0.5f);
  system.play();
  scene.runFor(1);
  EXPECT_NEAR(system.particleCount(), 50, 2);
  EXPECT_EQ(gameRandom().next(), untouched.next());
}

TEST(Particles, ABurstGoesOffOnceForEachPlayOrSwitchingOn) {
  Scene scene;
  auto& system = scene.createObject("sparks").add<ParticleSystem>(ParticleEffect{{.burst = 5, .life = {9}}});
  scene.runFor(0.1f);
  system.play();
  scene.runFor(0.1f);
  EXPECT_EQ(system.particleCount(), 10);

  system.object().setActive(false);
  // Drops the ten old particles and sets off one new burst.
  system.object().setActive(true);
  scene.runFor(0.1f);
  EXPECT_EQ(system.particleCount(), 5);
}

}  // namespace
}  // namespace tussle
