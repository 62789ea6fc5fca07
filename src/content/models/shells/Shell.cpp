/*
 * Evaluates a shell as a distance field and answers questions about its surface. `distance` merges
 * the volumes in their listed order; `normal` samples it, and `snap` uses both to walk a point to
 * the surface. Colours and bones are looked up separately, from the volumes themselves.
 */
#include "content/models/shells/Shell.h"

#include <algorithm>
#include <cmath>

#include "content/models/Noise.h"

namespace tussle {
namespace {

constexpr float kFar = 1000;

float smoothMin(float a, float b, float blend) {
  // Where both distances are equal the result dips by a quarter of the blend: 0.1 and 0.1 with a
  // blend of 0.1 give 0.075. Once they differ by the blend or more, it is the plain minimum.
  if (blend <= 0) return std::min(a, b);
  const float overlap = std::max(blend - std::abs(a - b), 0.f) / blend;
  return std::min(a, b) - overlap * overlap * blend / 4;
}

}  // namespace

std::pair<Vec3, Vec3> Shell::sampledBox() const {
  Vec3 low(kFar);
  Vec3 high(-kFar);
  for (const Volume& volume : volumes) {
    if (volume.role != Volume::Role::Add) continue;
    for (const Solid& solid : volume.solids) {
      const Knot bounds = solid.bounds();
      const float reach = bounds.radius + volume.blend + bump + 3 * cell;
      low = glm::min(low, bounds.centre - reach);
      high = glm::max(high, bounds.centre + reach);
    }
  }
  if (symmetric) low.x = -1.5f * cell;
  // Without added volumes, `high` would lie below `low`; this shrinks the box to a point instead.
  return {low, glm::max(low, high)};
}

float Shell::distance(Vec3 point) const {
  constexpr float kBumpFeature = 3.5f;
  float field = kFar;
  for (const Volume& volume : volumes) {
    // Order matters: a cut removes only from volumes listed before it.
    if (volume.role != Volume::Role::Add && volume.role != Volume::Role::Cut) continue;
    const float atLeast = glm::distance(point, volume.bounds.centre) - volume.bounds.radius;
    if (volume.role == Volume::Role::Add) {
      // Skips volumes whose bounding sphere is too far away to change the field, even through
      // blending.
      if (atLeast < field + volume.blend) field = smoothMin(field, volume.distance(point), volume.blend);
    } else if (atLeast < volume.blend - field) {
      // Negating the field turns the smooth minimum into a smooth maximum, which carves the volume
      // out.
      field = -smoothMin(-field, volume.distance(point), volume.blend);
    }
  }
  return bump > 0 ? field + bump * valueNoise(folded(point) / (bump * kBumpFeature)) : field;
}

Vec3 Shell::normal(Vec3 point, float reach) const {
  Vec3 gradient(0);
  // Four corners of a tetrahedron give the gradient with four lookups, where sampling along each
  // axis takes six.
  for (const Vec3& corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)}) {
    gradient += corner * distance(point + corner * reach);
  }
  if (symmetric && point.x == 0) gradient.x = 0;
  const float length = glm::length(gradient);
  return length > 0 ? gradient / length : Vec3(0, 1, 0);
}

Vec3 Shell::snap(Vec3 point) const {
  constexpr int kSteps = 12;
  constexpr float kDamping = 0.7f;
  // In a true distance field each step leaves 30% of the gap: 0.1, 0.03, 0.009. The damping guards
  // against overshooting where blends and bumps distort distances.
  for (int step = 0; step < kSteps; ++step) point -= normal(point, cell / 3) * distance(point) * kDamping;
  return point;
}

int Shell::colourAt(Vec3 point) const {
  int top = colour;
  for (const Volume& volume : volumes) {
    // `onlyOver` is compared with the colour painted so far, so later volumes cover earlier ones
    // and their order matters.
    const bool applies = volume.paints() && (volume.onlyOver == Volume::kNoColour || volume.onlyOver == top);
    if (applies && volume.paintDistance(folded(point)) < 0) top = volume.colour;
  }
  return top;
}

void Shell::boneDistances(Vec3 point, std::span<float> distances) const {
  std::ranges::fill(distances, kFar);
  for (const Volume& volume : volumes) {
    if (volume.role != Volume::Role::Add) continue;
    for (const Solid& solid : volume.solids) {
      // `distances` needs an entry for every bone that the solids name.
      float& nearest = distances[solid.bone];
      nearest = std::min(nearest, solid.distance(point));
    }
  }
}

}  // namespace tussle
