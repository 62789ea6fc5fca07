/*
 * Builds the bricks, planks and straps of a prism as a mesh at three levels of detail. The parts
 * are first laid out upright, centred on the origin and without taper or lean, as a box of bricks
 * or a drum with sides. `dress` then bends each vertex and normal into the final shape through
 * `Prism::place`, so the builders need to know little of slopes. Colours follow from the seed and
 * the order in which bricks are counted, so a change to the loops recolours the work.
 */
#include "content/pieces/Masonry.h"

#include "content/models/Noise.h"

namespace tussle {
namespace {

/// How far planks lie under their straps.
constexpr float kStrapRelief = 0.04f;
constexpr float kStrapWidth = 0.26f;
constexpr std::array kStrapPlaces{-0.3f, 0.3f};
/// A bevel lies in a joint, and sees less of the sky.
constexpr float kJointOpenness = 0.45f;
constexpr Color kMortar{0.6f, 0.6f, 0.6f};

/// Where a length is cut into pieces of about `cell`, both ends included, about its middle.
std::vector<float> cutsOf(float length, float cell, bool shifted) {
  // A length of 1 with cells of 0.3 gives three pieces, cut at -1/6 and 1/6. Shifted, the cuts are
  // at -1/3, 0 and 1/3, with a half piece at either end. A cell of 0 asks for one piece, which is
  // never shifted.
  const int pieces = cell > 0 ? std::max(roundToInt(length / cell), 1) : 1;
  const bool halves = shifted && pieces > 1;
  std::vector<float> cuts{-length / 2};
  for (int i = 1; i < pieces + halves; ++i) cuts.push_back(((i - (halves ? 0.5f : 0)) / pieces - 0.5f) * length);
  cuts.push_back(length / 2);
  return cuts;
}

Color colorOf(const Dressing& dressing, int seed, int brick) {
  return blend(dressing.dark, dressing.light, latticeHash(seed, brick, 7));
}

/// Shades the joints, and leaves out the faces that lie against a neighbour inside `whole`.
void addBrick(MeshBuilder& builder, const Vec3& min, const Vec3& max, const Vec3& whole, float bevel) {
  MeshBuilder brick{builder.brush};
  const Vec3 size = max - min;
  // At a third of the shortest side at most, two bevels still leave a flat face between them.
  brick.box({(min + max) / 2.f}, size, std::min({bevel, size.x / 3, size.y / 3, size.z / 3}));
  // The sides of the brick that lie on the outside of `whole`. The margin absorbs rounding in the
  // cuts.
  const glm::bvec3 openBelow = glm::lessThan(min, -whole / 2.f + 0.001f);
  const glm::bvec3 openAbove = glm::greaterThan(max, whole / 2.f - 0.001f);
  std::vector<std::uint32_t> shown;
  for (std::size_t i = 0; i < brick.mesh.indices.size(); i += 3) {
    const Vec3 normal = brick.mesh.vertices[brick.mesh.indices[i]].unitNormal();
    const glm::bvec3 below = glm::lessThan(normal, Vec3(-0.1f));
    const glm::bvec3 above = glm::greaterThan(normal, Vec3(0.1f));
    // A triangle stays if it faces at least one open side. On a top brick with a neighbour at +x,
    // the bevel between them faces up as well as +x, so it stays but is shaded; the flat +x face
    // is dropped.
    if (!glm::any((below && openBelow) || (above && openAbove))) continue;
    const bool inJoint = glm::any((below && glm::not_(openBelow)) || (above && glm::not_(openAbove)));
    for (const std::uint32_t index : std::span(brick.mesh.indices).subspan(i, 3)) {
      if (inJoint) brick.mesh.vertices[index].openness = toByte(kJointOpenness);
      shown.push_back(index);
    }
  }
  brick.mesh.indices = std::move(shown);
  builder.append(brick.mesh);
}

void addBricks(MeshBuilder& builder, const Dressing& dressing, const Vec3& size, const Vec3& cell, float bevel,
               int seed) {
  const auto ys = cutsOf(size.y, cell.y, false);
  int brick = 0;
  for (std::size_t y = 1; y < ys.size(); ++y) {
    const bool shifted = dressing.staggered && y % 2 == 0;
    const auto xs = cutsOf(size.x, cell.x, shifted);
    const auto zs = cutsOf(size.z, cell.z, shifted);
    for (std::size_t x = 1; x < xs.size(); ++x) {
      for (std::size_t z = 1; z < zs.size(); ++z) {
        builder.brush.setColor(colorOf(dressing, seed, brick++));
        addBrick(builder, {xs[x - 1], ys[y - 1], zs[z - 1]}, {xs[x], ys[y], zs[z]}, size, bevel);
      }
    }
  }
  // Without bevels the bricks meet flush, and a lone brick has no joints, so neither needs a core.
  if (bevel == 0 || brick == 1) return;
  // Mortar, or the corners of the joints would be holes.
  builder.brush.setColor(dressing.dark * kMortar);
  builder.box({}, glm::max(size - 2 * bevel, size / 2.f));
}

void addBox(MeshBuilder& builder, const Prism& prism, float bevel, int seed) {
  const Dressing& dressing = prism.dressing;
  if (!dressing.straps) return addBricks(builder, dressing, prism.size, dressing.cell, bevel, seed);

  // Planks stand upright, but lie along the length of a shape that is flat, and across a slope.
  const Vec3& size = prism.size;
  const bool flat = size.y < std::max(size.x, size.z) / 2;
  // A shape that narrows in z gets planks along x. Otherwise they stand upright, or follow the
  // longer side if flat: a size of 3 by 0.5 by 1 gives x.
  const int grain = prism.top.y < 1 ? 0 : !flat ? 1 : size.x >= size.z ? 0 : 2;
  Vec3 cell = dressing.cell;
  // Planks are drawn in on both sides across the grain, while the straps keep the full size and so
  // stand out by the relief.
  Vec3 planks = size - 2 * kStrapRelief;
  Vec3 strap = size;
  // A cell of 0 makes `cutsOf` return one piece, so each plank runs the whole length.
  cell[grain] = 0;
  planks[grain] = size[grain];
  strap[grain] = std::min(kStrapWidth, size[grain] / 6);
  addBricks(builder, dressing, planks, cell, bevel, seed);
  builder.brush.setColor(*dressing.straps);
  for (const float share : kStrapPlaces) {
    Vec3 center(0);
    center[grain] = share * size[grain];
    builder.box({center}, strap, bevel / 2);
  }
}

Vec3 onRim(const Prism& prism, float side, float y, float inset = 0) {
  // The half step turns the rim so that a drum of four sides has its faces square to x and z. A
  // negative inset lies outside the rim.
  const float angle = (side + 0.5f) / prism.sides * 2 * kPi;
  return {std::sin(angle) * (prism.size.x / 2 - inset), y, std::cos(angle) * (prism.size.z / 2 - inset)};
}

void addDrum(MeshBuilder& builder, const Prism& prism, float bevel, int seed) {
  const auto ys = cutsOf(prism.size.y, prism.dressing.straps ? 0 : prism.dressing.cell.y, false);
  // `low` and `high` each hold a height and an inset from the rim.
  const auto band = [&](int side, Vec2 low, Vec2 high) {
    builder.face({onRim(prism, side, low.x, low.y), onRim(prism, side + 1, low.x, low.y),
                  onRim(prism, side + 1, high.x, high.y), onRim(prism, side, high.x, high.y)});
  };
  // As an inset this brings the ends of a round drum to a point in the middle, and those of an
  // oval one to a line along its longer axis.
  const float radius = std::min(prism.size.x, prism.size.z) / 2;
  int brick = 0;
  for (int side = 0; side < prism.sides; ++side) {
    for (std::size_t y = 1; y < ys.size(); ++y) {
      builder.brush.setColor(colorOf(prism.dressing, seed, brick++));
      band(side, {ys[y - 1] + bevel, 0}, {ys[y] - bevel, 0});
      builder.brush.openness = toByte(kJointOpenness);
      band(side, {ys[y - 1], bevel}, {ys[y - 1] + bevel, 0});
      band(side, {ys[y] - bevel, 0}, {ys[y], bevel});
      // Must be set back, or the next course, the ends and the straps would be as dark as the
      // joints.
      builder.brush.openness = toByte(1);
    }
    builder.brush.setColor(prism.dressing.light);
    // The bottom runs from the middle to the rim and the top from the rim to the middle, which
    // keeps both facing outwards.
    band(side, {ys.front(), radius}, {ys.front(), bevel});
    band(side, {ys.back(), bevel}, {ys.back(), radius});
    if (!prism.dressing.straps) continue;
    builder.brush.setColor(*prism.dressing.straps);
    for (const float share : kStrapPlaces) {
      const float y = share * prism.size.y;
      band(side, {y - kStrapWidth / 2, -kStrapRelief / 2}, {y + kStrapWidth / 2, -kStrapRelief / 2});
    }
  }
}

}  // namespace

Vec3 Prism::place(const Vec3& upright) const {
  // 0 at the bottom and 1 at the top, so the prism stands on its base though the input is centred.
  // The bottom keeps its full size, and taper and lean grow in proportion to height.
  const float up = upright.y / size.y + 0.5f;
  const Vec2 share = glm::mix(Vec2(1), top, up);
  return base * Vec3(upright.x * share.x, up * size.y, upright.z * share.y + lean * up);
}

std::vector<Vec3> Prism::corners() const {
  std::vector<Vec3> points;
  for (const float y : {-size.y / 2, size.y / 2}) {
    for (int side = 0; side < (sides > 0 ? sides : 4); ++side) {
      // The two lowest bits of `side` choose the signs of x and z, which gives the four corners of
      // a box.
      const Vec3 ofBox(size.x * (side & 1 ? 0.5f : -0.5f), y, size.z * (side & 2 ? 0.5f : -0.5f));
      points.push_back(place(sides > 0 ? onRim(*this, side, y) : ofBox));
    }
  }
  return points;
}

void dress(MeshBuilder& builder, const Prism& prism, int level, int seed) {
  Prism shown = prism;
  if (level == 2) {
    // Far away, bricks of twice the size give the same mottled look.
    shown.dressing.cell *= 2;
    shown.dressing.straps.reset();
  }
  MeshBuilder upright{prism.dressing.finish};
  upright.brush.facet = 127;
  // Only the nearest level has bevels, and with them mortar and shaded joints.
  const float bevel = level == 0 ? prism.dressing.bevel : 0;
  if (prism.sides > 0) {
    addDrum(upright, shown, bevel, seed);
  } else {
    addBox(upright, shown, bevel, seed);
  }
  for (Vertex& vertex : upright.mesh.vertices) {
    const Vec3 normal = vertex.unitNormal();
    const Vec2 drawnIn = (1.f - prism.top) * Vec2(prism.size.x, prism.size.z) / 2.f;
    // Tilts normals to match the slope. A side facing +x that draws in by 0.5 over a height of 2
    // gets a normal of (1, 0.25, 0) before scaling, which is square to the slope. A lean towards
    // +z turns the +z side down and the -z side up.
    const float tilt = dot(glm::abs(Vec2(normal.x, normal.z)), drawnIn) - normal.z * prism.lean;
    vertex.setNormal(prism.base.rotation * normalized(normal + kUp * (tilt / prism.size.y)));
    vertex.position = prism.place(vertex.position);
  }
  builder.append(upright.mesh);
}

}  // namespace tussle
