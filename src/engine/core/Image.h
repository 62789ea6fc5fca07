#pragma once

#include <cstdint>
#include <vector>

namespace tussle {

/// sRGB with straight alpha.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first.
struct Image {
  Image() = default;
  Image(int width, int height, Pixel fill = {});

  bool empty() const { return pixels.empty(); }
  Pixel& at(int x, int y) { return pixels[y * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[y * width + x]; }

  /// Copies `source` in with its top left corner at (left, top); what falls outside is dropped.
  void paste(const Image& source, int left, int top);
  Image cropped(int left, int top, int croppedWidth, int croppedHeight) const;
  /// Each new pixel is the average of those it covers.
  Image resized(int newWidth, int newHeight) const;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace tussle
