/*
 * Finds a bone's index by scanning for its exact name; the first match wins.
 */
#include "content/models/Skeleton.h"

#include <algorithm>

namespace tussle {

std::optional<int> Skeleton::find(std::string_view name) const {
  const auto found = std::ranges::find(bones, name, &Bone::name);
  if (found == bones.end()) return std::nullopt;
  return static_cast<int>(found - bones.begin());
}

}  // namespace tussle
