#pragma once

#include "engine/core/Image.h"
#include "engine/render/effects/Effect.h"

namespace tussle {

/// Every `SpriteShape`, painted into one picture.
Image paintSpriteSheet();
/// Where a point of a shape lies in that picture. The shape spans -1 to 1, y up.
Vec2 spriteUv(SpriteShape shape, const Vec2& point);

}  // namespace tussle
