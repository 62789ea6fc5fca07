#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "sandbox/maps/SandBoxMap.h"

// What the editor's buttons do. Each that changes the scene makes one undo step.
namespace tussle {

class SandboxMainScript;

/// Seconds after a change at which the armies are counted again.
inline constexpr float kStatsDelayAfterEdit = 0.02f;

/// A loaded or prepared map, or a new `SandBoxMap()`. The camera goes to its start.
void openMap(SandboxMainScript& mainScript, SandBoxMap map);
/// Empties the map and keeps its settings.
void changeLandscape(SandboxMainScript& mainScript, int mapIndex);
/// Removes the team's units and stand-alone weapons. Its spawners stay.
void clearTeam(SandboxMainScript& mainScript, int team);

/// Stores the scene into the map and writes it under that name, over any file that has it. The map takes the name only
/// when it was written. Throws `FileError`.
void saveMapAs(SandboxMainScript& mainScript, std::string mapName);

/// A diagnostic: when switched on, it logs the team, health, range and idle state of every unit.
class QuickTest final : public Component {
  void onEnable() override;
};

}  // namespace tussle
