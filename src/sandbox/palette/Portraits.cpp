/*
 * Finds the picture files of templates and landscapes by number, and hands out their textures from
 * one cache keyed by path.
 */
#include "sandbox/palette/Portraits.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/Folders.h"
#include "engine/render/Overlay.h"
#include "engine/storage/Pictures.h"
#include "units/framework/core/PrefabsManager.h"

namespace tussle {
namespace {

TexturePtr textureAt(const std::filesystem::path& path) {
  static std::map<std::filesystem::path, TexturePtr> textures;
  // A new path gets a null entry before the file is read. If reading fails the null stays, so the
  // file is not tried again and later calls return null at once.
  const auto [place, isNew] = textures.try_emplace(path);
  if (std::optional<Image> image = isNew ? loadPicture(path) : std::nullopt) {
    place->second = std::make_shared<Texture>(std::move(*image), Texture::Shrinking::Smooth);
  }
  return place->second;
}

}  // namespace

std::filesystem::path portraitPath(const PrefabEntry& entry) {
  // The template's index is the file name: index 12 gives baked/portraits/12.png. Whatever writes
  // the pictures must use the same numbering.
  return dataFolder() / "baked/portraits" / fmt::format("{}.png", entry.index);
}

std::filesystem::path landscapePortraitPath(int mapIndex) {
  return dataFolder() / "baked/landscapes" / fmt::format("{}.jpg", mapIndex);
}

TexturePtr portraitOf(const PrefabEntry& entry) {
  return textureAt(portraitPath(entry));
}

TexturePtr portraitOfLandscape(int mapIndex) {
  return textureAt(landscapePortraitPath(mapIndex));
}

}  // namespace tussle
