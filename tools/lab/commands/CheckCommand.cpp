/*
 * Loads the assets kind by kind and counts what goes wrong. assetKinds pairs each kind with a
 * function that lists its names and one that checks a single name; checkEverything walks that
 * table and turns exceptions into logged faults. Checks may also log faults themselves, so the
 * exit code rests on the fault count alone. What nothing uses is listed at the end, as information
 * and not as a fault.
 */
#include <fmt/core.h>
#include <fmt/ranges.h>

#include "app/TemplateTable.h"
#include "content/creatures/CreatureDefinition.h"
#include "content/interface/InterfaceContent.h"
#include "content/landscapes/Landscapes.h"
#include "content/models/Models.h"
#include "content/pieces/Pieces.h"
#include "content/sounds/Sounds.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "lab/commands/Commands.h"
#include "lab/units/Unused.h"
#include "sandbox/maps/ShippedMaps.h"
#include "sandbox/palette/Catalogue.h"

namespace tussle::lab {
namespace {

struct AssetKind {
  std::string_view plural;
  std::function<std::vector<std::string>()> names;
  /// Loads one asset wholly, and throws or logs a fault if it is wrong.
  std::function<void(const std::string& name)> check;
};

void checkModel(const std::string& name) {
  if (modelMesh(name)->levels.front().indices.empty()) throw std::runtime_error("it has no triangles");
  for (const Bone& bone : modelSkeleton(name).bones) {
    // The result is dropped: the skeleton that a bone names is fetched only to see that it loads.
    if (!bone.holds.empty()) modelSkeleton(bone.holds);
  }
}

/// Reads the icons too, which have nothing more to check.
std::vector<std::string> textKeys() {
  // Must come before the table is read, as it is what loads the texts.
  loadInterfaceContent();
  std::vector<std::string> keys;
  for (const auto& text : Texts::table()) keys.push_back(text.first);
  return keys;
}

std::vector<std::string> templateNames() {
  std::vector<std::string> names;
  for (const PrefabEntry& entry : templateTable()) names.push_back(entry.name);
  return names;
}

/// Building a template makes every link, and throws on a clip that the table of the states it plays names and its
/// creature lacks.
void checkTemplate(const std::string& name) {
  // Built on the first call and kept, since this function runs once for every template.
  static const PrefabTable table = templateTable();
  Scene scene;
  // The result is used without a test for the end, so the name must come from the template table,
  // as those of templateNames do.
  const PrefabEntry& entry = *std::ranges::find(table, name, &PrefabEntry::name);
  // An empty group is allowed. A wrong one is logged and not thrown, so that the template is still
  // built and checked below.
  if (!entry.group.empty() && !isPaletteGroup(entry.group))
    logFault("{} names '{}', which is no group of the palette", name, entry.group);
  entry.create();
}

void reportUnused() {
  fmt::print("Used by nothing yet:\n");
  for (const Unused& unused :
       {unusedSounds(), unusedPlans(), unusedClips(templateTable()), unusedDriveProfiles(templateTable())}) {
    fmt::print("  {} of {} {}: {}\n", unused.names.size(), unused.total, unused.kind, fmt::join(unused.names, ", "));
  }
}

// Some checks, such as piece, are plain loaders; whatever they return is discarded, and only their
// failure counts.
std::vector<AssetKind> assetKinds() {
  return {
      {"models", modelNames, checkModel},
      {"pieces", pieceNames, piece},
      {"landscapes", landscapeNames, battlefield},
      {"creatures", creatureNames, creatureDefinition},
      {"maps", [] { return shippedMapNames(); }, readShippedMapText},
      {"sounds", soundNames, checkSound},
      {"texts", textKeys, checkText},
      {"templates", templateNames, checkTemplate},
  };
}

int checkEverything() {
  const int faultsBefore = faultCount();
  for (const AssetKind& kind : assetKinds()) {
    const std::vector<std::string> names = kind.names();
    // An empty list would otherwise pass unnoticed, as there would be nothing to check.
    if (names.empty()) logFault("There are no {}", kind.plural);
    for (const std::string& name : names) {
      // The try block is inside the loop, so one broken asset costs one fault and the rest are
      // still checked.
      try {
        kind.check(name);
      } catch (const std::exception& error) {
        logFault("{}, {}: {}", kind.plural, name, error.what());
      }
    }
    fmt::print("{} {}\n", names.size(), kind.plural);
  }
  reportUnused();
  return faultCount() == faultsBefore ? 0 : 1;
}

}  // namespace

Command checkCommand() {
  return {"check", "Loads every asset, fails on any error, and lists what nothing uses", {}, checkEverything};
}

}  // namespace tussle::lab
