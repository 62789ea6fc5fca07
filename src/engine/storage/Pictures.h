#pragma once

#include <optional>

#include "engine/core/Image.h"
#include "engine/storage/Files.h"

namespace tussle {

/// The picture of a map or template is its file's path with this appended.
inline constexpr std::string_view IMAGE_SUFFIX = "-IMEG.jpg";
std::filesystem::path picturePathOf(const std::filesystem::path& file);
bool isPicturePath(const std::filesystem::path& file);

/// Each throws `FileError`. JPEG drops alpha.
Bytes encodeJpeg(const Image& image);
Bytes encodePng(const Image& image);
/// Safe for files from other players: a damaged or huge picture is refused.
Image decodeJpeg(ByteView bytes);
/// For the game's own pictures only.
Image decodePng(ByteView bytes);

/// Writes a PNG if the path ends in ".png", and a JPEG otherwise, by way of `writeFile`. Throws `FileError`.
void savePicture(const std::filesystem::path& path, const Image& image);
/// Chooses the format likewise. Answers nothing for a missing file, and for a damaged one, which is logged.
std::optional<Image> loadPicture(const std::filesystem::path& path);

}  // namespace tussle
