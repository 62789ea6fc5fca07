/*
 * Saves, lists, loads and deletes template files, whose names are built from the kind's prefix,
 * the player's name and a time stamp. Saving checks the name first, so that the file cannot later
 * be taken for a map or a picture. Listing selects files by prefix, but takes each entry's name
 * from the file's contents; the name is cut out of the file name only when the contents cannot be
 * read.
 */
#include "creations/templates/TemplateStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "creations/templates/TemplateSchema.h"
#include "engine/core/Folders.h"
#include "engine/storage/Pictures.h"
#include "sandbox/maps/SandBoxMapPersister.h"

namespace tussle {

namespace fs = std::filesystem;

bool isValidTemplateName(std::string_view name) {
  // The widest value of every part: day 366 of a leap year, and 60 for a leap second. Together
  // with the longer of the two prefixes, this makes the length check hold for both kinds of
  // template.
  constexpr std::string_view kLongestStamp = "_9999-366-23-60-999";
  constexpr std::size_t kOtherBytes =
      WeaponisedAnimalPrefab::PREFAB_PREFIX.size() + kLongestStamp.size() + IMAGE_SUFFIX.size();
  // The underscore that follows the name in its file could complete the prefix of a map.
  const std::string inFile = fmt::format("{}_", name);
  return !name.empty() && fitsInFileName(name, kOtherBytes) &&
         inFile.find(SandBoxMapPersister::MAP_PREFIX) == std::string::npos &&
         inFile.find(IMAGE_SUFFIX) == std::string::npos;
}

std::string fileTimeStamp(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  constexpr int kFirstYear = 1900;
  // Rounds down, so the milliseconds left over are from 0 to 999.
  const auto second = std::chrono::floor<std::chrono::seconds>(time);
  const std::time_t whole = system_clock::to_time_t(second);
  std::tm local{};
  localtime_r(&whole, &local);
  // The library counts years from 1900 and days from 0, so 6 February has tm_yday 36 and is
  // written as 37.
  return fmt::format("{}-{}-{}-{}-{}", local.tm_year + kFirstYear, local.tm_yday + 1, local.tm_hour, local.tm_sec,
                     duration_cast<milliseconds>(time - second).count());
}

void deleteTemplate(const StoredTemplate& entry) {
  // Deleted first: if this throws, the picture is kept as well and the entry stays whole.
  deleteFile(entry.file);
  deleteFile(picturePathOf(entry.file));
}

fs::path shippedBuildingsFolder() {
  return dataFolder() / "baked/BuildingPrefabs";
}

template <class Template>
fs::path TemplateStore<Template>::savePrefab(const Template& prefab, std::string_view timeStamp) {
  if (!isValidTemplateName(prefab.prefabName)) {
    throw FileError(FileProblem::BadName, "the template's name cannot name a file");
  }
  fs::path file = writableFolder() / fmt::format("{}{}_{}", Template::PREFAB_PREFIX, prefab.prefabName, timeStamp);
  savePrefabAs(prefab, file);
  return file;
}

template <class Template>
void TemplateStore<Template>::savePrefabAs(const Template& prefab, const fs::path& file) {
  // A path that is already taken makes the save fail instead of replacing the earlier template.
  writeFile(file, nrbf::encode(prefab), IfExists::Fail);
}

template <class Template>
Template TemplateStore<Template>::loadPrefab(const fs::path& file) {
  return nrbf::decode<Template>(readFile(file));
}

namespace {

/// The name that a file was saved under: without its kind's prefix, and without the time stamp that follows.
std::string givenNameOf(const fs::path& file, std::string_view prefix) {
  // The file name must begin with the prefix, as those from listFiles do; a shorter one would make
  // substr throw.
  std::string name = file.filename().string().substr(prefix.size());
  // The last underscore decides, as names may hold some too: "my_fort_2024-37-14-5-803" gives
  // "my_fort", while "old_barn" stays whole because "barn" is not made of digits and hyphens.
  const std::size_t stamp = name.rfind('_');
  const bool isStamped = stamp != std::string::npos && stamp + 1 < name.size() &&
                         std::all_of(name.begin() + static_cast<std::ptrdiff_t>(stamp) + 1, name.end(),
                                     [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
  return isStamped ? name.substr(0, stamp) : name;
}

}  // namespace

template <class Template>
std::vector<StoredTemplate> TemplateStore<Template>::loadPrefabs(const fs::path& folder,
                                                                 std::vector<std::string>* unreadable) {
  std::vector<StoredTemplate> entries;
  for (const fs::path& file : listFiles(folder, Template::PREFAB_PREFIX)) {
    // A template's picture begins with the same prefix, so the listing finds it too.
    if (isPicturePath(file)) continue;
    try {
      entries.push_back({loadPrefab(file).prefabName, file});
    } catch (const FileError& error) {
      logProblemLoading(file, error);
      if (unreadable) unreadable->push_back(givenNameOf(file, Template::PREFAB_PREFIX));
    }
  }
  return entries;
}

// The member templates are defined in this source file, so other files can link only to the kinds
// instantiated here.
template struct TemplateStore<BuildingPrefab>;
template struct TemplateStore<WeaponisedAnimalPrefab>;

}  // namespace tussle
