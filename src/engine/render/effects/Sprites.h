#pragma once

#include "engine/render/effects/Effect.h"

namespace tussle {

/// A flat, unlit picture in its object's xy plane, seen from both sides: a health bar, a glow, a wall of light.
class Sprite final : public Effect {
public:
  Sprite(SpriteShape spriteShape, const Color& spriteColor, const Vec2& spriteSize)
      : shape(spriteShape), color(spriteColor), size(spriteSize) {}

  SpriteShape shape;
  Color color;
  /// In metres, times the object's scale. It is centred on the object.
  Vec2 size;
  /// How much it adds to what is behind it, 0 to 1.
  float shine = 0;
  /// Lies in the plane of the picture, however the object is turned.
  bool facesCamera = false;

  void draw(EffectBatch& batch) const override;
};

/// A mark on the ground at its object: a splash of blood, a pool, a scorch, a selection ring. It lies level however
/// the object is tilted, turns with the object's x axis, and is draped over terrain that is within a metre.
class Decal final : public Effect {
public:
  Decal(SpriteShape decalShape, const Ink& decalInk, float decalSize)
      : shape(decalShape), ink(decalInk), size(decalSize) {}

  SpriteShape shape;
  Ink ink;
  /// Across, in metres, times the object's x scale.
  float size;
  /// Seconds that it takes to spread to its size, from each time that it is switched on.
  float spreadTime = 0;
  /// When positive, it has faded away this many seconds after being switched on.
  float lifetime = 0;

  void draw(EffectBatch& batch) const override;

private:
  void onEnable() override;

  float shownAt_ = 0;
};

}  // namespace tussle
