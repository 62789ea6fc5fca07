/*
 * Builds, copies and shrinks pictures held as one row-major array of pixels. Cropping is a paste
 * at a negative offset, and resizing gives each new pixel the average of a block of old ones.
 */
#include "engine/core/Image.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace tussle {
namespace {

/// Weighs colours by their alpha, so that see-through pixels leave no dark fringe.
Pixel average(const Image& image, glm::ivec2 from, glm::ivec2 to) {
  Vec3 color{0};
  float alpha = 0;
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      const Pixel& pixel = image.at(x, y);
      color += Vec3(pixel.r, pixel.g, pixel.b) * static_cast<float>(pixel.a);
      alpha += pixel.a;
    }
  }
  // Wholly clear blocks have no colour to weigh, and would divide by zero below.
  if (alpha == 0) return {};
  // Colour is divided by the summed alpha, but alpha by the pixel count: a red of alpha 200 beside
  // a clear pixel gives the same red at alpha 100.
  const glm::u8vec4 mean = glm::round(Vec4(color / alpha, alpha / ((to.x - from.x) * (to.y - from.y))));
  return {mean.r, mean.g, mean.b, mean.a};
}

}  // namespace

Image::Image(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

void Image::paste(const Image& source, int left, int top) {
  // The bounds are cut to this image: with left at -2, x starts at 0 and reads source column 2.
  for (int y = std::max(top, 0); y < std::min(top + source.height, height); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + source.width, width); ++x) {
      at(x, y) = source.at(x - left, y - top);
    }
  }
}

Image Image::cropped(int left, int top, int croppedWidth, int croppedHeight) const {
  Image result(croppedWidth, croppedHeight);
  // Where the crop reaches past this image, the result keeps its clear fill.
  result.paste(*this, -left, -top);
  return result;
}

Image Image::resized(int newWidth, int newHeight) const {
  Image result(newWidth, newHeight);
  if (empty()) return result;
  const glm::ivec2 size(width, height);
  const glm::ivec2 newSize(newWidth, newHeight);
  for (int y = 0; y < newHeight; ++y) {
    for (int x = 0; x < newWidth; ++x) {
      const glm::ivec2 from = glm::ivec2(x, y) * size / newSize;
      // Shrinking 10 columns to 4, new column 1 covers old columns 2 to 4. When enlarging, both
      // ends can round to the same column, so at least one is taken.
      result.at(x, y) = average(*this, from, glm::max(from + 1, glm::ivec2(x + 1, y + 1) * size / newSize));
    }
  }
  return result;
}

}  // namespace tussle
