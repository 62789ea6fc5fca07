/*
 * Loads creatures by name from their text files and lists which names there are. A first request
 * reads the statements, notes which files they came from, has readCreature build the definition
 * and keeps it in a cache shared by all callers. The two name lists come from one folder listing,
 * split by the "plans/" prefix.
 */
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

bool isPlan(const std::string& name) {
  return name.starts_with("plans/");
}

// Each file once, in the order in which its first statement comes. A statement from
// plans/theropod.txt under the creatures folder gives "plans/theropod". A file that yields no
// statement is not listed.
std::vector<std::string> filesOf(const std::vector<Statement>& statements) {
  std::vector<std::string> files;
  for (const Statement& statement : statements) {
    const std::string file = std::filesystem::path(statement.where().file)
                                 .lexically_relative(creaturesFolder().lexically_normal())
                                 .replace_extension()
                                 .generic_string();
    if (std::ranges::find(files, file) == files.end()) files.push_back(file);
  }
  return files;
}

template <class Named>
std::optional<int> indexOf(const std::vector<Named>& all, std::string_view name) {
  // The index is a position in the vector, so it holds only while the order does. Of two equal
  // names the first is found.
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
    std::vector<Statement> statements = readStatements(textFilePath(creaturesFolder(), wanted));
    // Has to come before the next line, which moves the statements away.
    std::vector<std::string> files = filesOf(statements);
    CreatureDefinition creature = readCreature(wanted, std::move(statements), modelSkeleton);
    creature.files = std::move(files);
    return creature;
  });
  return cache.get(name);
}

std::vector<std::string> creatureNames() {
  std::vector<std::string> names = textFileNames(creaturesFolder());
  std::erase_if(names, isPlan);
  return names;
}

std::vector<std::string> planNames() {
  std::vector<std::string> names = textFileNames(creaturesFolder());
  std::erase_if(names, [](const std::string& name) { return !isPlan(name); });
  return names;
}

}  // namespace tussle
