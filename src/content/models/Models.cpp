/*
 * Finds each model's text by its name under the models folder and turns it into a skeleton or a
 * mesh on the first request.
 */
#include "content/models/Models.h"

#include "content/models/BakedModel.h"
#include "content/models/ModelDefinition.h"
#include "content/text/AssetCache.h"
#include "content/text/TextFile.h"
#include "engine/core/Folders.h"

namespace tussle {
namespace {

std::filesystem::path modelsFolder() {
  return assetsFolder() / "models";
}

std::vector<Statement> statementsOf(const std::string& name) {
  return readStatements(textFilePath(modelsFolder(), name));
}

}  // namespace

const Skeleton& modelSkeleton(std::string_view name) {
  // The cache is static because the reference returned must outlive the call.
  static AssetCache<Skeleton> skeletons(
      [](const std::string& key) { return readModel(statementsOf(key)).finishedSkeleton(); });
  return skeletons.get(name);
}

ModelPtr modelMesh(std::string_view name) {
  static AssetCache<ModelPtr> meshes([](const std::string& key) {
    // A name may hold a folder: "gear/pilum" goes to baked/models/gear/pilum.mesh under the data
    // folder.
    return makeModel(bakedLevels(statementsOf(key), dataFolder() / "baked/models" / (key + ".mesh")));
  });
  return meshes.get(name);
}

std::vector<std::string> modelNames() {
  return textFileNames(modelsFolder());
}

}  // namespace tussle
