/*
 * Advances game time by frames and lets fixed physics steps catch up with it: after beginFrame,
 * beginStep must be called until it answers false, which also turns now() and deltaTime() back to
 * the frame's values.
 */
#include "engine/core/Clock.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/ProcessState.h"

namespace tussle {
namespace {

/// Keeps rounding from putting off a step that is due exactly now.
constexpr double kStepTolerance = 1e-7;

const OnRestart resetClock([] { gameClock = Clock(); });

}  // namespace

void Clock::startScene() {
  frameTime_ = 0;
  stepTime_ = 0;
  frameDelta_ = 0;
  stepping_ = false;
}

void Clock::beginFrame(float realSeconds) {
  ++frame_;
  realDelta_ = std::clamp(realSeconds, 0.f, kLongestFrame);
  frameDelta_ = std::min(realDelta_ * timeScale, kMaxStepsPerFrame * fixedStep);
  frameTime_ += frameDelta_;
  processTime_ += frameDelta_;
}

bool Clock::beginStep() {
  // With 0.05 s to cover, two steps of 0.02 s run and 0.01 s waits for a later frame.
  stepping_ = timeScale > 0 && stepTime_ + fixedStep <= frameTime_ + kStepTolerance;
  if (stepping_) stepTime_ += fixedStep;
  return stepping_;
}

float Clock::stepFraction() const {
  return clamp01(static_cast<float>(frameTime_ - stepTime_) / fixedStep);
}

}  // namespace tussle
