#pragma once

#include "engine/scene/Component.h"
#include "units/framework/core/PrefabsManager.h"

namespace tussle {

class PointLight;

/// From index 2000: the brown, grey, red and mossy rocks; the green, yellow, red, pink and bare trees and the palm;
/// and the lamp.
PrefabTable landscapeItemPrefabs();

/// On the root of a lamp: its light reaches further the larger it is placed.
class Lamp final : public Component {
public:
  Ref<PointLight> lightSource;
  /// At scale 1.
  float normalRange = 0;

private:
  void onEnable() override;
};

}  // namespace tussle
