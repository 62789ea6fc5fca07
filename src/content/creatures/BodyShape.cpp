/*
 * Builds ball, capsule and box volumes, from given measures or fitted to a cloud of points, and
 * moves, mirrors, thickens and measures them. All kinds share one form, a pose and half extents,
 * so the methods that thicken or measure branch on the kind. Fitting starts from the points'
 * extents for a box, from which a ball is then averaged, and from their mean and longest direction
 * for a capsule. Methods that change a shape return a new one.
 */
#include "content/creatures/BodyShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tussle {
namespace {

/// A sculpted body is rounder than the box round it.
constexpr float kBoxFill = 0.9f;
/// Neighbours overlap at their joints, so a capsule gives up this many radii at each end.
constexpr float kCapsuleTrim = 0.4f;
/// Points spread over a sphere lie this many radii from any axis through it, on average.
constexpr float kMeanDistanceOnSphere = kPi / 4;

struct Extent {
  float low = std::numeric_limits<float>::max();
  float high = std::numeric_limits<float>::lowest();

  float middle() const { return (low + high) / 2; }
  float half() const { return (high - low) / 2; }
};

Extent extentAlong(const Vec3& axis, std::span<const Vec3> points) {
  Extent extent;
  for (const Vec3& point : points) {
    extent.low = std::min(extent.low, dot(point, axis));
    extent.high = std::max(extent.high, dot(point, axis));
  }
  return extent;
}

Vec3 mean(std::span<const Vec3> points) {
  Vec3 sum(0);
  for (const Vec3& point : points) sum += point;
  return sum / static_cast<float>(points.size());
}

/// The direction in which the points spread most, by squaring their covariance until one direction is left.
Vec3 longAxis(std::span<const Vec3> points, const Vec3& centre) {
  constexpr int kSquarings = 10;
  // The tiny diagonal keeps the trace above zero when all points coincide, so the division below
  // stays defined.
  Mat3 spread(1e-9f);
  for (const Vec3& point : points) spread += glm::outerProduct(point - centre, point - centre);
  for (int i = 0; i < kSquarings; ++i) {
    // Dividing by the trace before each squaring keeps the entries from overflowing or vanishing.
    // Ten squarings make the 1024th power, in which a direction with 0.99 of the greatest spread
    // shrinks to about 0.00003 of it.
    spread /= spread[0][0] + spread[1][1] + spread[2][2];
    spread *= spread;
  }
  // Each column is now nearly a multiple of the long axis. The longest is the most exact, and a
  // tie goes to z, which stands first.
  return normalized(std::ranges::max(std::array{spread[2], spread[1], spread[0]}, {}, lengthSquared));
}

BodyShape fittedBox(std::span<const Vec3> points) {
  const Extent x = extentAlong(kRight, points);
  const Extent y = extentAlong(kUp, points);
  const Extent z = extentAlong(kForward, points);
  return BodyShape::box({{x.middle(), y.middle(), z.middle()}}, Vec3(x.half(), y.half(), z.half()) * kBoxFill);
}

BodyShape fittedCapsule(std::span<const Vec3> points) {
  const Vec3 centre = mean(points);
  const Vec3 axis = longAxis(points, centre);
  float distances = 0;
  for (const Vec3& point : points) distances += length(cross(point - centre, axis));
  const float radius = distances / static_cast<float>(points.size()) / kMeanDistanceOnSphere;

  const Extent along = extentAlong(axis, points);
  // The mean leans towards wherever points are dense, so it is slid along the axis to halfway
  // between the ends.
  const Vec3 middle = centre + axis * (along.middle() - dot(centre, axis));
  // With a half length of 1 and a radius of 0.2 the caps' centres lie 0.72 from the middle, and
  // the capsule ends at 0.92. Points too stubby for that give 0, and so a ball.
  const Vec3 toCap = axis * std::max(0.f, along.half() - radius * (1 + kCapsuleTrim));
  return BodyShape::capsule(middle - toCap, middle + toCap, radius);
}

}  // namespace

BodyShape BodyShape::ball(const Vec3& centre, float radius) {
  return {Kind::Ball, {centre}, Vec3(radius)};
}

BodyShape BodyShape::capsule(const Vec3& from, const Vec3& to, float radius) {
  // Equal ends give lookRotation no direction to face.
  if (from == to) return ball(from, radius);
  return {
      Kind::Capsule, {(from + to) / 2.f, lookRotation(to - from)}, {radius, radius, distance(from, to) / 2 + radius}};
}

BodyShape BodyShape::box(const Pose& pose, const Vec3& halfSize) {
  return {Kind::Box, pose, halfSize};
}

BodyShape BodyShape::fitted(Kind kind, std::span<const Vec3> outline) {
  if (kind == Kind::Capsule) return fittedCapsule(outline);
  BodyShape bounds = fittedBox(outline);
  if (kind == Kind::Box) return bounds;
  // The mean of the three half extents, with the box's shrinking undone: 0.9, 1.8 and 2.7 give 5.4
  // / 2.7 = 2.
  return ball(bounds.pose.position, dot(bounds.halfSize, Vec3(1)) / (3 * kBoxFill));
}

BodyShape BodyShape::mirrored() const {
  return {kind, {tussle::mirrored(pose.position), tussle::mirrored(pose.rotation)}, halfSize};
}

BodyShape BodyShape::movedBy(const Pose& move) const {
  return {kind, move * pose, halfSize};
}

BodyShape BodyShape::thickened(float factor) const {
  // A round shape grows by the same length on every axis: radius 0.2 and z 0.5 at factor 1.5
  // become 0.3 and 0.6, so z - x stays 0.3.
  return {kind, pose, kind == Kind::Box ? halfSize * factor : halfSize + halfSize.x * (factor - 1)};
}

float BodyShape::reach(const Vec3& direction) const {
  const Vec3 along = glm::abs(glm::conjugate(pose.rotation) * direction);
  // A round shape is a segment of half length z - x grown by its radius; for a ball that segment
  // is a point.
  const float fromCentre = kind == Kind::Box ? dot(along, halfSize) : halfSize.x + along.z * (halfSize.z - halfSize.x);
  return dot(pose.position, direction) + fromCentre;
}

float BodyShape::largestMoment(float mass) const {
  const Vec3 squares = halfSize * halfSize;
  // The moment is largest about the shortest axis, so its square is left out. Divided by 3 this is
  // exact for a box, and by 5 for a ball; a capsule counts as an ellipsoid.
  const float twoLargest = dot(squares, Vec3(1)) - std::min({squares.x, squares.y, squares.z});
  return mass * twoLargest / (kind == Kind::Box ? 3.f : 5.f);
}

Vec3 mirrored(const Vec3& point) {
  return {-point.x, point.y, point.z};
}

Quat mirrored(const Quat& rotation) {
  // Mirroring in x keeps the sense of a turn about x and reverses those about y and z.
  return quatXyzw(rotation.x, -rotation.y, -rotation.z, rotation.w);
}

}  // namespace tussle
