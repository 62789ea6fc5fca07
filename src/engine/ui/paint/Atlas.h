#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/render/Overlay.h"
#include "engine/ui/text/Fonts.h"

namespace tussle {

/// A piece of the atlas. Lengths are pixels.
struct AtlasImage {
  TexturePtr texture;
  Vec2 corner{0};
  Vec2 size{0};
  /// From where it is placed to its top left corner.
  Vec2 origin{0};
};

/// In whole pixels.
struct CornerShape {
  int radius = 0;
  /// Only a band this wide along the edge; 0 is solid.
  int band = 0;
  /// How far the edge fades to either side.
  int blur = 0;

  auto operator<=>(const CornerShape&) const = default;  // NOLINT(modernize-use-nullptr): its hidden 0 is no pointer.
};

/// Glyphs, icons and rounded corners, each rasterised once at the size it is shown in and all in one texture, so that
/// the interface stays sharp and takes few draw calls. When the texture is full it starts another.
class Atlas {
public:
  static Atlas& shared();

  AtlasImage glyph(const Glyph& glyph, int pixelsPerEm, float outline);
  AtlasImage icon(const std::string& name, int pixelsHigh);
  /// A rounded square whose middle three rows and columns are alike, to be stretched.
  AtlasImage corners(const CornerShape& shape);

private:
  template <class Id, class Make>
  AtlasImage findOrMake(std::map<Id, AtlasImage>& sprites, const Id& id, Make make);
  AtlasImage pack(const Image& image, Vec2 origin = Vec2(0));
  void startTexture();

  std::shared_ptr<Texture> texture_;
  glm::ivec2 pen_{0};
  int shelfHeight_ = 0;
  std::map<std::tuple<Typeface, std::uint32_t, int, float>, AtlasImage> glyphs_;
  std::map<std::pair<std::string, int>, AtlasImage> icons_;
  std::map<CornerShape, AtlasImage> corners_;
};

}  // namespace tussle
