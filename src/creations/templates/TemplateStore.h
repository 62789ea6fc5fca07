#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "creations/templates/Templates.h"
#include "engine/storage/FileError.h"

namespace tussle {

/// An entry of a listing. Its picture, if it has one, is `loadPicture(picturePathOf(file))`.
struct StoredTemplate {
  std::string name;
  std::filesystem::path file;
};

/// Not empty, fit for a file name, and sure not to make its file pass for a map or a picture.
bool isValidTemplateName(std::string_view name);

/// Year, day of the year, hour, second and millisecond of local time, as in "2024-37-14-5-803". It has no minutes.
std::string fileTimeStamp(std::chrono::system_clock::time_point time = std::chrono::system_clock::now());

/// Deletes the entry's file and its picture. Throws `FileError`.
void deleteTemplate(const StoredTemplate& entry);

/// The buildings that come with the game, which the build bakes from assets/buildings. Each is named as its text is.
std::filesystem::path shippedBuildingsFolder();

/// The files of one kind of template.
template <class Template>
struct TemplateStore {
  /// Makes a new file in the writable folder, never over an earlier one, and answers its path. Throws `FileError`.
  static std::filesystem::path savePrefab(const Template& prefab, std::string_view timeStamp = fileTimeStamp());
  /// The same under a path of the caller's.
  static void savePrefabAs(const Template& prefab, const std::filesystem::path& file);

  /// Throws `FileError`.
  static Template loadPrefab(const std::filesystem::path& file);

  /// By file name. A file that cannot be read is logged and skipped, and its name as the player gave it is added to
  /// `unreadable`. A missing folder is empty.
  static std::vector<StoredTemplate> loadPrefabs(const std::filesystem::path& folder,
                                                 std::vector<std::string>* unreadable = nullptr);
};

using BuildingPrefabStore = TemplateStore<BuildingPrefab>;
using WeaponisedAnimalPrefabStore = TemplateStore<WeaponisedAnimalPrefab>;

}  // namespace tussle
