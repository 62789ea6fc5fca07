#pragma once

#include "engine/scene/Component.h"

namespace tussle {

class AudioManager;
class AudioSource;

/// Pause and slow motion, which exclude each other. Time runs at its normal speed again when the scene ends.
class TimeSpeedControl final : public Component {
public:
  static constexpr float kSlowMotion = 0.5f;

  /// These sounds slow down with the picture.
  Ref<AudioManager> audioManager;
  Ref<AudioSource> backgroundAudioSource;

  /// The physics step shrinks along, so that a slowed battle moves as smoothly as any. Ends a pause.
  void setTimeScale(float timeScale);
  void pauseTime();
  /// Also ends slow motion.
  void unpauseTime() { setTimeScale(1); }

  void pauseUnpauseTime() { isPaused() ? unpauseTime() : pauseTime(); }
  void toggleSlowMotion() { setTimeScale(isSlowMotion() ? 1 : kSlowMotion); }
  bool isPaused() const { return gameClock.timeScale == 0; }
  bool isSlowMotion() const { return gameClock.timeScale == kSlowMotion; }

private:
  void onDestroy() override { unpauseTime(); }
};

}  // namespace tussle
