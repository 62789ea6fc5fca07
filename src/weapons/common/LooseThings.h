#pragma once

namespace tussle {

class Object;

/// The current scene's parent of what belongs to no unit or block: bullets in flight, splashes and blasts.
Object& looseThings();

/// For whoever clears the map: nothing from the last battle may hit the next.
void clearLooseThings();

}  // namespace tussle
