#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace tussle {

class SandboxMainScript;

/// The height of a landscape's ground at (x, z). It needs no scene.
float groundHeight(int mapIndex, Vec2 place);

/// Shows one of the landscapes at a time, under its own object.
class LandscapeMapManager final : public Component {
public:
  Ref<SandboxMainScript> mainScript;

  static bool hasMap(int mapIndex);
  /// Also stores it as the map's setting. Every undo comes here, so the one that stands already must cost nothing.
  void setMap(int mapIndex);

  /// The battle form: the border is up, and no area is locked.
  void startBattle();
  void stopBattle() { showPlacementBlocker(); }
  /// The editor form, with the blocker of the map's area lock.
  void showPlacementBlocker();

private:
  void showBlocker(int areaLock);

  Ref<Object> currentMap_;
  /// For the area locks 1 to 3.
  std::array<Ref<Object>, 3> placementBlockers_;
};

}  // namespace tussle
