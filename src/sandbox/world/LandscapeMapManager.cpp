#include "sandbox/world/LandscapeMapManager.h"

#include "engine/physics/Collider.h"
#include "engine/render/Land.h"
#include "sandbox/SandboxMainScript.h"
#include "sandbox/editor/UnitPlacementMarker.h"

namespace tussle {
namespace {

constexpr float kFieldWidth = 200;
constexpr float kGroundWidth = 400;
constexpr float kGroundDepth = 10;

}  // namespace

float groundHeight(int, Vec2) {
  return 0;
}

bool LandscapeMapManager::hasMap(int mapIndex) {
  return mapIndex == 1;
}

void LandscapeMapManager::setMap(int mapIndex) {
  mainScript->setLandscape(mapIndex);
  if (currentMap_) return;
  currentMap_ = object().addChild("Meadow");
  currentMap_->setLayer(Layer::Ground);
  addLevelGround(*currentMap_);
  currentMap_->add<BoxCollider>(Vec3(kGroundWidth, kGroundDepth, kGroundWidth), kDown * kGroundDepth / 2.f)
      .setFriction(1);

  // Locked from the far side, as the default camera sees it.
  for (std::size_t i = 0; i < placementBlockers_.size(); ++i) {
    const float depth = kFieldWidth * static_cast<float>(i + 1) / 4;
    placementBlockers_[i] = currentMap_->addChild("Blocker", {kRight * (kFieldWidth - depth) / 2.f});
    UnitPlacementBlocker::addTo(*placementBlockers_[i], {depth, kFieldWidth, kFieldWidth});
  }
}

void LandscapeMapManager::startBattle() {
  showBlocker(0);
}

void LandscapeMapManager::showPlacementBlocker() {
  showBlocker(mainScript->getMapAreaLock());
}

void LandscapeMapManager::showBlocker(int areaLock) {
  for (std::size_t i = 0; i < placementBlockers_.size(); ++i)
    placementBlockers_[i]->setActive(std::cmp_equal(i + 1, areaLock));
}

}  // namespace tussle
