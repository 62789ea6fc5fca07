// Flat things cut from an outline: blades, shields, crests and emblems.

#include <algorithm>
#include <cmath>

#include "content/models/ModelDefinition.h"
#include "content/text/Statement.h"

namespace tussle {
namespace {

/// The part of a convex polygon on the side of x = `limit` that `side` (1 or -1) points to.
Soup::Ring clipped(const Soup::Ring& polygon, float limit, float side) {
  // Walks the edges in turn: a corner on the kept side stays, and an edge that changes sides adds
  // the point where it crosses. With `limit` 1 and `side` 1, an edge from x = 0 to x = 4 has
  // depths -1 and 3, so it is cut at -1 / -4 = 0.25 of its length, at x = 1. One depth is negative
  // and the other is not, so the divisor is never 0.
  Soup::Ring kept;
  for (std::size_t index = 0; index < polygon.size(); ++index) {
    const Soup::Corner& from = polygon[index];
    const Vec3 to = polygon[(index + 1) % polygon.size()].position;
    const float fromDepth = (from.position.x - limit) * side;
    const float toDepth = (to.x - limit) * side;
    if (fromDepth >= 0) kept.push_back(from);
    if ((fromDepth < 0) != (toDepth < 0)) {
      kept.push_back({glm::mix(from.position, to, fromDepth / (fromDepth - toDepth)), from.shade});
    }
  }
  return kept;
}

/// Curves a plate back by `bend` x^2, in flat strips. Plates of equal bend crease alike, so emblems lie on a shield.
Soup bent(const Soup& flat, float bend, int level) {
  // A chord across a strip of width w strays from the curve by at most bend * w^2 / 4, so these
  // values allow 0.003, 0.01 and 0.04 at the three levels. A bend of 0.3 at level 0 gives strips
  // 0.2 wide. A `bend` of 0 would divide by zero, so `build` skips the call then.
  constexpr std::array kStripSag{0.012f, 0.04f, 0.16f};
  const float width = std::sqrt(kStripSag.at(level) / std::abs(bend));
  // The finer levels centre a flat strip on x = 0. The coarsest puts a crease there, so that even
  // a plate narrower than one strip still shows its bend.
  const float offset = level < 2 ? 0.5f : 0;
  Soup soup;
  for (const auto& [corners, colour] : flat.triangles) {
    const auto [left, right] = std::minmax({corners[0].position.x, corners[1].position.x, corners[2].position.x});
    // Starts at the strip that holds the leftmost corner and stops at the first one wholly to the
    // right of the triangle.
    for (int strip = static_cast<int>(std::floor(left / width - offset));; ++strip) {
      const float from = (static_cast<float>(strip) + offset) * width;
      const float to = from + width;
      if (from > right) break;
      Soup::Ring polygon = clipped(clipped({corners.begin(), corners.end()}, from, 1), to, -1);
      for (Soup::Corner& corner : polygon) {
        // The height runs straight between the curve's values at the strip's two borders, which
        // keeps each strip flat. It depends on x alone, so face and back shift together and
        // neighbouring triangles stay joined.
        corner.position.z -= bend * glm::mix(from * from, to * to, (corner.position.x - from) / width);
      }
      // A clipped triangle is still convex, so a fan from its first corner fills it and keeps its
      // facing. Fewer than three corners add nothing.
      for (std::size_t last = 2; last < polygon.size(); ++last)
        soup.add(polygon[0], polygon[last - 1], polygon[last], colour);
    }
  }
  return soup;
}

/// An outline in the xy plane that is wholly visible from its middle. Its colours are face, edge and back.
class Plate : public DetailShape {
public:
  // Members are initialised in the order they are declared, which is also the order in which the
  // statement is read. `edgeShare_` takes its default from `bevel_`, so `bevel_` must stay
  // declared before it.
  explicit Plate(Statement& statement)
      : ribbed_(statement.flag("ribs")),
        origin_(statement.nextVec3("an origin")),
        rotation_(fromEuler(statement.option("rot").vec3(Vec3(0)))),
        halfThickness_(statement.option("t").number(0)),
        bevel_(statement.option("bevel").number(0)),
        edgeShare_(statement.option("edge").number(bevel_ > 0 ? 0.3f : 1)),
        bend_(statement.option("bend").number(0)) {
    readOutline(statement);
    // The mean of the points, mirrored ones included, so the outline has to be read first. It only
    // serves as the default for `mid`.
    for (const Vec2& point : outline_) middle_ += point / static_cast<float>(outline_.size());
    middle_ = statement.option("mid").vec2(middle_);
  }

