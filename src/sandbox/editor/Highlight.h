#pragma once

#include <optional>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/render/Mesh.h"

namespace tussle {

class Object;
struct PrefabEntry;

/// What the placement tool knows of a thing before it exists: its ghost, the room it needs and what it costs.
/// Everything is in the thing's own space, at scale 1.
struct Highlight {
  struct Piece {
    ModelPtr model;
    Pose pose;
    Vec3 scale{1};
  };

  std::vector<Piece> ghost;
  /// Boxes that nothing else may be in. Without any it is never obstructed.
  std::vector<Bounds> room;
  /// The box of a unit's main body, which must not be sunk in the ground.
  std::optional<Bounds> mainBody;
  /// What it adds to the map's lists.
  std::size_t thingCount = 1;
  float unitCost = 0;
  /// The limit on the count of units applies.
  bool isForAnimal = false;
  float blockHeight = 0;
  /// For what keeps a scale of its own, whatever the tool's.
  std::optional<float> fixedScale;
};

/// Where the middle of a unit's main body is when it is placed so; where it is placed, without a main body.
Vec3 mainBodyMiddle(const Highlight& highlight, const Pose& pose, float scale);
/// Whether a unit placed so stands sunk in the landscape's soil, as at the foot of a cliff: the middle of its main
/// body lies deeper under the soil than lying along a slope puts it. The ground would push such a body out along the
/// cliff's face, and over its edge.
bool isSunk(const Highlight& highlight, int landscape, const Pose& pose, float scale);

/// Only the ghost and the room, of a sleeping thing at the origin.
Highlight outlineOf(const Object& thing);
/// Taken from a sleeping copy of the template.
Highlight highlightOf(const PrefabEntry& entry);
/// The room that a saved building needs, in its box from the origin to `lengths`: the whole box but a gap above the
/// floor, with no margin for touching neighbours. It has no ghost yet.
Highlight boxHighlight(const Vec3& lengths);

}  // namespace tussle
