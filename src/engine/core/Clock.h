#pragma once

namespace tussle {

/// The game's clocks, in seconds. The frame loop moves them; game code reads them through the functions below.
class Clock {
public:
  static constexpr float kDefaultFixedStep = 0.02f;
  /// An overloaded battle slows down instead of taking ever more steps a frame.
  static constexpr int kMaxStepsPerFrame = 3;
  /// A longer frame counts as this long, so that a stall does not skip fades and timers.
  static constexpr float kLongestFrame = 0.25f;

  /// 1 is real time and 0 is paused. Outlives scenes, as does `fixedStep`.
  float timeScale = 1;
  float fixedStep = kDefaultFixedStep;

  void startScene();
  /// Starts a frame. Then take physics steps while `beginStep` answers true.
  void beginFrame(float realSeconds);
  bool beginStep();

  float now() const { return static_cast<float>(stepping_ ? stepTime_ : frameTime_); }
  double preciseNow() const { return stepping_ ? stepTime_ : frameTime_; }
  float deltaTime() const { return stepping_ ? fixedStep : frameDelta_; }
  float realDeltaTime() const { return realDelta_; }
  float processTime() const { return static_cast<float>(processTime_); }
  long frame() const { return frame_; }
  /// How far the frame has come from the last physics step towards the next, in 0..1.
  float stepFraction() const;

private:
  double frameTime_ = 0;
  double stepTime_ = 0;
  double processTime_ = 0;
  float frameDelta_ = 0;
  float realDelta_ = 0;
  long frame_ = 0;
  bool stepping_ = false;
};

inline Clock gameClock;

/// Scaled time since the scene was loaded; inside a physics step, that step's time.
inline float now() {
  return gameClock.now();
}
/// The scaled length of this frame, or of this physics step inside one.
inline float deltaTime() {
  return gameClock.deltaTime();
}
/// The unscaled length of this frame; it goes on while the game is paused.
inline float realDeltaTime() {
  return gameClock.realDeltaTime();
}
/// Scaled time since the process began.
inline float processTime() {
  return gameClock.processTime();
}

}  // namespace tussle
