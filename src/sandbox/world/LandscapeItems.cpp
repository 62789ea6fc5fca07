/*
 * Turns a fixed table of rocks, trees and a lamp into prefab entries. When an entry is built, its
 * root gets the model, colliders, layer, tag and components, and then the item's own equip step if
 * it has one. That step hangs a glowing lantern on a lamp, whose light range follows the root's
 * scale on enabling.
 */
#include "sandbox/world/LandscapeItems.h"

#include "content/pieces/Pieces.h"
#include "engine/physics/Layers.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/Sprites.h"
#include "sandbox/world/LandscapeUnit.h"

namespace tussle {
namespace {

constexpr int kFirstIndex = 2000;
constexpr Light kLamplight{Color::hex(0xffd494), 2.2f};
constexpr float kLampRange = 13;
constexpr Vec3 kLantern{0, 3.85f, 0};
constexpr Vec2 kHaloSize{2.6f};

void equipLamp(Object& root) {
  Object& lantern = root.addChild("Lantern", {kLantern});
  auto& halo = lantern.add<Sprite>(SpriteShape::Glow, kLamplight.color.withAlpha(0.6f), kHaloSize);
  halo.shine = 1;
  halo.facesCamera = true;
  auto& lamp = root.add<Lamp>();
  lamp.normalRange = kLampRange;
  lamp.lightSource = lantern.add<PointLight>(kLamplight, kLampRange);
  lamp.lightSource->onlyAfterDark = true;
}

struct Item {
  std::string_view piece;
  std::string_view title;
  std::string_view tag;
  void (*equip)(Object& root) = nullptr;
};

/// In the order of their indices, which maps store.
constexpr Item kItems[] = {
    {"nature/brownRock", "Brown Rock", "HardRockSound"},
    {"nature/greyRock", "Grey Rock", "HardRockSound"},
    {"nature/redRock", "Red Rock", "HardRockSound"},
    {"nature/mossRock", "Mossy Rock", "HardRockSound"},
    {"nature/greenTree", "Green Tree"},
    {"nature/yellowTree", "Yellow Tree"},
    {"nature/redTree", "Red Tree"},
    {"nature/pinkTree", "Pink Tree"},
    {"nature/bareTree", "Bare Tree"},
    {"nature/palm", "Palm"},
    {"fixtures/lamp", "Lamp", "HardMetalSound", equipLamp},
};

void buildItem(Object& root, const Item& item) {
  const Piece& shape = piece(item.piece);
  root.setLayer(Layer::Hard);
  root.tag = item.tag;
  root.add<MeshRenderer>(shape.model);
  shape.addColliders(root);
  root.add<LandscapeUnit>();
  // Leads from the object with the colliders back to the item's root, which here is the same
  // object.
  root.add<LandscapePart>().landscapeUnit = root;
  if (item.equip) item.equip(root);
}

}  // namespace

PrefabTable landscapeItemPrefabs() {
  PrefabTable table;
  // The build functions keep a reference to their item, which holds because the table has static
  // storage.
  for (const Item& item : kItems) {
    // The index is 2000 plus the row, so the brown rock is 2000 and the lamp 2010. A row put in
    // between would shift the later ones and change what stored maps show; a new item belongs at
    // the end.
    table.push_back({.index = kFirstIndex + static_cast<int>(table.size()),
                     .name = std::string(item.piece.substr(item.piece.find('/') + 1)),
                     .title = std::string(item.title),
                     .height = piece(item.piece).model->bounds.max.y,
                     .build = [&item](Object& root) { buildItem(root, item); }});
  }
  return table;
}

void Lamp::onEnable() {
  // Only the x scale counts: at scale 2 the range of 13 m becomes 26 m.
  lightSource->range = normalRange * object().localScale().x;
}

}  // namespace tussle
