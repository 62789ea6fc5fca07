/*
 * Puts pieces and grass onto a finished ground. Fixed placements go first, then each scatter tries
 * random spots and drops those that stand too close to anything already there. Grass is sown
 * separately, patch by patch, into one mesh for each patch. Scattered pieces and tufts pass the
 * same test for region, slope and water, which also gives the height at which they stand.
 */
#include "content/landscapes/Furnishing.h"

#include "content/pieces/Pieces.h"
#include "engine/core/Random.h"

namespace tussle {
namespace {

/// The least height of the ground's normal on which anything grows or lies.
constexpr float kSteepestSlope = 0.82f;
/// How deep in water a strewn piece may stand.
constexpr float kWadingDepth = 0.25f;
/// Strewn pieces keep this share of their two widths between their middles.
constexpr float kElbowRoom = 0.3f;

constexpr float kGrassPatchSize = 20;
constexpr float kGrassDrawDistance = 58;
constexpr int kBladesInATuft = 3;
/// Of a tip, as `Vertex::sway` has it.
constexpr float kGrassSway = 0.2f;

// The wider of the two level sides, whatever the yaw, so a long thin piece keeps its distance as
// if it were square.
float widthOf(const Furnishing& thing) {
  const Vec3 size = thing.piece->model->bounds.size() * thing.scale;
  return std::max(size.x, size.z);
}

/// The place on the ground, if something may grow there and chance, weighted by the region, says that it does.
std::optional<Vec3> rootAt(const LandscapeRecipe& recipe, const Ground& ground, const Region& region, const Vec2& place,
                           Random& random) {
  const auto& solid = *ground.solidPart();
  // This height only weighs the region. Off the solid grid it comes from the recipe, because
  // `surfaceAt` would search the ring triangles one by one, even for spots that chance then turns
  // down.
  const float roughHeight =
      solid.covers(place.x, place.y) ? solid.surfaceAt(place.x, place.y).height : recipe.heightAt(place);
  if (!random.chance(region.weight(place, roughHeight))) return {};
  const auto [height, normal] = ground.surfaceAt(place);
  if (normal.y < kSteepestSlope || (recipe.lake && height < recipe.lake->level - kWadingDepth)) return {};
  return Vec3(place.x, height, place.y);
}

void strew(const LandscapeRecipe& recipe, const Ground& ground, const LandscapeRecipe::Scatter& scatter, Random& random,
           std::vector<Furnishing>& things) {
  // `count` is a number of tries. A spot that is refused is not replaced, so fewer pieces may come
  // out.
  for (int i = 0; i < scatter.count; ++i) {
    // The root spreads the spots evenly over the disc: a draw of 0.25 lands at half the reach, and
    // that inner circle holds a quarter of the area.
    const Vec3 spot = fromYaw(random.range(0, 360)) * kForward * std::sqrt(random.range(0, 1)) * scatter.reach;
    const auto root = rootAt(recipe, ground, scatter.region, {spot.x, spot.z}, random);
    if (!root) continue;
    // Small ones are commoner than large ones.
    const float scale = std::lerp(scatter.scales.x, scatter.scales.y, std::pow(random.range(0, 1), 2.f));
    // The sink grows with the scale, so large and small copies are buried to the same share. Only
    // the height is stretched at random, which leaves `widthOf` unaffected.
    const Furnishing thing{scatter.piece,
                           {*root + kDown * scatter.sink * scale, fromYaw(random.range(0, 360))},
                           Vec3(1, random.range(0.88f, 1.14f), 1) * scale,
                           blend(scatter.tints[0], scatter.tints[1], random.range(0, 1))};
    // Two pieces 2 m wide need (2 + 2) * 0.3 = 1.2 m between them. All random draws for the piece
    // are done by now, so being crowded out does not shift the draws of the next one.
    const bool crowded = std::ranges::any_of(things, [&](const Furnishing& other) {
      return length(horizontal(other.pose.position - *root)) < (widthOf(thing) + widthOf(other)) * kElbowRoom;
    });
    if (!crowded) things.push_back(thing);
  }
}

/// Seen from both sides, and lit as the ground under it is.
void addLeaf(Mesh& mesh, std::initializer_list<Vertex> corners) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.insert(mesh.vertices.end(), corners);
  // A fan round the first corner, each triangle wound both ways: three corners give 6 indices,
  // four give 12.
  for (std::uint32_t i = first + 2; i < mesh.vertices.size(); ++i) {
    mesh.indices.insert(mesh.indices.end(), {first, i - 1, i, first, i, i - 1});
  }
}

Vertex moved(Vertex vertex, const Vec3& offset) {
  vertex.position += offset;
  return vertex;
}

void addTuft(Mesh& mesh, const LandscapeRecipe::Grass& grass, const Vertex& root, Random& random) {
  const float firstYaw = random.range(0, 360);
  for (int blade = 0; blade < kBladesInATuft; ++blade) {
    const Quat turn = fromYaw(firstYaw + blade * 360.f / kBladesInATuft);
    const float height = grass.height * random.range(0.6f, 1.25f);
    const Vec3 across = turn * kRight * (0.03f + grass.height * 0.06f);
    // The foot keeps the root's colour and openness, so a blade blends from the ground's colour
    // into the tip's.
    const Vertex foot = moved(root, turn * kForward * 0.05f);
    Vertex tip = moved(foot, turn * Vec3(0, height, height * random.range(0.15f, 0.55f)));
    tip.setColor(grass.tip);
    tip.openness = toByte(1);
    // Taller blades sway further: 0.2 at a height of 0.4 m, 0.1 at 0.2 m.
    tip.sway = toByte(kGrassSway * height / 0.4f);
    addLeaf(mesh, {moved(foot, -across), moved(foot, across), tip});
    // Only the first two of the three blades bear a blossom. It is built from copies of the tip,
    // so it has the same sway and stays attached to the blade.
    if (grass.blossoms.empty() || blade > 1) continue;
    tip.setColor(random.pick(grass.blossoms));
    const Vec3 right = turn * kRight * 0.1f;
    const Vec3 ahead = turn * Vec3(0, -0.05f, 0.09f);
    addLeaf(mesh, {moved(tip, -right), moved(tip, ahead), moved(tip, right), moved(tip, -ahead)});
  }
}

Mesh sowPatch(const LandscapeRecipe& recipe, const Ground& ground, const Vec2& corner, Random& random) {
  Mesh mesh;
  for (const LandscapeRecipe::Grass& grass : recipe.grasses) {
    // A density of 2 gives 2 * 20 * 20 = 800 tries in a patch, before region, slope, water and
    // bare soil thin them out.
    for (int i = roundToInt(grass.density * kGrassPatchSize * kGrassPatchSize); i > 0; --i) {
      const Vec2 place = corner + Vec2{random.range(0, 1), random.range(0, 1)} * kGrassPatchSize;
      const auto spot = rootAt(recipe, ground, grass.region, place, random);
      if (!spot) continue;
      Vertex root{.position = *spot, .openness = toByte(0.75f)};
      recipe.colour(root);
      // Read only after the recipe has coloured the root; where the patch value is 0.45 or more,
      // no tuft grows.
      if (root.patch < toByte(0.45f)) addTuft(mesh, grass, root, random);
    }
  }
  return mesh;
}

}  // namespace

