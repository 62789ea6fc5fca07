#include "content/creatures/CreatureDefinition.h"

#include <algorithm>

#include "content/creatures/reading/CreatureReader.h"
#include "content/models/Models.h"
#include "content/text/AssetCache.h"
#include "content/text/TextFile.h"
#include "engine/core/Folders.h"

namespace tussle {
namespace {

std::filesystem::path creaturesFolder() {
  return assetsFolder() / "creatures";
}

template <class Named>
std::optional<int> indexOf(const std::vector<Named>& all, std::string_view name) {
  const auto found = std::ranges::find(all, name, &Named::name);
  if (found == all.end()) return std::nullopt;
  return static_cast<int>(found - all.begin());
}

}  // namespace

std::optional<int> CreatureDefinition::findBone(std::string_view boneName) const {
  return indexOf(bones, boneName);
}

std::optional<int> CreatureDefinition::findPart(std::string_view partName) const {
  return indexOf(parts, partName);
}

const CreatureDefinition& creatureDefinition(std::string_view name) {
  static AssetCache<CreatureDefinition> cache([](const std::string& wanted) {
    return readCreature(wanted, readStatements(textFilePath(creaturesFolder(), wanted)), modelSkeleton);
  });
  return cache.get(name);
}

std::vector<std::string> creatureNames() {
  std::vector<std::string> names = textFileNames(creaturesFolder());
  std::erase_if(names, [](const std::string& name) { return name.starts_with("plans/"); });
  return names;
}

}  // namespace tussle
