/*
 * Turns a scene into sorted batches of instances in two steps. gather walks the renderers, the
 * scenery and the terrain, drops what is too small in the picture, picks a level of detail for the
 * rest and keeps them in items_, with their bones in bones_ and a box round the casters in
 * casters_. sortIntoBatches must come after it: it tests the items against two frustums, enters
 * them for the passes they belong to, sorts the entries and copies out their instances, so that
 * equal kinds and models lie side by side.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Prefetch.h"
#include "engine/render/Land.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"

namespace tussle {
namespace {

/// A model keeps its first and its second level while it is more pixels across than these.
constexpr std::array kLevelPixels{170.f, 62.f};
/// A simple model has little to lose, and keeps a level while that has no more triangles for each pixel across.
/// Scenery is too plentiful for that.
constexpr float kFreeTrianglesPerPixel = 3;
// A skinned caster at least this many pixels across keeps its seen level in the shadow pass too.
constexpr float kCloseUpPixels = 500;
constexpr float kLeastPixels = 1.5f;
/// How far flesh may reach beyond the outermost bone, in radii of the model.
constexpr float kFleshReach = 0.6f;

// glm stores columns, so the transpose gives the rows; the fourth, left out, is 0, 0, 0, 1 for an
// affine matrix.
DrawList::Rows rowsOf(const Mat4& matrix) {
  const Mat4 rows = glm::transpose(matrix);
  return {rows[0], rows[1], rows[2]};
}

Vec4 linear(const Color& color, float fourth) {
  return {Light{color}.linear(), fourth};
}

// A sphere has to cover the longest axis of a stretched model: scales of 1, 3 and 2 give 3.
float largestScale(const Mat4& transform) {
  return std::sqrt(std::max({lengthSquared(transform[0]), lengthSquared(transform[1]), lengthSquared(transform[2])}));
}

Sphere sphereOf(const Model& model, const Mat4& transform) {
  return {transform * Vec4(model.bounds.center(), 1), model.bounds.radius() * largestScale(transform)};
}

/// Round where the bones have taken their own parts of the model.
Sphere sphereOf(const Model& model, std::span<const Mat4> bones, float scale) {
  Bounds bounds;
  for (std::size_t i = 0; i < std::min(bones.size(), model.boneCenters.size()); ++i) {
    bounds.include(bones[i] * Vec4(model.boneCenters[i], 1));
  }
  return {bounds.center(), bounds.radius() + model.bounds.radius() * scale * kFleshReach};
}

// A shiny model of 2000, 600 and 200 triangles may keep 300 of them at 100 pixels: it leaves level
// 0 but stays at 1, since 100 is not below 62. At 50 pixels it goes on to 2. The result can be one
// past the model's last level, which add clamps.
int levelFor(const Model& model, float pixels, DrawList::Surface surface) {
  const float free = surface == DrawList::Surface::Shiny ? pixels * kFreeTrianglesPerPixel : 0;
  std::size_t level = 0;
  while (level < std::min(kLevelPixels.size(), model.levels.size()) && pixels < kLevelPixels[level] &&
         model.levels[level].triangleCount() > free) {
    ++level;
  }
  return static_cast<int>(level);
}

/// A number that sorts by pass, surface, skin and level.
int kindOf(const DrawList::Batch& batch) {
  // Solid, matte, unskinned and level 2 give 0x01010102. The flag is negated, so skinned batches
  // sort first.
  return static_cast<int>(batch.pass) << 24 | static_cast<int>(batch.surface) << 16 | !batch.skinned << 8 | batch.level;
}

}  // namespace

void DrawList::gather(const Scene& scene, const View& view, float detail) {
  items_.clear();
  bones_.clear();
  casters_ = {};
  forEachPrefetched(MeshRenderer::shownIn(scene), [&](const MeshRenderer& renderer) {
    if (renderer.model) addRenderer(renderer, view, detail);
  });
  for (const Scenery* scenery : Scenery::shownIn(scene)) {
    for (const Scenery::Prop& prop : scenery->props) {
      const Sphere sphere = sphereOf(*prop.model, prop.transform);
      if (distance(sphere.center, view.eye.position) > prop.drawDistance) continue;
      add({{Pass::Solid, Surface::Matte, false, &prop.model, 0},
           {rowsOf(prop.transform), linear(prop.tint, 1)},
           sphere,
           prop.castsShadow},
          view, detail, 2 * sphere.radius);
    }
  }
  if (const Terrain* terrain = Terrain::oneIn(scene)) {
    for (const Terrain::Tile& tile : terrain->tiles) {
      const Sphere sphere = sphereOf(*tile.model, Mat4(1));
      add({{Pass::Solid, Surface::Terrain, false, &tile.model, 0}, {rowsOf(Mat4(1))}, sphere, tile.castsShadow}, view,
          detail, 2 * sphere.radius);
    }
  }
}

void DrawList::addRenderer(const MeshRenderer& renderer, const View& view, float detail) {
  const Model& model = *renderer.model;
  const Material& material = renderer.material;
  const Mat4 transform = renderer.object().drawPose().matrix(renderer.object().scale());
  boneMatrices_.clear();
  renderer.appendBoneMatrices(boneMatrices_);
  const bool skinned = !boneMatrices_.empty();

  Item item{{material.ghost ? Pass::Ghost : Pass::Solid, Surface::Shiny, skinned, &renderer.model, 0},
            {rowsOf(transform), linear(material.color, material.color.a), linear(material.teamColor, material.glow),
             linear(material.paint, material.paintCover)},
            sphereOf(model, transform),
            renderer.castsShadow && !material.ghost};
  // Taken from the unposed model before the sphere is replaced below, so that a pose that
  // stretches or curls up does not alter the size.
  const float size = 2 * item.sphere.radius;
  if (skinned) {
    item.sphere = sphereOf(model, boneMatrices_, largestScale(transform));
    // The index has to be read before this renderer's own bones are appended.
    item.instance.transform[0].x = static_cast<float>(bones_.size());
    for (const Mat4& bone : boneMatrices_) bones_.push_back(rowsOf(bone));
  }
  add(item, view, detail, size, renderer.forcedLevel);
}

void DrawList::add(Item item, const View& view, float detail, float size, int forcedLevel) {
  const float pixels = size * view.pixelsPerMetre(item.sphere.center) * detail;
  // The negated test drops a NaN too. What is dropped here casts no shadow either.
  if (!(pixels >= kLeastPixels)) return;
  const Model& model = **item.batch.model;
  const int coarsest = static_cast<int>(model.levels.size()) - 1;
  item.batch.level = std::min(forcedLevel >= 0 ? forcedLevel : levelFor(model, pixels, item.batch.surface), coarsest);
  // A coarser caster would shade a rigid thing's own bevels, but on a creature that shows only from close by.
  const bool coarser = item.batch.skinned && pixels < kCloseUpPixels;
  // The flag adds 0 or 1: a creature 300 pixels across and seen at level 0 casts its shadow with
  // level 1, if it has one.
  item.shadowLevel = std::min(item.batch.level + coarser, coarsest);
  item.distance = distance(item.sphere.center, view.eye.position);
  if (item.castsShadow) {
    casters_.include(item.sphere.center - item.sphere.radius);
    casters_.include(item.sphere.center + item.sphere.radius);
  }
  items_.push_back(item);
}

void DrawList::enter(const Batch& batch, const Item& item) {
  // The entry points into items_, which must not grow until the instances are copied. The key is
  // the address of the model itself, so that renderers with their own pointers to one model still
  // share a batch.
  entries_.push_back({batch, &item, kindOf(batch), batch.model->get(), item.distance});
}

void DrawList::sortIntoBatches(const Frustum& seen, const Frustum& shadowed) {
  entries_.clear();
  for (const Item& item : items_) {
    const bool isSeen = seen.touches(item.sphere);
    if (isSeen) enter(item.batch, item);
    if (item.castsShadow && shadowed.touches(item.sphere)) {
      // Out of sight, only the shadow can show, so the coarsest level will do.
      const int level = isSeen ? item.shadowLevel : static_cast<int>((*item.batch.model)->levels.size()) - 1;
      enter({Pass::Shadow, Surface::Matte, item.batch.skinned, item.batch.model, level}, item);
    }
  }
  // Near before far within a batch, so that hidden pixels are not shaded.
  std::ranges::sort(entries_, {},
                    [](const Entry& entry) { return std::tuple(entry.kind, entry.model, entry.distance); });

  batches_.clear();
  instances_.clear();
  const Entry* previous = nullptr;
  for (const Entry& entry : entries_) {
    // Sorted entries A, A, B become a batch with first instance 0 and count 2, then one with 2 and
    // 1.
    if (!previous || previous->kind != entry.kind || previous->model != entry.model) {
      batches_.push_back(entry.batch);
      batches_.back().firstInstance = static_cast<int>(instances_.size());
    }
    ++batches_.back().instanceCount;
    instances_.push_back(entry.item->instance);
    previous = &entry;
  }
}

}  // namespace tussle
