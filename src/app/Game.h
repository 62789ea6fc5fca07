#pragma once

#include "engine/scene/SceneDirector.h"

namespace tussle {

/// The whole game but for its window and its sound device: opens the player's files and starts at the logo.
class Game {
public:
  enum class Sound { Heard, Missing };

  /// Throws `ContentError` when the game's own data is damaged. Without sound the player is told so at the menu.
  explicit Game(Sound sound = Sound::Heard);

  SceneDirector director;
};

}  // namespace tussle
