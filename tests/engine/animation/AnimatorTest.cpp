#include "engine/animation/Animator.h"

#include "engine/scene/Scene.h"
#include "support/TestSupport.h"

namespace tussle {
namespace {

constexpr float kTolerance = 1e-3f;

Clip holdAt(std::string name, float length, float x) {
  return Clip(std::move(name), length).position("bone", {{0, {x, 0, 0}}});
}

Clip slide(std::string name, float length, float toX) {
  return Clip(std::move(name), length).position("bone", {{0, Vec3(0)}, {length, {toX, 0, 0}, Ease::Linear}});
}

class AnimatorTest : public testing::Test {
protected:
  Animator& animate(std::vector<Clip> clips, AnimatorClock clock = AnimatorClock::PhysicsStep) {
    return root.add<Animator>(makeClips(std::move(clips)), clock);
  }
  float x() const { return bone.localPosition().x; }

  Scene scene;
  Object& root = scene.createObject("root");
  Object& bone = root.addChild("bone");
};

TEST_F(AnimatorTest, KeysEaseAndLoopsWrapThePoseButNotTheTime) {
  Animator& animator = animate({Clip("Swing", 2)
                                    .loop()
                                    .position("bone", {{0, Vec3(0)}, {0.2f, {1, 0, 0}, Ease::In}, {2, {10, 0, 0}}})
                                    .rotation("bone", {{0, fromYaw(170)}, {0.2f, fromYaw(-170), Ease::Linear}})});
  animator.advance(4.1f);
  EXPECT_NEAR(x(), 0.25f, kTolerance);
  EXPECT_TRUE(isNear(bone.localRotation(), fromYaw(180), 0.1f));
  EXPECT_NEAR(animator.normalizedTime(), 2.05f, kTolerance);
  animator.advance(1);
  EXPECT_NEAR(x(), 5.5f, kTolerance);
}

TEST_F(AnimatorTest, AnimatorsKeepTheirOwnSpeedAndLeaveUnkeyedAndAbandonedBonesAlone) {
  Object& tail = root.addChild("tail");
  Animator& fast = animate({slide("Go", 10, 10)});
  fast.speed = 3;
  animate({Clip("Go", 10).position("tail", {{0, Vec3(0)}, {10, {10, 0, 0}, Ease::Linear}})});
  bone.setLocalRotation(fromYaw(30));

  scene.runFor(1);
  EXPECT_NEAR(x(), 3 * tail.localPosition().x, kTolerance);
  EXPECT_NEAR(x(), 3, 0.1f);
  EXPECT_TRUE(isNear(bone.localRotation(), fromYaw(30)));

  destroy(fast);
  scene.runFor(0.02f);
  const float frozen = x();
  scene.runFor(1);
  EXPECT_EQ(x(), frozen);
  EXPECT_GT(tail.localPosition().x, 1.9f);
}

TEST_F(AnimatorTest, AFadeIsMeasuredInTheStateLeftAndSurvivesBeingAskedEveryStep) {
  Animator& animator = animate({holdAt("Old", 2, 0), holdAt("New", 0.1f, 6)});
  for (int step = 1; step <= 5; ++step) {
    animator.crossFade("New", 1.5f);
    animator.advance(0.5f);
    EXPECT_NEAR(x(), step, kTolerance);
    EXPECT_EQ(animator.currentState(), "Old");
  }
  animator.advance(0.5f);
  EXPECT_EQ(animator.currentState(), "New");
  animator.crossFade("New", 1.5f);
  EXPECT_FALSE(animator.isFading());
}

TEST_F(AnimatorTest, AFadeCutShortByAnotherDoesNotJump) {
  Animator& animator = animate({holdAt("A", 1, 0), holdAt("B", 1, 10), holdAt("C", 1, -5)});
  animator.crossFade("B", 1);
  animator.advance(0.5f);
  animator.crossFade("C", 1);
  animator.advance(0.1f);
  EXPECT_NEAR(x(), 4, kTolerance);
  animator.crossFade("A", 1);
  animator.advance(0.5f);
  EXPECT_NEAR(x(), 2, kTolerance);
}

TEST_F(AnimatorTest, AFadeEntersAtItsOffsetOrAtThePhaseOfAGait) {
  Animator& animator = animate({slide("Walk", 2, 1).loopAsGait(), slide("Run", 1, 1).loopAsGait(), slide("Hop", 4, 8)});
  animator.advance(2.5f);
  animator.crossFade("Run", 0);
  animator.advance(0);
  EXPECT_NEAR(animator.normalizedTime(), 0.25f, kTolerance);
  animator.crossFade("Hop", 0.5f, 0.25f);
  animator.advance(1);
  EXPECT_NEAR(x(), 4, kTolerance);
}

TEST_F(AnimatorTest, TheGaitTempoSlowsGaitsAloneAndTheirShareOfAFade) {
  Animator& animator = animate({slide("Walk", 2, 2).loopAsGait(), slide("Hop", 2, 8)});
  animator.gaitTempo = 0.5f;
  animator.speed = 2;
  animator.advance(0.5f);
  EXPECT_NEAR(x(), 0.5f, kTolerance);
  // The fade lasts one second of the walk, which is two at this tempo: halfway, the walk is at 1 and the hop at 4.
  animator.crossFade("Hop", 0.5f);
  animator.advance(0.5f);
  EXPECT_NEAR(x(), 2.5f, kTolerance);
}

TEST_F(AnimatorTest, PlayShowsAtOnceCancelsAFadeAndRestartsOnlyWhenAsked) {
  Animator& animator = animate({holdAt("Idle", 1, 0), holdAt("Far", 1, 100), slide("Strike", 1, 1)});
  animator.crossFade("Far", 1);
  animator.play("Strike");
  EXPECT_TRUE(animator.isPlaying("Strike"));
  animator.advance(0.25f);
  animator.play("Strike");
  animator.advance(0.25f);
  EXPECT_NEAR(x(), 0.5f, kTolerance);
  animator.playFromStart("Strike");
  animator.advance(0.1f);
  EXPECT_NEAR(x(), 0.1f, kTolerance);
}

TEST_F(AnimatorTest, AOneShotIsSeenToEndAndThenTakesItsExit) {
  Animator& animator = animate({holdAt("Idle", 1, 0), slide("Strike", 0.5f, 1).exitTo("Idle")});
  animator.play("Strike");
  animator.advance(0.7f);
  EXPECT_TRUE(animator.isPlaying("Strike"));
  EXPECT_GT(animator.normalizedTime(), 0.99f);
  animator.advance(0.02f);
  EXPECT_TRUE(animator.isPlaying("Idle"));
}

TEST_F(AnimatorTest, TracksSwitchObjectsAndComponentsAndKeyScaleAndColour) {
  Component& script = root.add<Component>();
  Color color;
  Animator& animator = animate({Clip("Flash", 1)
                                    .active("bone", {{0, false}, {0.4f, true}, {0.6f, false}})
                                    .enabled("script", {{0, true}, {0.4f, false}})
                                    .scale("", {{0, Vec3(1)}, {1, Vec3(3)}})
                                    .color("veil", {{0, {0, 0, 0, 1}}, {1, {0, 0, 0, 0}}})});
  animator.bind("script", script);
  animator.bindColor("veil", [&](const Color& value) { color = value; });

  animator.advance(0.39f);
  EXPECT_FALSE(bone.isActive());
  EXPECT_TRUE(script.isEnabled());
  animator.advance(0.11f);
  EXPECT_TRUE(bone.isActive());
  EXPECT_FALSE(script.isEnabled());
  EXPECT_TRUE(isNear(root.localScale(), Vec3(2)));
  EXPECT_NEAR(color.a, 0.5f, kTolerance);
  animator.advance(0.2f);
  EXPECT_FALSE(bone.isActive());
}

TEST_F(AnimatorTest, OnlyTheInterfaceClockRunsWhilePaused) {
  Animator& real = animate({Clip("Go", 1)}, AnimatorClock::RealTime);
  Animator& frame = animate({Clip("Go", 1)}, AnimatorClock::Frame);
  Animator& step = animate({Clip("Go", 1)}, AnimatorClock::PhysicsStep);
  gameClock.timeScale = 0;
  scene.runFor(1);
  EXPECT_NEAR(real.normalizedTime(), 1, 0.03f);
  EXPECT_EQ(frame.normalizedTime(), 0);
  EXPECT_EQ(step.normalizedTime(), 0);
}

TEST_F(AnimatorTest, SwitchingItsObjectOffSendsItBackToTheFirstState) {
  Animator& animator = animate({holdAt("First", 1, 0), holdAt("Second", 1, 1)});
  animator.play("Second");
  animator.setEnabled(false);
  animator.setEnabled(true);
  EXPECT_TRUE(animator.isPlaying("Second"));
  root.setActive(false);
  EXPECT_TRUE(animator.isPlaying("First"));
}

TEST_F(AnimatorTest, UnknownStatesTargetsAndExitsAreReported) {
  EXPECT_THROW(makeClips({Clip("A", 1).exitTo("Nowhere")}), std::invalid_argument);

  CapturedLog log;
  Animator& animator = animate({Clip("A", 1).active("ghost", {{0, true}})});
  animator.play("B");
  animator.crossFade("C", 1);
  scene.runFor(0.1f);
  EXPECT_TRUE(animator.isPlaying("A"));
  EXPECT_EQ(log.faults.size(), 3u);
}

}  // namespace
}  // namespace tussle
