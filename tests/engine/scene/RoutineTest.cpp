/*
 * Checks when routines go on and what ends them. A routine runs at once up to its first wait and
 * then in slices from the scene's frames; the tests count ticks or watch a flag to see which
 * slices ran.
 */
#include "Probe.h"

namespace tussle {
namespace {

// Has no end of its own, and ticks once before the first wait. The counter must outlive the
// routine.
Routine count(int* ticks, float period) {
  while (true) {
    ++*ticks;
    co_await seconds(period);
  }
}

Routine switchOffThenCount(Ref<Object> object, int* ticks) {
  object->setActive(false);
  ++*ticks;
  co_await nextFrame();
  ++*ticks;
}

TEST_F(SceneTest, ARoutineRunsAtOnceAndWaitsOnScaledTime) {
  int ticks = 0;
  gameClock.timeScale = 0.5f;
  addProbe("a").startRoutine(count(&ticks, 1));
  EXPECT_EQ(ticks, 1);
  // At half speed, a period of 1 takes 2 real seconds: 1.98 and one more frame of 0.02.
  scene.runFor(1.98f);
  EXPECT_EQ(ticks, 1);
  frame();
  EXPECT_EQ(ticks, 2);
}

TEST_F(SceneTest, WhatEndsARoutine) {
  const struct {
    const char* event;
    std::function<void(Probe&)> happen;
    bool survives;
  } cases[] = {
      {"disabled", [](Probe& owner) { owner.setEnabled(false); }, true},
      {"stopped", [](Probe& owner) { owner.stopRoutines(); }, false},
      {"component destroyed", [](Probe& owner) { destroy(owner); }, false},
      {"parent destroyed", [](Probe& owner) { destroy(owner.object().parent()); }, false},
      {"parent off and on",
       [](Probe& owner) {
         // Off and on again within one moment still ends it; switching back on does not bring it
         // back.
         owner.object().parent()->setActive(false);
         owner.object().parent()->setActive(true);
       },
       false},
  };
  for (const auto& [event, happen, survives] : cases) {
    auto fired = std::make_shared<bool>();
    Probe& owner = scene.createObject("parent").addChild("owner").add<Probe>(journal);
    owner.after(seconds(0.1f), [fired] { *fired = true; });
    happen(owner);
    scene.runFor(0.2f);
    EXPECT_EQ(*fired, survives) << event;
    // The test's own pointer is the last one, so the waiting function and what it captured have
    // been freed in every case.
    EXPECT_EQ(fired.use_count(), 1) << event;
  }
}

TEST_F(SceneTest, ARoutineThatSwitchesItsObjectOffFinishesThatSliceOnly) {
  int ticks = 0;
  Probe& owner = addProbe("checker");
  owner.startRoutine(switchOffThenCount(owner.object(), &ticks));
  scene.runFor(0.1f);
  // The slice went on to its tick after switching the object off, but nothing follows its wait.
  EXPECT_EQ(ticks, 1);
}

TEST_F(SceneTest, APauseStopsStepsAndTimersButNotFrames) {
  int frames = 0;
  int timers = 0;
  Probe& probe = addProbe("a");
  gameClock.timeScale = 0;
  // A wait of 0 ends with the next frame even when time stands still: one tick at once and ten
  // frames of 0.02 make 11.
  probe.startRoutine(count(&frames, 0));
  probe.startRoutine(count(&timers, 0.05f));
  scene.runFor(0.2f);
  EXPECT_EQ(scene.stepCount(), 0);
  EXPECT_EQ(frames, 11);
  EXPECT_EQ(timers, 1);
  EXPECT_FLOAT_EQ(realDeltaTime(), 0.02f);
}

TEST_F(SceneTest, AnOverloadedFrameSlowsTimeInsteadOfOwingSteps) {
  // Two seconds would be 100 steps; the rest beyond the limit is dropped, so the next frame adds
  // just one.
  scene.runFrame(2);
  EXPECT_EQ(scene.stepCount(), Clock::kMaxStepsPerFrame);
  frame();
  EXPECT_EQ(scene.stepCount(), Clock::kMaxStepsPerFrame + 1);
  EXPECT_FLOAT_EQ(now(), scene.stepCount() * Clock::kDefaultFixedStep);
}

}  // namespace
}  // namespace tussle
