/*
 * Measures signed distances to cones, ellipsoids and rounded boxes, and combines them into volumes
 * and their painted areas. A solid passes each request through `std::visit` to the overload for
 * the shape it holds, so a new shape needs one of each, though the generic `mirror` and `shift`
 * serve any shape with a `centre` and, for mirroring, a `toLocal`. A volume is the union of its
 * solids, and its pattern then moves or cuts the edge of that union.
 */
#include "content/models/shells/Volume.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/models/Frame.h"
#include "content/models/Noise.h"

namespace tussle {
namespace {

float distanceTo(const Cone& cone, Vec3 point) {
  // Squeezing x makes the stretched cone round, at the price of true distances along x: with width
  // 2 and radius 1, a point at x = 3 beside the axis reads 0.5, not 1.
  const Vec3 squeeze(1 / cone.width, 1, 1);
  const Vec3 axis = (cone.to.centre - cone.from.centre) * squeeze;
  const Vec3 offset = (point - cone.from.centre) * squeeze;
  const float length = glm::length(axis);
  const float along = glm::dot(offset, axis) / length;
  const float across = std::sqrt(std::max(glm::dot(offset, offset) - along * along, 0.f));
  // If one ball swallows the other, the ratio passes 1 and the root below would be of a negative
  // number, hence the clamp.
  const float sine = std::clamp((cone.from.radius - cone.to.radius) / length, -0.99f, 0.99f);
  const float cosine = std::sqrt(1 - sine * sine);
  // The position along the slanted side decides which part is nearest: before its start the first
  // ball, past its end the second, and the side between them.
  const float alongSide = cosine * along - sine * across;
  if (alongSide < 0) return glm::length(offset) - cone.from.radius;
  if (alongSide > cosine * length) return glm::length(offset - axis) - cone.to.radius;
  return across * cosine + along * sine - cone.from.radius;
}

float distanceTo(const Ellipsoid& ball, Vec3 point) {
  // The estimate is exact for a sphere: with radius 2 and a point 3 from the centre, `level` is
  // 1.5 and `slope` 0.75, which gives 1. At the centre itself `slope` is 0 and cannot be divided
  // by.
  const Vec3 scaled = ball.toLocal * (point - ball.centre) / ball.radii;
  const float level = glm::length(scaled);
  const float slope = glm::length(scaled / ball.radii);
  // The estimate runs away near the middle of a thin ellipsoid.
  const float deepest = -std::min({ball.radii.x, ball.radii.y, ball.radii.z});
  return slope > 0 ? std::max(level * (level - 1) / slope, deepest) : deepest;
}

Vec3 halfSizeAt(const RoundBox& box, float z) {
  // Runs from 0 at the -z end to 1 at the +z end, so a taper of 0.5 leaves three quarters of the
  // width in the middle.
  const float share = std::clamp(z / box.halfSize.z * 0.5f + 0.5f, 0.f, 1.f);
  return box.halfSize * Vec3(glm::mix(Vec2(1), box.taper, share), 1);
}

float distanceTo(const RoundBox& box, Vec3 point) {
  const Vec3 local = box.toLocal * (point - box.centre);
  // Measures to a core that is smaller by the rounding, which is taken off again at the end. With
  // half size 1 and rounding 0.2, a point at x = 1.5 is 0.7 from the core and 0.5 from the box.
  const Vec3 beyond = glm::abs(local) - halfSizeAt(box, local.z) + box.rounding;
  return glm::length(glm::max(beyond, 0.f)) + std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.f) - box.rounding;
}

Knot boundsOf(const Cone& cone) {
  const float radius = std::max(cone.from.radius, cone.to.radius) * std::max(cone.width, 1.f);
  return {(cone.from.centre + cone.to.centre) / 2.f, glm::distance(cone.from.centre, cone.to.centre) / 2 + radius};
}
Knot boundsOf(const Ellipsoid& ball) {
  return {ball.centre, std::max({ball.radii.x, ball.radii.y, ball.radii.z})};
}
Knot boundsOf(const RoundBox& box) {
  return {box.centre, glm::length(box.halfSize) * std::max({1.f, box.taper.x, box.taper.y})};
}

/// `corner` has components of -1, 0 and 1.
Vec3 extremeOf(const Cone& cone, Vec3 corner) {
  const Knot& end = glm::dot(corner, cone.to.centre - cone.from.centre) > 0 ? cone.to : cone.from;
  return end.centre + glm::normalize(corner) * Vec3(cone.width, 1, 1) * end.radius;
}
Vec3 extremeOf(const Ellipsoid& ball, Vec3 corner) {
  return ball.centre + glm::transpose(ball.toLocal) * (glm::normalize(corner) * ball.radii);
}
Vec3 extremeOf(const RoundBox& box, Vec3 corner) {
  const Vec3 core = corner * (halfSizeAt(box, corner.z * box.halfSize.z) - box.rounding);
  return box.centre + glm::transpose(box.toLocal) * (core + glm::normalize(corner) * box.rounding);
}

void mirror(Cone& cone) {
  cone.from.centre *= kMirror;
  cone.to.centre *= kMirror;
}
void mirror(auto& oriented) {
  oriented.centre *= kMirror;
  // Column 0 multiplies the x of an offset, so negating it cancels the flipped x, and a mirrored
  // point gets the local coordinates its original had. The transpose is still the inverse.
  oriented.toLocal[0] *= -1.f;
}

void shift(Cone& cone, Vec3 offset) {
  cone.from.centre += offset;
  cone.to.centre += offset;
}
void shift(auto& centred, Vec3 offset) {
  centred.centre += offset;
}

/// How far the bar at `point` reaches out of its volume.
float stripeReach(Vec3 stripes, Vec3 point) {
  constexpr float kWobble = 0.18f;
  constexpr float kBarShare = 0.55f;
  const float phase = (point.z + stripes.z * point.y) / stripes.x + kWobble * valueNoise(point / stripes.x);
  // 0 in the middle of a bar and 1 from its edge on, where the reach ends. A phase of 3.5 is the
  // middle of bar 3, which ends 0.275 to either side.
  const float offCentre = std::min(std::abs(glm::fract(phase) - 0.5f) * 2 / kBarShare, 1.f);
  const float ownLength = 0.65f + 0.5f * latticeHash(static_cast<int>(std::floor(phase)));
  return stripes.y * (1 - offCentre * offCentre) * ownLength;
}

}  // namespace

