/*
 * Finds landscapes by their stored index, answers questions about height and safety from the
 * landscape data alone, and shows one landscape at a time. Choosing a map builds its landscape the
 * first time and keeps it, switched off, for when it is chosen again. The battle calls go to the
 * current landscape, so a map must have been set before them.
 */
#include "sandbox/world/LandscapeMapManager.h"

#include <algorithm>
#include <limits>

#include "content/landscapes/Landscapes.h"
#include "engine/core/Log.h"
#include "engine/physics/CollisionGeometry.h"
#include "engine/scene/Object.h"
#include "sandbox/SandboxMainScript.h"
#include "sandbox/maps/PlacedThings.h"
#include "sandbox/world/Landscape.h"

namespace tussle {
namespace {

// The indices have gaps, such as 4, 11 and 12, so a position in this table is not an index.
constexpr LandscapeEntry kLandscapes[] = {
    {1, "meadow"},   {2, "desert"}, {3, "tundra"},  {5, "canyon"},  {6, "island"},  {7, "volcano"},
    {8, "arena"},    {9, "chasm"},  {10, "forest"}, {13, "ford"},   {14, "castle"}, {15, "swamp"},
    {16, "savanna"}, {17, "hill"},  {18, "summit"}, {19, "crater"},
};

const LandscapeEntry* findLandscape(int mapIndex) {
  const auto* entry = std::ranges::find(kLandscapes, mapIndex, &LandscapeEntry::index);
  return entry == std::end(kLandscapes) ? nullptr : entry;
}

}  // namespace

std::span<const LandscapeEntry> landscapeTable() {
  return kLandscapes;
}

float groundHeight(int mapIndex, Vec2 place) {
  const LandscapeEntry* entry = findLandscape(mapIndex);
  return entry ? standingHeight(entry->name, place) : 0;
}

float soilHeight(int mapIndex, Vec2 place) {
  const LandscapeEntry* entry = findLandscape(mapIndex);
  return entry ? battlefield(entry->name).ground->surfaceAt(place.x, place.y).height
               : std::numeric_limits<float>::lowest();
}

// An index without a landscape counts as safe. The edge itself does not: with a reach of 100, x =
// 100 is outside. With a deadly height of 2, a thing must stand higher than 3.
bool isSafeGround(int mapIndex, Vec2 place) {
  // Metres above the deadly height that a thing must stand. The volcano's floor lies only 1.6 m above its lava, and a
  // unit moved apart from others there would find no room at all.
  constexpr float kSafeHeight = 1;
  const LandscapeEntry* entry = findLandscape(mapIndex);
  if (!entry) return true;
  const Battlefield& field = battlefield(entry->name);
  return std::abs(place.x) < field.reach.x && std::abs(place.y) < field.reach.y &&
         standingHeight(entry->name, place) > field.deadlyBelow + kSafeHeight;
}

bool LandscapeMapManager::hasMap(int mapIndex) {
  return findLandscape(mapIndex) != nullptr;
}

void LandscapeMapManager::setMap(int mapIndex) {
  const LandscapeEntry* entry = findLandscape(mapIndex);
  // An unknown index leaves both the stored setting and the landscape that stands as they were.
  if (!entry) return logFault("There is no landscape {}", mapIndex);
  mainScript->setLandscape(mapIndex);
  if (mainScript->placedThings) mainScript->placedThings->landscape = mapIndex;

  Ref<Landscape>& chosen = maps_[mapIndex];
  if (!chosen) {
    Object& root = object().addChild(std::string(entry->name));
    // It must stay off until the main script is set below, because enabling a landscape asks that
    // script for the area lock.
    root.setActive(false);
    chosen = root.add<Landscape>(root.name);
    chosen->mainScript = mainScript;
  }
  // The current landscape is not switched off when it is chosen again, as switching it back on
  // would run its enabling step once more.
  if (currentMap_ && currentMap_ != chosen) currentMap_->object().setActive(false);
  currentMap_ = chosen;
  currentMap_->object().setActive(true);
}

void LandscapeMapManager::startBattle() {
  currentMap_->startBattle();
}

void LandscapeMapManager::stopBattle() {
  currentMap_->stopBattle();
}

void LandscapeMapManager::showPlacementBlocker() {
  currentMap_->showPlacementBlocker();
}

}  // namespace tussle
