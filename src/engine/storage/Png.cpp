/*
 * Converts between `Image` and PNG bytes in memory through the stb libraries, and turns their
 * failures into `FileError`.
 */
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <memory>

#include "engine/storage/Pictures.h"

namespace tussle {
namespace {

constexpr int kChannels = sizeof(Pixel);

}  // namespace

Bytes encodePng(const Image& image) {
  // The library takes a plain function pointer, so this captures nothing and gets the vector
  // through `context`. It appends, because the output may come in several pieces.
  const auto append = [](void* context, void* data, int size) {
    Bytes& bytes = *static_cast<Bytes*>(context);
    bytes.insert(bytes.end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
  };
  Bytes bytes;
  if (image.pixels.empty() ||
      !stbi_write_png_to_func(append, &bytes, image.width, image.height, kChannels, image.pixels.data(), 0)) {
    throw FileError(FileProblem::Damaged, "the picture cannot be encoded");
  }
  return bytes;
}

Image decodePng(ByteView bytes) {
  int width = 0, height = 0;
  // Asking for `kChannels` gives every pixel that many bytes whatever the file holds, which the
  // copy below relies on.
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, nullptr, kChannels),
      stbi_image_free);
  if (!pixels) throw FileError(FileProblem::Damaged, "the picture cannot be decoded");
  Image image(width, height);
  std::memcpy(image.pixels.data(), pixels.get(), image.pixels.size() * kChannels);
  return image;
}

}  // namespace tussle
