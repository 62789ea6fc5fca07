/*
 * Each stage call goes through beginStaging, which checks the name, empties the one shared folder
 * and answers a time-stamped path in it; the creation is then written there. Only a template
 * brings a picture along, under the fixed preview path, so a map's preview must be written after
 * stage, as staging again wipes it. createNewItem does nothing with what was staged.
 */
#include "creations/sharing/WorkshopUploader.h"

#include <fmt/format.h>

#include "creations/templates/TemplateStore.h"
#include "engine/core/Folders.h"
#include "engine/storage/Pictures.h"
#include "sandbox/maps/SandBoxMapPersister.h"

namespace tussle::WorkshopUploader {
namespace {

namespace fs = std::filesystem;

/// Empties the staging folder, and answers the path for a creation in it. The name may come from a stored file.
fs::path beginStaging(std::string_view prefix, std::string_view name) {
  const std::string stamp = "_" + fileTimeStamp();
  // Checked before the folder is emptied, so a refused name leaves the earlier staged creation in
  // place.
  if (!fitsInFileName(name, prefix.size() + stamp.size())) {
    throw FileError(FileProblem::BadName, "the creation's name cannot name a file");
  }
  std::error_code error;
  fs::remove_all(fileUploadFolder(), error);
  if (error) throw FileError(FileProblem::Refused, "cannot empty the staging folder: " + error.message());
  return fileUploadFolder() / fmt::format("{}{}{}", prefix, name, stamp);
}

}  // namespace

fs::path fileUploadFolder() {
  return writableFolder() / "fileUploadFolder";
}

fs::path previewImageLocation() {
  return fileUploadFolder() / "previewImage.jpg";
}

void stage(const SandBoxMap& map) {
  SandBoxMapPersister::saveMap(map, beginStaging(SandBoxMapPersister::MAP_PREFIX, map.mapName));
}

void stage(const StoredTemplate& entry) {
  // The whole stored file name is used, so the copy carries its own kind's prefix and a second
  // time stamp.
  const fs::path copy = beginStaging("", entry.file.filename().string());
  writeFile(copy, readFile(entry.file));
  writeFile(previewImageLocation(), readFile(picturePathOf(entry.file)));
}

void createNewItem(std::string_view /*title*/, std::string_view /*description*/, const ItemTag& /*tag*/) {}

}  // namespace tussle::WorkshopUploader