float Solid::distance(Vec3 point) const {
  return std::visit([point](const auto& solid) { return distanceTo(solid, point); }, shape);
}

Knot Solid::bounds() const {
  return std::visit([](const auto& solid) { return boundsOf(solid); }, shape);
}

std::vector<Vec3> Solid::outline() const {
  std::vector<Vec3> points;
  for (int index = 0; index < 27; ++index) {
    const Vec3 corner(index % 3 - 1, index / 3 % 3 - 1, index / 9 - 1);
    // The zero corner has no direction and cannot be normalised.
    if (corner == Vec3(0)) continue;
    points.push_back(std::visit([corner](const auto& solid) { return extremeOf(solid, corner); }, shape));
  }
  return points;
}

Solid Solid::mirrored(int twinBone) const {
  Solid image{shape, twinBone};
  std::visit([](auto& solid) { mirror(solid); }, image.shape);
  return image;
}

Solid Solid::moved(Vec3 offset) const {
  Solid copy = *this;
  std::visit([offset](auto& solid) { shift(solid, offset); }, copy.shape);
  return copy;
}

void Volume::fitBounds() {
  bounds = {};
  // The centre must be complete before the radius is measured from it. Call this again whenever
  // `solids` changes.
  for (const Solid& solid : solids) bounds.centre += solid.bounds().centre / static_cast<float>(solids.size());
  for (const Solid& solid : solids) {
    const Knot own = solid.bounds();
    bounds.radius = std::max(bounds.radius, glm::distance(own.centre, bounds.centre) + own.radius);
  }
}

float Volume::distance(Vec3 point) const {
  float nearest = std::numeric_limits<float>::max();
  for (const Solid& solid : solids) nearest = std::min(nearest, solid.distance(point));
  return nearest;
}

float Volume::paintDistance(Vec3 point) const {
  constexpr float kRoughFeature = 2.5f;
  const auto& [rough, stripes, spots, patches, bands, along] = pattern;
  // Growth, roughness and stripes move the edge first; spots, patches and bands then only take
  // paint away, through `max`. Spots and patches are skipped where the edge is at least one
  // spacing off, since the result there is positive anyway.
  float edge = distance(point) - grow;
  if (rough > 0) edge += rough * valueNoise(point / (rough * kRoughFeature));
  if (stripes.x > 0) edge -= stripeReach(stripes, point);
  if (edge < spots.x && spots.x > 0) edge = std::max(edge, (cellDistances(point / spots.x).x - spots.y) * spots.x);
  if (edge < patches.x && patches.x > 0) {
    const Vec2 nearest = cellDistances(point / patches.x);
    edge = std::max(edge, (patches.y - (nearest.y - nearest.x)) * patches.x / 2);
  }
  if (bands.x > 0) {
    // 0 in the middle of a band and 0.5 between two. With a painted share of 0.5, paint lies where
    // this is under 0.25, which is half of each period.
    const float offCentre = std::abs(glm::fract(glm::dot(point, along) / bands.x) - 0.5f);
    edge = std::max(edge, (offCentre - bands.y / 2) * bands.x);
  }
  return edge;
}

}  // namespace tussle
