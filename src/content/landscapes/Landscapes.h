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
  /// In English.
  std::string title;
  /// Battles are fought within this far of the middle, along x and z.
  Vec2 reach;
  /// What falls below this height dies.
  float deadlyBelow;
  /// A good place to look at it from.
  Pose view;
  std::shared_ptr<const HeightField> ground;
};

const Battlefield& battlefield(std::string_view name);

/// Everything that is seen of it, under `parent`, which must stand at the origin. The scene brings the sky and the sun.
void addLandscapeLook(Object& parent, std::string_view name);
/// Its ground, and whatever stands on that, as static colliders.
void addLandscapeColliders(Object& parent, std::string_view name);
/// By day, from its `view`.
Image drawLandscape(std::string_view name, int width, int height);

std::vector<std::string> landscapeNames();

}  // namespace tussle
