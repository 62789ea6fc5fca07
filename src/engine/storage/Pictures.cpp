/*
 * Names, writes and reads pictures. The extension alone chooses the format in both directions; the
 * content is never consulted.
 */
#include "engine/storage/Pictures.h"

namespace tussle {
namespace {

bool isPng(const std::filesystem::path& path) {
  // The match is exact, so `a.PNG` is handled as a JPEG.
  return path.extension() == ".png";
}

}  // namespace

std::filesystem::path picturePathOf(const std::filesystem::path& file) {
  return file.string().append(IMAGE_SUFFIX);
}

bool isPicturePath(const std::filesystem::path& file) {
  // The suffix may stand anywhere in the name, so `x-IMEG.jpg.damaged1` counts as well.
  return file.filename().string().find(IMAGE_SUFFIX) != std::string::npos;
}

void savePicture(const std::filesystem::path& path, const Image& image) {
  writeFile(path, isPng(path) ? encodePng(image) : encodeJpeg(image));
}

std::optional<Image> loadPicture(const std::filesystem::path& path) {
  try {
    const Bytes bytes = readFile(path);
    return isPng(path) ? decodePng(bytes) : decodeJpeg(bytes);
  } catch (const FileError& error) {
    if (error.problem() != FileProblem::Missing) logProblemLoading(path, error);
    return std::nullopt;
  }
}

}  // namespace tussle