  Soup build(const DetailContext& context) const override {
    const std::vector<Vec2> outline = simplifiedOutline(context);
    Soup soup;
    // Written as `index + 1 < size` because the outline is empty for a plate too small to see,
    // where `size - 1` would wrap round.
    for (std::size_t index = 0; index + 1 < outline.size(); ++index) {
      addSector(soup, outline[index], outline[index + 1], ribbed_ && index % 2 == 1 ? 0.8f : 1, context);
    }
    // Bending comes before the rotation because it works along the plate's own x and z.
    if (bend_ != 0) soup = bent(soup, bend_, context.level);
    for (Soup::Triangle& triangle : soup.triangles) {
      for (Soup::Corner& corner : triangle.corners) corner.position = origin_ + rotation_ * corner.position;
    }
    return soup;
  }
  Vec3 anchor() const override { return origin_; }
  bool hasBulk() const override { return true; }

private:
  void readOutline(Statement& statement) {
    const bool symmetric = statement.flag("sym");
    while (outline_.size() < 3 || statement.nextIsNumber()) outline_.push_back(statement.nextVec2("an outline point"));
    // Walks the given points backwards, so that the mirrored half carries on from where the
    // outline ended. Points on x = 0 are their own mirror image and aren't repeated: (0, 1), (0.5,
    // 0), (0, -1) gains only (-0.5, 0).
    for (std::size_t index = outline_.size(); symmetric && index-- > 0;) {
      if (outline_[index].x != 0) outline_.push_back(outline_[index] * Vec2(-1, 1));
    }
    // Twice the signed area, negative for a clockwise outline. Reversing that one makes every
    // outline run counter-clockwise, which `addSector` needs for its faces to point outwards.
    float area = 0;
    for (Vec2 previous = outline_.back(); const Vec2& point : outline_) {
      area += previous.x * point.y - previous.y * point.x;
      previous = point;
    }
    if (area < 0) std::ranges::reverse(outline_);
  }

  /// Closed: the first point is also the last. Empty when too small to see.
  std::vector<Vec2> simplifiedOutline(const DetailContext& context) const {
    std::vector<Vec2> closed = outline_;
    closed.push_back(closed.front());
    float furthest = 0;
    // The outline may stray by a quarter of this: half the usual tolerance at most, and less when
    // a point lies close to the middle. With a tolerance of 0.02 and a point 0.02 from the middle,
    // the limit is 0.005 instead of 0.01.
    float nearest = context.tolerance() * 2;
    for (const Vec2& point : outline_) {
      furthest = std::max(furthest, glm::distance(point, middle_));
      nearest = std::min(nearest, glm::distance(point, middle_));
    }
    std::vector<Vec2> kept;
    if (2 * furthest < context.smallest()) return kept;
    for (const std::size_t key : keyPoints(closed, nearest / 4)) kept.push_back(closed[key]);
    return kept;
  }

  // Adds the slice between the middle and one edge of the outline: face, back, two bevels and the
  // rim. With a half thickness of 0.05, a bevel and an edge share of 0.3, the face lies at 0.05
  // and slopes down to a rim that reaches from -0.015 to 0.015.
  void addSector(Soup& soup, Vec2 from, Vec2 to, float shade, const DetailContext& context) const {
    const bool coarsest = context.level == 2;
    const float bevel = coarsest ? 0 : bevel_;
    const float face = halfThickness_;
    const float edge = bevel > 0 ? face * edgeShare_ : face;
    const auto rim = [shade](Vec2 point, float z) { return Soup::Corner{Vec3(point, z), shade}; };
    const auto inner = [&](Vec2 point, float z) {
      // Moves a point `bevel` towards the middle: 0.5 away with a bevel of 0.1, it goes a fifth of
      // the way. A point nearer than the bevel lands on the middle instead of passing it, which
      // also avoids dividing by 0.
      const float room = glm::distance(point, middle_);
      return rim(room > bevel ? glm::mix(point, middle_, bevel / room) : middle_, z);
    };
    soup.add(rim(middle_, face), inner(from, face), inner(to, face), context.colour(0));
    // Without thickness the plate is a single sheet that faces +z.
    if (face == 0) return;
    const int back = context.colour(context.detail.colours.size() > 2 ? 2 : 0);
    // The ends are swapped against the front, so that this side faces -z.
    soup.add(rim(middle_, -face), inner(to, -face), inner(from, -face), back);
    // Without a bevel, both edges of these quads coincide, and `Soup::add` drops them for having
    // no area.
    soup.addQuad(rim(from, edge), rim(to, edge), inner(to, face), inner(from, face), context.colour(1));
    soup.addQuad(rim(to, -edge), rim(from, -edge), inner(from, -face), inner(to, -face), context.colour(1));
    // A rim thinner than the tolerance is left out.
    if (2 * edge < context.tolerance()) return;
    soup.addQuad(rim(from, -edge), rim(to, -edge), rim(to, edge), rim(from, edge), context.colour(1));
  }

  bool ribbed_;
  Vec3 origin_;
  Quat rotation_;
  float halfThickness_;
  float bevel_;
  /// The rim's thickness as a share of the face's.
  float edgeShare_;
  float bend_;
  std::vector<Vec2> outline_;
  Vec2 middle_{0};
};

}  // namespace

std::unique_ptr<DetailShape> readPlate(Statement& statement, const ModelDefinition&) {
  return std::make_unique<Plate>(statement);
}

}  // namespace tussle
