// Draws the pictures of the palette.

#include "sandbox/palette/Portraits.h"

#include "Step.h"
#include "app/TemplateTable.h"
#include "engine/core/Hash.h"
#include "engine/render/Camera.h"
#include "engine/render/Land.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Pictures.h"
#include "lab/units/Arena.h"
#include "sandbox/editor/Highlight.h"
#include "sandbox/maps/TemplateIndices.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/props/AnimalStats.h"

namespace tussle {
namespace {

constexpr int kDrawnSize = 640;
/// Units are also shown large, in the shop and the menu of skins.
constexpr Vec2 kUnitSize{320, 240};
constexpr Vec2 kThingSize{176, 132};
constexpr Vec3 kSunDirection{0.25f, -0.6f, -0.75f};
constexpr float kFillLight = 0.25f;
/// Height over width.
constexpr float kTallestBust = 1.65f;
constexpr float kPosingTime = 0.7f;  // Seconds.
/// A body part stands out of the face it is set on, so that a head or a tail alone would stand on end. One this many
/// times as tall as it is wide is shown lying, pointing to the side as it would from its body seen side on.
constexpr float kLongestStanding = 1.5f;
const Quat kLying = fromEuler({0, 90, 0}) * fromEuler({90, 0, 0});

/// Draws only when the picture is missing, or was drawn from something else.
void bake(const std::filesystem::path& path, const Hash& source, const std::function<Image()>& draw) {
  const std::filesystem::path stampPath = path.string() + ".source";
  const std::string text = std::to_string(source.value());
  const Bytes stamp(text.begin(), text.end());
  if (exists(path) && exists(stampPath) && readFile(stampPath) == stamp) return;
  savePicture(path, draw());
  writeFile(stampPath, stamp);
}

/// Without its empty margins.
Image trimmed(const Image& image) {
  glm::ivec2 min(image.width, image.height), max(0);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.at(x, y).a == 0) continue;
      min = glm::min(min, {x, y});
      max = glm::max(max, {x + 1, y + 1});
    }
  }
  return max.x == 0 ? Image(1, 1) : image.cropped(min.x, min.y, max.x - min.x, max.y - min.y);
}

/// Without the top rows that hold next to nothing, such as the point of a raised spear.
Image withoutThinTop(const Image& figure) {
  const auto isThin = [&](int y) {
    const std::span row(&figure.at(0, y), figure.width);
    return std::ranges::count_if(row, [](const Pixel& pixel) { return pixel.a > 0; }) < figure.width / 8;
  };
  int top = 0;
  while (top < figure.height / 2 && isThin(top)) ++top;
  top = std::max(top - figure.width / 8, 0);  // Spares horns and crests.
  return figure.cropped(0, top, figure.width, figure.height - top);
}

/// Of a tall, thin figure only the upper part, fading out, so that it is not lost in its tile.
Image bust(const Image& figure) {
  const int height = roundToInt(static_cast<float>(figure.width) * kTallestBust);
  if (height >= figure.height) return figure;
  Image upper = withoutThinTop(figure).cropped(0, 0, figure.width, height);
  const int fade = height / 8;
  for (int y = height - fade; y < height; ++y) {
    for (int x = 0; x < upper.width; ++x) upper.at(x, y).a = upper.at(x, y).a * (height - y) / fade;
  }
  return upper;
}

Image fitted(const Image& image, Vec2 room) {
  const Vec2 size(image.width, image.height);
  const glm::ivec2 shrunk = glm::max(glm::ivec2(size * std::min({room.x / size.x, room.y / size.y, 1.f})), 1);
  return image.resized(shrunk.x, shrunk.y);
}

