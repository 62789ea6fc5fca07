#pragma once

#include <map>
#include <string>

namespace tussle::lab {

struct PlayOptions {
  int seed = 1;
  /// As the player's clock runs.
  float seconds = 60;
  /// Draws a whole frame every few seconds. It needs a renderer.
  bool draw = false;
  /// Mixes the sound, into memory.
  bool sound = false;
  /// Logs every action.
  bool trace = false;
};

/// The maps hold all that exists in the scenes that were reached, so a count of 0 is something missed.
struct PlayReport {
  /// By name: the actions made while it was shown.
  std::map<std::string, int> scenes;
  std::map<std::string, int> popUps;
  /// By path: how often it was used.
  std::map<std::string, int> controls;
  int launches = 0;
  int battles = 0;
  int campaignBattles = 0;
};

/// Plays the whole game from its logo on by random presses, drags, keys and typed text, and launches it again when it
/// quits. It prefers the controls that it has used least. It writes and deletes files in `writableFolder()`.
PlayReport playAtRandom(const PlayOptions& options);

}  // namespace tussle::lab
