#pragma once

#include <string_view>

// The end of a hold that kills: the grip crunches, the victim dies whatever its health, and its blood bursts where it
// was held. A kill takes only a victim caught by this attack, never one that the hook still holds from an earlier one.
namespace tussle {

class ClawHook;
class Object;

struct GripKill {
  /// The hook lets go before the victim dies; otherwise the corpse stays in its grip until the hook's time is up.
  bool releasesFirst = true;
  /// Only a victim that the hook still holds; otherwise also one that has torn loose since this attack caught it.
  bool whileHeld = true;
  std::string_view sound = "crunch";
  float volume = 0.5f;
  float spatialBlend = 0.7f;
  /// Of the blood burst.
  float burstScale = 1;
};

/// The kill of the living unit that `hook` caught at or after `attackBegan` (a scene time) and, as `kill` says, holds
/// still; `unit` is the killer's root, which the burst follows. Answers false, and leaves the hook alone, when there is
/// none.
bool killInGrip(ClawHook& hook, const GripKill& kill, Object& unit, float attackBegan);

}  // namespace tussle
