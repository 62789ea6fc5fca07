#pragma once

#include <cstddef>

namespace tussle {

class Object;

/// Spent spears and arrows that a battle keeps lying about; beyond them the oldest goes. An endless battle, as one of
/// spawners, would otherwise pile them up without end.
inline constexpr std::size_t kMostLitter = 400;

/// The current scene's parent of what belongs to no unit or block: bullets in flight, splashes and blasts.
Object& looseThings();

/// Counts a spent thing among the litter, and removes the oldest beyond `kMostLitter`. A thing that a unit left lying
/// about has that unit's root as its `owner`, and goes once the owner has gone.
void keepAsLitter(Object& thing, Object* owner = nullptr);

/// For a spawner that removes a corpse: what the unit left lying about goes with it, `delay` seconds from now. Else an
/// endless battle of spawners would hold more with each unit, up to `kMostLitter`.
void removeLitterOf(const Object& owner, float delay);

/// For whoever clears the map: nothing from the last battle may hit the next.
void clearLooseThings();

}  // namespace tussle
