#pragma once

#include "engine/scene/Component.h"

namespace tussle {

/// Turns a flat glow about the vertical axis of `lookRef`'s parent, to face the camera.
class GlowLookAtCamera final : public Component {
public:
  /// Is moved to where the glow looks.
  Ref<Object> lookRef;
  Ref<Object> glow;

private:
  void update() override;
};

}  // namespace tussle
