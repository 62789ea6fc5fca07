#pragma once

#include "engine/scene/Component.h"

namespace tussle {

/// The ears; put one on the camera. Of those that run, the one enabled last listens.
class AudioListener final : public Component {
public:
  /// Of everything that is heard, in 0..1. It outlives scenes.
  static float volume();
  static void setVolume(float volume);

  /// The origin when there is no listener.
  static Pose currentPose();

private:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace tussle
