/*
 * Measures how far apart or how deep two convex shapes are, with a normal from the first to the
 * second. separate picks a closed form by kind and leaves the other pairs to separateBySearch.
 * Round shapes are handled as a core segment, with the radius taken off afterwards; boxes are
 * compared along the directions that could part them. Results beyond the margin come back empty,
 * often before the contact point is worked out.
 */
#include "engine/physics/geometry/Separation.h"

#include <utility>

namespace tussle::physics {
namespace {

constexpr float kTiny = 1e-10f;
/// An edge must part two shapes by this much more than a face does (m): faces give steadier contacts.
constexpr float kFacePreference = 0.005f;

std::pair<Vec3, Vec3> nearestOnSegments(Vec3 centerA, Vec3 halfA, Vec3 centerB, Vec3 halfB) {
  const Vec3 offset = centerB - centerA;
  const float aa = dot(halfA, halfA);
  const float bb = dot(halfB, halfB);
  const float ab = dot(halfA, halfB);
  const float skew = aa * bb - ab * ab;
  // Parallel segments, or one of no length, have no single answer, so the search starts from the
  // middle of A.
  const float along = skew > 1e-6f * aa * bb ? (dot(offset, halfA) * bb - dot(offset, halfB) * ab) / skew : 0;
  const Vec3 onB = nearestOnSegment(centerB, halfB, centerA + halfA * std::clamp(along, -1.0f, 1.0f));
  // Clamping onto B may have moved the point, so A's nearest point is taken afresh from it.
  return {nearestOnSegment(centerA, halfA, onB), onB};
}

std::optional<Separation> roundAndRound(const Shape& a, const Shape& b, float margin) {
  const auto [onA, onB] = nearestOnSegments(a.center, a.halfSegment(), b.center, b.halfSegment());
  const float reach = a.radius + b.radius + margin;
  if (dot(onB - onA, onB - onA) > reach * reach) return {};
  return separateBalls(onA, a.radius, onB, b.radius);
}

/// The point of the segment `center` ± `half` nearest to a box around zero. The slope of the squared distance rises
/// along the segment, and is straight between the places where the segment crosses the box's planes.
Vec3 nearestToBox(Vec3 center, Vec3 half, Vec3 box) {
  const auto slope = [&](float along) {
    const Vec3 point = center + half * along;
    return dot(half, point - glm::clamp(point, -box, box));
  };
  float low = -1;
  float high = 1;
  float lowSlope = slope(low);
  // The slope never falls along the segment, so if it is not negative here, the start is nearest.
  // A segment of no length also ends here.
  if (lowSlope >= 0) return center - half;
  float highSlope = slope(high);
  if (highSlope <= 0) return center + half;
  for (int plane = 0; plane < 6; ++plane) {
    const int axis = plane / 2;
    if (half[axis] == 0) continue;
    const float along = ((plane % 2 ? box[axis] : -box[axis]) - center[axis]) / half[axis];
    // Only crossings within the bracket can narrow it; `low` keeps a negative slope and `high` one
    // of zero or more.
    if (along <= low || along >= high) continue;
    const float value = slope(along);
    (value < 0 ? low : high) = along;
    (value < 0 ? lowSlope : highSlope) = value;
  }
  // Between the last two crossings the slope is straight, so its zero follows by proportion. The
  // denominator cannot be zero, as lowSlope is below zero and highSlope is not.
  return center + half * (low + (high - low) * lowSlope / (lowSlope - highSlope));
}

std::optional<Separation> roundAndBox(const Shape& round, const Shape& box, float margin) {
  const Vec3 center = box.toLocal(round.center);
  const Vec3 half = round.halfSegment() * box.axes;
  const Vec3 gaps = abs(center) - abs(half) - box.extent;
  // The axis of the widest gap is the quickest way out when the segment is inside. For a ball of
  // radius 0.2 at x = 0.8 in a box of half size 1, gaps.x is -0.2, so the distance becomes -0.4
  // and the normal -x.
  const int axis = gaps.x > gaps.y && gaps.x > gaps.z ? 0 : (gaps.y > gaps.z ? 1 : 2);
  if (gaps[axis] > round.radius + margin) return {};

  const Vec3 core = nearestToBox(center, half, box.extent);
  const Vec3 onBox = glm::clamp(core, -box.extent, box.extent);
  const float distance = length(onBox - core);
  if (distance > round.radius + margin) return {};
  // A shorter offset is too small to give a reliable direction.
  if (distance > 1e-4f)
    return Separation{box.toWorld(onBox), box.axes * ((onBox - core) / distance), distance - round.radius};
  // The segment itself is inside: it leaves through the nearest face.
  return Separation{box.toWorld(core), box.axes[axis] * -std::copysign(1.0f, center[axis]), gaps[axis] - round.radius};
}

float reachAlong(const Shape& box, Vec3 direction) {
  // Half the box's width along a direction: extents (1, 2, 3) along the local (0.6, 0.8, 0) give
  // 0.6 + 1.6 = 2.2.
  return dot(abs(direction * box.axes), box.extent);
}

/// The middle of the edge along `axis` that is farthest in a direction.
Vec3 edgeToward(const Shape& box, int axis, Vec3 direction) {
  Vec3 corner = box.toLocal(box.support(direction));
  // Zeroing the corner's coordinate along the edge moves it to the edge's middle.
  corner[axis] = 0;
  return box.toWorld(corner);
}

/// Tries the fifteen directions that can part two boxes.
std::optional<Separation> boxAndBox(const Shape& a, const Shape& b, float margin) {
  const Vec3 offset = b.center - a.center;
  Separation widest{Vec3(0), Vec3(0), -std::numeric_limits<float>::max()};
  const auto widens = [&](Vec3 direction, float lead) {
    const float along = dot(offset, direction);
    const float gap = std::abs(along) - reachAlong(a, direction) - reachAlong(b, direction);
    // The largest gap wins: the widest parting, or when all are negative, the shallowest overlap.
    if (gap <= widest.distance + lead) return false;
    widest.normal = along < 0 ? -direction : direction;
    widest.distance = gap;
    return true;
  };
  for (int axis = 0; axis < 3; ++axis) {
    widens(a.axes[axis], 0);
    widens(b.axes[axis], 0);
    // One direction with a gap beyond the margin proves the boxes apart.
    if (widest.distance > margin) return {};
  }
  int edges = -1;
  for (int pair = 0; pair < 9; ++pair) {
    const Vec3 across = cross(a.axes[pair / 3], b.axes[pair % 3]);
    const float sineSquared = dot(across, across);
    // Nearly parallel edges give no usable direction and are skipped. The lead applies until one
    // edge pair wins: against a face at -0.020 an edge needs more than -0.015, and after that a
    // pair only has to beat the best so far.
    if (sineSquared > 1e-4f && widens(across / std::sqrt(sineSquared), edges < 0 ? kFacePreference : 0)) edges = pair;
  }
  if (widest.distance > margin) return {};
  if (edges < 0) {
    // For a face direction, a's center is clamped into b and the result into a, which gives one
    // point for the pair.
    const Vec3 corner = b.toWorld(glm::clamp(b.toLocal(a.center), -b.extent, b.extent));
    widest.point = a.toWorld(glm::clamp(a.toLocal(corner), -a.extent, a.extent));
    return widest;
  }
  const int i = edges / 3;
  const int j = edges % 3;
  const auto [onA, onB] = nearestOnSegments(edgeToward(a, i, widest.normal), a.axes[i] * a.extent[i],
                                            edgeToward(b, j, -widest.normal), b.axes[j] * b.extent[j]);
  widest.point = (onA + onB) * 0.5f;
  return widest;
}

}  // namespace

Vec3 nearestOnSegment(Vec3 center, Vec3 half, Vec3 point) {
  // kTiny keeps a segment of no length from dividing zero by zero; the answer is then its center.
  return center + half * std::clamp(dot(point - center, half) / (dot(half, half) + kTiny), -1.0f, 1.0f);
}

Separation separateBalls(Vec3 centerA, float radiusA, Vec3 centerB, float radiusB) {
  const float apart = length(centerB - centerA);
  // Balls with the same center have no direction between them, so up is used.
  const Vec3 normal = apart > 1e-6f ? (centerB - centerA) / apart : Vec3(0, 1, 0);
  const float distance = apart - radiusA - radiusB;
  // Halfway between the surfaces: two balls of radius 1 with centers 1.8 apart overlap by 0.2, and
  // the point is 0.9 from each.
  return {centerA + normal * (radiusA + distance / 2), normal, distance};
}

[[gnu::flatten]] std::optional<Separation> separate(const Shape& a, const Shape& b, float margin) {
  // The kinds must be in order: with a round `b`, `a` is taken to be round too without a check.
  if (b.kind == ShapeKind::Round) return roundAndRound(a, b, margin);
  if (b.kind != ShapeKind::Box) return separateBySearch(a, b, margin);
  return a.kind == ShapeKind::Round ? roundAndBox(a, b, margin) : boxAndBox(a, b, margin);
}

}  // namespace tussle::physics
