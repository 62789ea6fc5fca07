#pragma once

#include <optional>

#include "creations/templates/Templates.h"
#include "engine/core/Bounds.h"

// From what stands on the map to a template, which is still to be named.
namespace tussle {

class PlacedThings;

/// The map's one unit; nothing when it has none, or several. A mount or a swarm counts with its owner.
std::optional<WeaponisedAnimalPrefab> packCustomUnit();
/// All the blocks of the map; nothing when it has none.
std::optional<BuildingPrefab> packBuilding(const PlacedThings& things);

/// For a building without a snap point: the box that its blocks' origins span.
Bounds boxOfPositions(const BuildingPrefab& building);
void setBox(BuildingPrefab& building, const Bounds& box);

}  // namespace tussle
