/*
 * Packs pictures into a shared texture, in shelves from left to right and top to bottom. A request
 * looks in the map for its kind and, on a miss, rasterises the picture and hands it to `pack`,
 * which starts a new shelf or texture when there is no room. Each sprite shares ownership of its
 * texture, so those handed out earlier outlive a change of texture.
 */
#include "engine/ui/paint/Atlas.h"

#include <utility>

#include "engine/ui/paint/Icons.h"

namespace tussle {
namespace {

constexpr int kAtlasSize = 2048;
/// White, so that filtering at the edge of a glyph does not darken it.
constexpr Pixel kClear{255, 255, 255, 0};

Image pictureOf(const GlyphBitmap& bitmap) {
  Image image(bitmap.width, bitmap.height, kClear);
  for (std::size_t i = 0; i < bitmap.coverage.size(); ++i) image.pixels[i].a = bitmap.coverage[i];
  return image;
}

Image pictureOf(const CornerShape& shape) {
  // Two corners and three alike rows between them: radius 10 without blur gives 23, and a blur of
  // 4 makes it 31.
  const int side = 2 * (shape.radius + shape.blur) + 3;
  Image image(side, side, kClear);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // How far the pixel's centre lies outside the middle three by three square. With radius 10,
      // the middle of the left side gives 9.5, so its distance is -0.5 and it is fully opaque.
      const Vec2 beyond = glm::abs(Vec2(x, y) + 0.5f - side / 2.f) - 1.5f;
      const float distance = length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - shape.radius;
      float alpha =
          shape.blur > 0 ? 1 - glm::smoothstep<float>(-shape.blur, shape.blur, distance) : clamp01(0.5f - distance);
      if (shape.band > 0) alpha *= clamp01(0.5f + distance + shape.band);
      image.at(x, y).a = static_cast<std::uint8_t>(roundToInt(255 * alpha));
    }
  }
  return image;
}

}  // namespace

Atlas& Atlas::shared() {
  static Atlas atlas;
  return atlas;
}

template <class Id, class Make>
AtlasImage Atlas::findOrMake(std::map<Id, AtlasImage>& sprites, const Id& id, Make make) {
  if (const auto found = sprites.find(id); found != sprites.end()) return found->second;
  // Made before the map is touched, since `pack` may clear all the maps. An entry inserted earlier
  // would be lost.
  const AtlasImage made = make();
  return sprites[id] = made;
}

AtlasImage Atlas::glyph(const Glyph& glyph, int pixelsPerEm, float outline) {
  return findOrMake(glyphs_, {glyph.face, glyph.index, pixelsPerEm, outline}, [&] {
    const GlyphBitmap bitmap = rasteriseGlyph(glyph, pixelsPerEm, outline);
    return pack(pictureOf(bitmap), bitmap.origin);
  });
}

AtlasImage Atlas::icon(const std::string& name, int pixelsHigh) {
  return findOrMake(icons_, {name, pixelsHigh}, [&] {
    const Icon& icon = Icons::get(name);
    const float pixelsPerUnit = pixelsHigh / icon.size.y;
    return pack(rasterise(icon, pixelsPerUnit), -(icon.size / 2.f + Icon::kBorder) * pixelsPerUnit);
  });
}

AtlasImage Atlas::corners(const CornerShape& shape) {
  return findOrMake(corners_, shape, [&] { return pack(pictureOf(shape)); });
}

AtlasImage Atlas::pack(const Image& image, Vec2 origin) {
  const Vec2 size(image.width, image.height);
  // A side over 1024 pixels gets a texture of its own and leaves the pen where it is.
  if (std::max(image.width, image.height) > kAtlasSize / 2) return {std::make_shared<Texture>(image), {}, size, origin};

  // One pixel stays free between neighbours: after a shelf at 1 that is 20 high, the next begins
  // at 22.
  if (pen_.x + image.width >= kAtlasSize) pen_ = {1, pen_.y + std::exchange(shelfHeight_, 0) + 1};
  if (!texture_ || pen_.y + image.height >= kAtlasSize) startTexture();
  AtlasImage sprite{texture_, pen_, size, origin};
  if (!image.empty()) texture_->write(image, pen_.x, pen_.y);
  pen_.x += image.width + 1;
  shelfHeight_ = std::max(shelfHeight_, image.height);
  return sprite;
}

void Atlas::startTexture() {
  texture_ = std::make_shared<Texture>(Image(kAtlasSize, kAtlasSize, kClear));
  pen_ = {1, 1};
  shelfHeight_ = 0;
  // The entries point into the old texture. Forgetting them has each picture made again in the new
  // one when next asked for.
  glyphs_.clear();
  icons_.clear();
  corners_.clear();
}

}  // namespace tussle
