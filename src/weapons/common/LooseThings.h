#pragma once

#include <cstddef>

namespace tussle {

class Object;

/// Spent spears and arrows that a battle keeps lying about; beyond them the oldest goes. An endless battle, as one of
/// spawners, would otherwise pile them up without end.
inline constexpr std::size_t kMostLitter = 400;

/// The current scene's parent of what belongs to no unit or block: bullets in flight, splashes and blasts.
Object& looseThings();

/// Counts a spent thing among the litter, and removes the oldest beyond `kMostLitter`.
void keepAsLitter(Object& thing);

/// For whoever clears the map: nothing from the last battle may hit the next.
void clearLooseThings();

}  // namespace tussle
