/*
 * Gathers flat triangles for later drawing and cuts them into batches, so that neighbours with the
 * same texture and clip box share one. The other shapes all end in `triangles`, so the order of
 * calls is the order of drawing.
 */
#include "engine/render/Overlay.h"

namespace tussle {

// The height comes from `image_`, since `image` is moved from by then; `image_` must stay declared
// before `rowRevisions_`.
Texture::Texture(Image image, Shrinking shrinking)
    : image_(std::move(image)), shrinking_(shrinking), rowRevisions_(image_.height) {}

void Texture::write(const Image& piece, int left, int top) {
  image_.paste(piece, left, top);
  ++revision_;
  // Cut to the image's rows: a piece 5 high at top -2 marks rows 0 to 2.
  for (int row = std::max(top, 0); row < std::min(top + piece.height, image_.height); ++row) {
    rowRevisions_[row] = revision_;
  }
}

void Overlay::triangles(const TexturePtr& texture, std::span<const Corner> corners) {
  // Only the last batch may grow. Textures A, B, A make three batches, because joining the two A's
  // would change what covers what.
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip) {
    batches_.push_back({texture, clip, static_cast<int>(corners_.size())});
  }
  batches_.back().cornerCount += static_cast<int>(corners.size());
  corners_.insert(corners_.end(), corners.begin(), corners.end());
}

void Overlay::quad(const TexturePtr& texture, const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
  triangles(texture, std::array{a, b, c, a, c, d});
}

void Overlay::rectangle(const TexturePtr& texture, const Box& place, const Color& color, const Box& uv) {
  quad(texture, {place.min, uv.min, color}, {{place.max.x, place.min.y}, {uv.max.x, uv.min.y}, color},
       {place.max, uv.max, color}, {{place.min.x, place.max.y}, {uv.min.x, uv.max.y}, color});
}

void Overlay::clear() {
  corners_.clear();
  batches_.clear();
  clip = kEverywhere;
}

}  // namespace tussle
