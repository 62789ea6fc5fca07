#pragma once

namespace tussle {

/// While it holds, nothing is hurt, by contact or otherwise: units that stand in an editor wait for their battle.
/// Scenes that fight at once never set it.
struct Truce {
  static inline bool holds = false;
};

}  // namespace tussle
