#pragma once

#include "engine/scene/SceneDirector.h"

namespace tussle {

/// The whole game but for its window and its sound device: opens the player's files and starts at the logo.
class Game {
public:
  /// Throws `ContentError` when the game's own data is damaged.
  Game();

  SceneDirector director;
};

}  // namespace tussle
