#pragma once

#include <map>
#include <span>
#include <string_view>

#include "engine/scene/Component.h"

namespace tussle {

class Landscape;
class SandboxMainScript;

struct LandscapeEntry {
  /// Stored in maps, so it never changes.
  int index;
  /// Of its asset: the text "landscape.NAME" is its title, and `drawLandscape` makes its picture.
  std::string_view name;
};

/// In order of index.
std::span<const LandscapeEntry> landscapeTable();

/// The height at which a thing stands at (x, z): on the ground, or on the ice or the bridge over it. It needs no scene.
float groundHeight(int mapIndex, Vec2 place);

/// The height of the soil itself at (x, z), under any bridge or ice: what a thing sinks into. Far below everything
/// where there is no landscape.
float soilHeight(int mapIndex, Vec2 place);

/// Whether (x, z) lies within the battlefield, on ground or a bridge above where things die.
bool isSafeGround(int mapIndex, Vec2 place);

/// Shows one of the landscapes at a time, under its own object.
class LandscapeMapManager final : public Component {
public:
  Ref<SandboxMainScript> mainScript;

  static bool hasMap(int mapIndex);
  /// Also stores it as the map's setting. Every undo comes here, so the one that stands already costs nothing.
  void setMap(int mapIndex);

  /// These go to the landscape that stands.
  void startBattle();
  void stopBattle();
  void showPlacementBlocker();

private:
  /// Each is made when it is first chosen.
  std::map<int, Ref<Landscape>> maps_;
  Ref<Landscape> currentMap_;
};

}  // namespace tussle
