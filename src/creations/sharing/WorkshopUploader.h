#pragma once

#include <filesystem>
#include <string_view>

namespace tussle {

struct SandBoxMap;
struct StoredTemplate;

/// What kind of creation is handed to the sharing service.
struct ItemTag {
  static const ItemTag MAP;
  static const ItemTag BUILDING_PREFAB;
  static const ItemTag WEAPONISED_ANIMAL_PREFAB;

  std::string_view name;
};

inline constexpr ItemTag ItemTag::MAP{"Map"};
inline constexpr ItemTag ItemTag::BUILDING_PREFAB{"Building Prefab"};
inline constexpr ItemTag ItemTag::WEAPONISED_ANIMAL_PREFAB{"Weaponised Animal Prefab"};

/// The staging folder, which holds one creation and its preview, and the hand-off to a sharing service.
namespace WorkshopUploader {

std::filesystem::path fileUploadFolder();
std::filesystem::path previewImageLocation();

/// Each replaces all that the folder held, and throws `FileError`. A map's preview is for the caller to write.
void stage(const SandBoxMap& map);
void stage(const StoredTemplate& entry);

/// Where a sharing service would take over. The game has none, so nothing leaves the machine and nothing answers.
void createNewItem(std::string_view title, std::string_view description, const ItemTag& tag);

}  // namespace WorkshopUploader
}  // namespace tussle
