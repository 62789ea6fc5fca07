/*
 * Makes and trims the raw geometry that details are built from. Quads, and the bands made of them,
 * end up in `add`, which filters out triangles without area, so callers may pass collapsed corners
 * freely. A `Sweep` remembers its sideways axis from one ring to the next, so rings must be
 * requested in order along the curve. `keyPoints` thins a line by splitting it again and again at
 * the point that strays furthest.
 */
#include "content/models/details/Soup.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tussle {
namespace {

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 span = to - from;
  // Both ends are the same point when a closed outline is first split. The plain distance to that
  // point is used then, as the division would be 0 / 0.
  const float share = from == to ? 0 : std::clamp(glm::dot(point - from, span) / glm::dot(span, span), 0.f, 1.f);
  return glm::distance(point, from + span * share);
}

void addKeyPointsBetween(const std::vector<Vec2>& line, std::size_t first, std::size_t last, float tolerance,
                         std::vector<std::size_t>& keys) {
  std::size_t worst = first;
  // Below any real distance, so a stretch with no points between its ends stops the recursion even
  // at a tolerance of 0.
  float worstError = -1;
  for (std::size_t index = first + 1; index < last; ++index) {
    const float error = distanceToSegment(line[index], line[first], line[last]);
    if (error > worstError) std::tie(worst, worstError) = std::pair(index, error);
  }
  if (worstError < tolerance) return;
  // The worst point is stored between its two halves, which leaves the indices in ascending order.
  addKeyPointsBetween(line, first, worst, tolerance, keys);
  keys.push_back(worst);
  addKeyPointsBetween(line, worst, last, tolerance, keys);
}

}  // namespace

Vec3 Soup::Triangle::normal() const {
  return glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
}

void Soup::add(const Corner& a, const Corner& b, const Corner& c, int colour) {
  constexpr float kNoArea = 1e-8f;
  const Triangle triangle{{a, b, c}, colour};
  if (glm::length(triangle.normal()) > kNoArea) triangles.push_back(triangle);
}

void Soup::addQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d, int colour) {
  add(a, b, c, colour);
  add(a, c, d, colour);
}

void Soup::addBand(const Ring& from, const Ring& to, int colour) {
  // An empty `from` adds nothing, whatever `to` holds; `addSpike` counts on this for its first
  // ring.
  for (std::size_t side = 0; side < from.size(); ++side) {
    const std::size_t next = (side + 1) % from.size();
    addQuad(from[side], from[next], to[next], to[side], colour);
  }
}

void Soup::addBacks(float shade) {
  // Counted beforehand, as the loop appends to the list it walks.
  const std::size_t count = triangles.size();
  for (std::size_t index = 0; index < count; ++index) {
    triangles.push_back(triangles[index].flipped());
    for (Corner& corner : triangles.back().corners) corner.shade *= shade;
  }
}

Soup::Ring Sweep::ring(const Soup::Corner& centre, Vec3 direction, float radius) {
  // Keeps `across_` from vanishing on a curve that runs straight along it.
  constexpr Vec3 kNudge(0, 1e-4f, 2e-4f);
  direction = glm::normalize(direction);
  across_ += kNudge;
  // Removes the part of the last ring's axis that runs along the new direction. Starting from the
  // last axis, not from a fixed one, is what prevents twisting.
  across_ = glm::normalize(across_ - direction * glm::dot(across_, direction));
  const Vec3 up = glm::cross(direction, across_);
  // A quarter step makes odd sections symmetric about `up`: three sides stand at 30, 150 and 270
  // degrees.
  const float start = sides_ % 2 == 1 ? 0.25f : 0;

  Soup::Ring ring(static_cast<std::size_t>(sides_), centre);
  for (float side = start; Soup::Corner & corner : ring) {
    const float angle = 2 * kPi * side++ / static_cast<float>(sides_);
    corner.position += (across_ * std::cos(angle) * flat_ + up * std::sin(angle)) * radius;
  }
  return ring;
}

std::vector<std::size_t> keyPoints(const std::vector<Vec2>& line, float tolerance) {
  // The line needs at least one point, because the last index is taken as size - 1.
  std::vector<std::size_t> keys{0};
  addKeyPointsBetween(line, 0, line.size() - 1, tolerance, keys);
  keys.push_back(line.size() - 1);
  return keys;
}

Vec3 curvePoint(Vec3 from, Vec3 control, Vec3 to, float share) {
  return glm::mix(glm::mix(from, control, share), glm::mix(control, to, share), share);
}

}  // namespace tussle