/// A unit is shown as it stands in the editor, with its shield up and its wings as it holds them.
std::vector<MeshRenderer*> pose(lab::Arena& arena, const PrefabEntry& unit) {
  AnimalStats::showAnimalHP = false;
  const Object& figure = arena.place(unit.index, Vec3(0), 0, {.team = kUsualOpponent}).object();
  arena.run(kPosingTime);
  std::vector<MeshRenderer*> renderers = figure.findAllInChildren<MeshRenderer>();
  std::erase_if(renderers, [](const MeshRenderer* renderer) { return !renderer->isRunning() || !renderer->model; });
  return renderers;
}

/// Anything else is shown as it is built.
std::vector<MeshRenderer*> display(Scene& scene, const PrefabEntry& thing) {
  std::vector<MeshRenderer*> renderers;
  for (const Highlight::Piece& piece : highlightOf(thing).ghost) {
    Object& object = scene.createObject("piece", piece.pose);
    object.setLocalScale(piece.scale);
    renderers.push_back(&object.add<MeshRenderer>(piece.model));
  }
  return renderers;
}

Bounds boundsOf(const std::vector<MeshRenderer*>& renderers) {
  Bounds bounds;
  for (MeshRenderer* renderer : renderers) bounds.include(renderer->measureBounds());
  return bounds;
}

void layDownIfLong(const std::vector<MeshRenderer*>& renderers) {
  const Vec3 size = boundsOf(renderers).size();
  if (size.y <= kLongestStanding * std::max(size.x, size.z)) return;
  const Pose turn{Vec3(0), kLying};
  for (MeshRenderer* renderer : renderers) renderer->object().setPose(turn * renderer->object().pose());
}

/// From the front and a little to the side. The camera comes so close to a unit that a long one's head looms and its
/// tail dwindles.
Image drawPortrait(Scene& scene, const Bounds& bounds, PrefabKind kind) {
  const bool isUnit = kind == PrefabKind::Unit;
  const bool isRooted = kind == PrefabKind::LandscapeItem;
  auto& camera = scene.createObject("camera").add<Camera>();
  camera.fieldOfView = isUnit ? 55 : 25;
  camera.nearClip = 0.05f;
  const bool isFlat = bounds.size().y < bounds.size().z / 5;
  camera.frame(bounds, fromEuler({isFlat ? 34 : isUnit || isRooted ? 8 : 22, 220, 0}) * kForward);
  Image picture = drawPicture(scene, {.width = kDrawnSize, .height = kDrawnSize, .transparent = true});
  if (isRooted) {  // What lies under the ground is left out.
    setScreenSize(Vec2(kDrawnSize));
    const int buried = std::max(0, roundToInt(camera.worldToScreenPoint(Vec3(0)).y));
    picture = picture.cropped(0, 0, kDrawnSize, kDrawnSize - buried);
  }
  return isUnit ? fitted(bust(trimmed(picture)), kUnitSize) : fitted(trimmed(picture), kThingSize);
}

void bakePortrait(const PrefabEntry& entry) {
  lab::Arena arena;
  const bool isUnit = entry.kind() == PrefabKind::Unit;
  const std::vector<MeshRenderer*> renderers = isUnit ? pose(arena, entry) : display(arena.scene(), entry);
  if (renderers.empty()) return;
  if (entry.family == "bodyParts") layDownIfLong(renderers);
  arena.scene().root().findInChildren<Terrain>()->setEnabled(false);
  arena.scene().root().findInChildren<SunLight>()->object().setRotation(lookRotation(kSunDirection));

  Hash source;
  Bounds bounds;
  for (MeshRenderer* renderer : renderers) {
    renderer->forcedLevel = 0;
    renderer->material.glow = kFillLight;
    bounds.include(renderer->measureBounds());
    source.addBytes(std::as_bytes(std::span(renderer->model->levels.front().vertices)));
  }
  bake(portraitPath(entry), source.add(bounds), [&] { return drawPortrait(arena.scene(), bounds, entry.kind()); });
}

}  // namespace

void bakeStep(const std::vector<std::string>&) {
  for (const PrefabEntry& entry : templateTable()) bakePortrait(entry);
}

}  // namespace tussle
