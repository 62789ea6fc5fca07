#include "content/creatures/reading/ShapeReader.h"

#include <algorithm>
#include <vector>

namespace tussle {
namespace {

/// `places` coordinates and then `sizes` lengths.
std::vector<float> measures(const Value& value, std::size_t places, std::size_t sizes, std::string_view expectation) {
  const std::vector<float> numbers = value.numbers();
  if (numbers.size() != places + sizes || *std::min_element(numbers.begin() + places, numbers.end()) <= 0) {
    value.reject(expectation);
  }
  return numbers;
}

}  // namespace

std::optional<BodyShape> readShape(Statement& statement) {
  if (const Value ball = statement.option("ball")) {
    const std::vector<float> n = measures(ball, 3, 1, "a centre and a radius");
    return BodyShape::ball({n[0], n[1], n[2]}, n[3]);
  }
  if (const Value capsule = statement.option("capsule")) {
    const std::vector<float> n = measures(capsule, 6, 1, "two ends and a radius");
    return BodyShape::capsule({n[0], n[1], n[2]}, {n[3], n[4], n[5]}, n[6]);
  }
  if (const Value box = statement.option("box")) {
    const std::vector<float> n = measures(box, 3, 3, "a centre and three half extents");
    return BodyShape::box({{n[0], n[1], n[2]}, fromEuler(statement.option("rot").vec3(Vec3(0)))}, {n[3], n[4], n[5]});
  }
  return std::nullopt;
}

}  // namespace tussle
