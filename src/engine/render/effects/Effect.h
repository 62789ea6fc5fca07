#pragma once

#include "engine/core/Color.h"
#include "engine/render/Visual.h"

namespace tussle {

class EffectBatch;

/// The pictures that effects are made of. All are white or grey, for a colour to tint.
enum class SpriteShape { Square, Disc, Glow, Ring, Puff, Flame, Star, Chip, Splat, Pool, Scorch, Band };

/// A colour, and how it meets what is behind it.
struct Ink {
  Color color;
  /// At 0 it is paint, which darkens at night. Above 0 it shines: the nearer 1, the more it adds to what is behind.
  float shine = 0;
};

/// The shine of what is unlit but adds no light, such as a marker.
inline constexpr float kUnlit = 0.001f;

/// Something see-through that is made of sprites anew for each picture.
class Effect : public Visual<Effect> {
public:
  virtual void draw(EffectBatch& batch) const = 0;
};

}  // namespace tussle
