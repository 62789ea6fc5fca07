#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Image.h"
#include "engine/core/Math.h"

// The landscapes in assets/landscapes, by name: "meadow". Each is made once and kept. A bad or missing file throws
// ContentError.

namespace tussle {

class HeightField;
class Object;

/// What a battle needs to know of a landscape.
struct Battlefield {
  /// Battles are fought within this far of the middle, along x and z.
  Vec2 reach;
  /// What falls below this height dies.
  float deadlyBelow;
  /// A good place to look at it from.
  Pose view;
  std::shared_ptr<const HeightField> ground;
  /// Of its water or ice; far below everything when it has none.
  float waterLevel;

  /// Of the ground at (x, z), or of the water over it.
  float surfaceHeight(const Vec2& place) const;
};

const Battlefield& battlefield(std::string_view name);
/// Where a thing stands at (x, z): on the ground, or on the ice or the bridge over it.
float standingHeight(std::string_view name, const Vec2& place);

/// Everything that is seen of it, under `parent`, which must stand at the origin. The scene brings the sky and the sun.
void addLandscapeLook(Object& parent, std::string_view name);
/// Its ground, and whatever stands on that, as static colliders.
void addLandscapeColliders(Object& parent, std::string_view name);
/// By day, from its `view`.
Image drawLandscape(std::string_view name, int width, int height);

std::vector<std::string> landscapeNames();

}  // namespace tussle