std::vector<Furnishing> furnish(const LandscapeRecipe& recipe, const Ground& ground) {
  std::vector<Furnishing> things;
  for (const LandscapeRecipe::Placement& placed : recipe.placements) {
    // A given height replaces the ground's, so the piece may float or be buried; the sink is taken
    // off in both cases.
    const float height = placed.height ? *placed.height : ground.surfaceAt(placed.place).height;
    things.push_back({placed.piece,
                      {{placed.place.x, height - placed.sink, placed.place.y}, fromYaw(placed.yaw)},
                      placed.scale,
                      placed.tint});
  }
  int seed = 0;
  for (const LandscapeRecipe::Scatter& scatter : recipe.scatters) {
    // Each scatter has its own seed, from its position in the recipe. Changing the count of one
    // leaves the draws of the others alone, though it may crowd out other pieces. Reordering
    // scatters changes them all.
    Random random(++seed);
    strew(recipe, ground, scatter, random, things);
  }
  return things;
}

std::vector<Scenery::Prop> sowGrass(const LandscapeRecipe& recipe, const Ground& ground) {
  std::vector<Scenery::Prop> patches;
  Random random;
  // Rounded up to whole patches: a reach of 45 becomes 60, so there are six patches across and
  // some grass may stand past the field's edge.
  const Vec2 reach = glm::ceil(recipe.field / kGrassPatchSize) * kGrassPatchSize;
  for (float z = -reach.y; z < reach.y; z += kGrassPatchSize) {
    for (float x = -reach.x; x < reach.x; x += kGrassPatchSize) {
      // One generator runs through all patches, so other draws in one patch change those that
      // follow.
      Mesh mesh = sowPatch(recipe, ground, {x, z}, random);
      if (mesh.indices.empty()) continue;
      patches.push_back(
          {.model = makeModel(std::move(mesh)), .castsShadow = false, .drawDistance = kGrassDrawDistance});
    }
  }
  return patches;
}

}  // namespace tussle
