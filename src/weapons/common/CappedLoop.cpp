/*
 * Limits how many loops of one kind sound at once, by a count for each kind that the scene's loops
 * share.
 */
#include "weapons/common/CappedLoop.h"

#include <map>
#include <string>

#include "engine/scene/Scene.h"
#include "shell/audio/Faders.h"

namespace tussle {
namespace {

constexpr int kMostHeard = 3;

/// The loops heard in the scene, by kind.
struct HeardLoops final : System {
  explicit HeardLoops(Scene&) {}
  std::map<std::string, int, std::less<>> heard;
};

}  // namespace

void CappedLoop::attach(AudioSourceWrapper& sound) {
  sound_ = sound;
}

// Answers a reference into the shared map, so callers change the count itself; a new kind starts
// at 0.
int& CappedLoop::heard() const {
  auto& heard = Scene::current().system<HeardLoops>().heard;
  auto found = heard.find(kind_);
  if (found == heard.end()) found = heard.emplace(std::string(kind_), 0).first;
  return found->second;
}

void CappedLoop::countAfresh() const {
  heard() = 0;
}

void CappedLoop::play() {
  // A loop that already plays is not counted twice.
  if (!sound_ || sound_->isPlaying() || heard() >= kMostHeard) return;
  ++heard();
  sound_->play();
}

void CappedLoop::stop() {
  if (!sound_ || !sound_->isPlaying()) return;
  --heard();
  sound_->stop();
}

}  // namespace tussle
