#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace tussle {

class AudioSourceWrapper;

/// A weapon's looping sound, of which a scene plays at most three of one kind at once. A loop that stops frees its
/// place for another.
class CappedLoop {
public:
  /// `kind` must outlive it.
  explicit CappedLoop(std::string_view kind = {}) : kind_(kind) {}

  void attach(AudioSourceWrapper& sound);
  /// At each activation of a part of its kind: the loops heard are counted afresh.
  void countAfresh() const;
  /// Unless three of its kind already play.
  void play();
  void stop();

private:
  int& heard() const;

  std::string_view kind_;
  Ref<AudioSourceWrapper> sound_;
};

}  // namespace tussle
