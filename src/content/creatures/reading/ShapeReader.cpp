/*
 * Reads a ball, a capsule or a box from a statement's options, trying them in that order and
 * stopping at the first one present. The numbers are checked by count and size, scaled by the size
 * of the model's scale, and reflected if its x is negative.
 */
#include "content/creatures/reading/ShapeReader.h"

#include <algorithm>
#include <vector>

namespace tussle {
namespace {

/// `places` coordinates and then `sizes` lengths.
std::vector<float> measures(const Value& value, std::size_t places, std::size_t sizes, std::string_view expectation) {
  std::vector<float> numbers = value.numbers();
  // The count is tested first, since the search for the smallest length would run past the end of
  // a short list. Coordinates may have any sign.
  if (numbers.size() != places + sizes || *std::min_element(numbers.begin() + places, numbers.end()) <= 0) {
    value.reject(expectation);
  }
  return numbers;
}

}  // namespace

std::optional<BodyShape> readShape(Statement& statement, const Vec3& scale) {
  const Vec3 size = glm::abs(scale);
  std::vector<float> n;
  const auto vector = [&](int first) { return Vec3(n[first], n[first + 1], n[first + 2]) * size; };
  // A radius cannot stretch along one axis, so it takes the mean scale: .5 at a scale of 1,1,4
  // becomes 1.
  const auto radius = [&] { return n.back() * dot(size, Vec3(1)) / 3; };
  const auto placed = [&](const BodyShape& shape) { return scale.x < 0 ? shape.mirrored() : shape; };
  if (const Value ball = statement.option("ball")) {
    n = measures(ball, 3, 1, "a centre and a radius");
    return placed(BodyShape::ball(vector(0), radius()));
  }
  if (const Value capsule = statement.option("capsule")) {
    n = measures(capsule, 6, 1, "two ends and a radius");
    return placed(BodyShape::capsule(vector(0), vector(3), radius()));
  }
  if (const Value box = statement.option("box")) {
    n = measures(box, 3, 3, "a centre and three half extents");
    return placed(BodyShape::box({vector(0), fromEuler(statement.option("rot").vec3(Vec3(0)))}, vector(3)));
  }
  return std::nullopt;
}

}  // namespace tussle
