#pragma once

#include "engine/scene/Component.h"

namespace tussle {

class SandboxMainScript;
class Sky;
class SunLight;

/// Day, dusk and night. It makes the sky and the sun on its own object.
class LightingManager final : public Component {
public:
  static constexpr int kDay = 1;
  static constexpr int kDusk = 2;
  static constexpr int kNight = 3;

  Ref<SandboxMainScript> mainScript;

  /// Also stores it as the map's setting. Any other value changes nothing.
  void set(int index);

private:
  void awake() override;

  Ref<Sky> sky_;
  Ref<SunLight> sun_;
};

}  // namespace tussle
