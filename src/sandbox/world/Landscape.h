#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"

namespace tussle {

class DeathNet;
class Object;
class SandboxMainScript;

/// Four unseen walls, high and thick, whose inner faces are `reach` from the middle.
Object& addWalls(Object& parent, std::string name, const Vec2& reach, int layer);

/// One whole terrain, in its editor form or its battle form. It builds itself when it is first switched on.
class Landscape final : public Component {
public:
  /// `name` is that of its asset.
  explicit Landscape(std::string name) : name_(std::move(name)) {}

  Ref<SandboxMainScript> mainScript;

  /// Walls the field in, frees the locked area and, if the map asks for paths, lays out where they may go.
  void startBattle();
  void stopBattle();
  /// Shows the blocker of the map's area lock, or none.
  void showPlacementBlocker();
  void hidePlacementBlocker();

private:
  void awake() override;
  void onEnable() override { stopBattle(); }
  void layOutNavigation() const;

  std::string name_;
  Ref<Object> border_;
  Ref<DeathNet> deathNet_;
  /// For the area locks 1 to 3.
  std::array<Ref<Object>, 3> placementBlockers_;
};

}  // namespace tussle
