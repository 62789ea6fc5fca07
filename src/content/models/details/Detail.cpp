/*
 * Turns one detail into a submesh for one level of detail. The shape answers with loose triangles,
 * asking `DetailContext` how coarse to be; these are then repeated, given normals, colours and
 * skins, and last of all placed in the model. Everything before the placing works in the frame's
 * own units.
 */
#include "content/models/details/Detail.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "content/models/ModelDefinition.h"

namespace tussle {
namespace {

/// Shares of the model's size, and of the finest level's sides.
struct Coarseness {
  float smallest;
  float tolerance;
  float sides;
};
// Indexed by level. In a model of size 2, level 1 drops what is under 0.05 and lets outlines stray
// by 0.01.
constexpr std::array kCoarseness{Coarseness{0, 0, 1}, Coarseness{0.025f, 0.005f, 0.67f},
                                 Coarseness{0.1f, 0.02f, 0.45f}};

const Coarseness& coarseness(int level) {
  return kCoarseness.at(level);
}

// Each copy is worked out from the original, not from the one before: with a step of 0.1 and a
// growth of 0.5, copy 2 is moved by 0.2 and scaled by 0.25.
Soup repeated(const Soup& soup, const Detail::Repeat& repeat, Vec3 anchor) {
  Soup copies;
  for (int copy = 0; copy < repeat.count; ++copy) {
    const auto times = static_cast<float>(copy);
    const Quat turn = fromEuler(repeat.turn * times);
    const float scale = std::pow(repeat.grow, times);
    for (Soup::Triangle triangle : soup.triangles) {
      for (Soup::Corner& corner : triangle.corners) {
        // The first copy stays exactly where it is: points on the mirror plane must not drift off it.
        if (copy > 0) corner.position = anchor + repeat.step * times + turn * (corner.position - anchor) * scale;
      }
      copies.triangles.push_back(triangle);
    }
  }
  return copies;
}

/// Averages the normals of the triangles round a point, except across a crease.
class CreasedNormals {
public:
  explicit CreasedNormals(const Soup& soup) {
    for (const Soup::Triangle& triangle : soup.triangles) {
      for (const Soup::Corner& corner : triangle.corners) {
        around_[keyOf(corner.position)].push_back(glm::normalize(triangle.normal()));
      }
    }
  }

  Vec3 at(Vec3 point, Vec3 faceNormal) const {
    constexpr float kCreaseCosine = 0.45f;
    Vec3 sum(0);
    for (const Vec3& normal : around_.at(keyOf(point))) {
      // Keeps normals within about 63 degrees of this face, so a box's edges stay sharp and the
      // back of a sheet does not cancel its front.
      if (glm::dot(normal, faceNormal) > kCreaseCosine) sum += normal;
    }
    return glm::normalize(sum);
  }

private:
  using Key = std::array<long, 3>;
  static Key keyOf(Vec3 point) {
    // Corners are matched after rounding to 1/20,000, so that small errors do not split a point.
    constexpr float kPerMetre = 20'000;
    return {std::lround(point.x * kPerMetre), std::lround(point.y * kPerMetre), std::lround(point.z * kPerMetre)};
  }

  std::map<Key, std::vector<Vec3>> around_;
};

}  // namespace

const Shell& DetailContext::shell() const {
  return model.shells[detail.shell.value()];
}

int DetailContext::colour(std::size_t index) const {
  return detail.colours[std::min(index, detail.colours.size() - 1)];
}

Skin DetailContext::skinAt(Vec3 point) const {
  return detail.followsSkin ? model.skinAt(shell(), point) : Skin::rigid(detail.bones.front());
}

float DetailContext::smallest() const {
  // A shape is built before the frame scales it, so limits in model units are divided by that
  // scale.
  return model.size * coarseness(level).smallest / detail.frame.scale;
}
float DetailContext::tolerance() const {
  return model.size * coarseness(level).tolerance / detail.frame.scale;
}

int DetailContext::sides(int finest) const {
  // Twelve sides become 8, then 5; four stay at 4, then drop to 3. The count never exceeds
  // `finest`.
  const int fewest = std::min(finest, level < 2 ? 4 : 3);
  return std::max(fewest, static_cast<int>(std::lround(static_cast<float>(finest) * coarseness(level).sides)));
}

Submesh Detail::build(const ModelDefinition& model, int level) const {
  Submesh submesh;
  if (level > lastLevel) return submesh;
  submesh.facet = facet;
  submesh.occlusion = shape->occlusion();

  const DetailContext context{model, *this, level};
  const Soup soup = repeated(shape->build(context), repeat, shape->anchor());
  const CreasedNormals normals(soup);
  for (const Soup::Triangle& triangle : soup.triangles) {
    for (const auto& [position, shade, skin, lean] : triangle.corners) {
      const Vec3 normal = glm::normalize(normals.at(position, glm::normalize(triangle.normal())) + lean);
      const Vec3 colour = colours.empty() ? model.tinted(context.shell(), position, triangle.colour)
                                          : model.paint(triangle.colour).colour;
      // Corners are not shared, as each triangle may need its own normal and colour at the same
      // point.
      submesh.indices.push_back(static_cast<std::uint32_t>(submesh.points.size()));
      submesh.points.push_back(
          {position, normal, colour * shade, triangle.colour, skin ? *skin : context.skinAt(position)});
    }
  }
  submesh.place(frame, mirrored, model.skeleton);
  return submesh;
}

}  // namespace tussle
