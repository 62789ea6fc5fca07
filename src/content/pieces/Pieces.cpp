/*
 * Makes pieces from their recipes and attaches their colliders and flames to objects. A request
 * goes through a cache of finished pieces, whose maker takes the recipe from a second cache of
 * files that have been read. Making a piece yields its look at several levels of detail, and boxes
 * or convex hulls with the bounds and volume that go with them.
 */
#include "content/pieces/Pieces.h"

#include <fmt/core.h>

#include "content/models/Models.h"
#include "content/pieces/PieceFile.h"
#include "content/text/AssetCache.h"
#include "content/text/TextFile.h"
#include "engine/core/Folders.h"
#include "engine/physics/Collider.h"
#include "engine/render/Lighting.h"
#include "engine/render/effects/ParticlePresets.h"

namespace tussle {
namespace {

constexpr int kLevels = 3;
constexpr float kFriction = 0.8f;
constexpr Light kFirelight{Color::hex(0xffb66a), 2.6f};
/// In metres, for a flame of size 1.
constexpr float kFirelightRange = 16;

std::filesystem::path piecesFolder() {
  return assetsFolder() / "pieces";
}

const PieceFile& pieceFile(std::string_view name) {
  static AssetCache<PieceFile> files(
      [](const std::string& file) { return readPieceFile(readStatements(textFilePath(piecesFolder(), file))); });
  return files.get(name);
}

ModelPtr modelOf(const PieceRecipe& recipe) {
  if (!recipe.model.empty()) return modelMesh(recipe.model);
  std::vector<Mesh> levels;
  for (int level = 0; level < kLevels; ++level) {
    MeshBuilder builder;
    // The count starts again at each level and skips unseen prisms, so a prism has the same seed
    // at all levels and keeps its colours when the level changes.
    int seed = 0;
    for (const Prism& prism : recipe.prisms) {
      if (prism.seen) dress(builder, prism, level, ++seed);
    }
    levels.push_back(std::move(builder.mesh));
  }
  return makeModel(std::move(levels));
}

/// The points of a mesh that reach furthest in 26 directions.
std::vector<Vec3> outlineOf(const Mesh& mesh) {
  std::vector<Vec3> points;
  for (int i = 0; i < 27; ++i) {
    // Counts through -1, 0 and 1 on each axis: i = 5 gives (1, 0, -1). The zero vector at i = 13
    // is left out. One vertex may win several directions, so points can repeat, and the mesh must
    // have at least one vertex.
    const Vec3 direction = Vec3(i % 3, i / 3 % 3, i / 9) - 1.f;
    const auto reach = [&](const Vertex& vertex) { return dot(vertex.position, direction); };
    if (direction != Vec3(0)) points.push_back(std::ranges::max(mesh.vertices, {}, reach).position);
  }
  return points;
}

void addHull(Piece& made, const std::vector<Vec3>& points) {
  made.hulls.push_back(std::make_shared<ConvexHull>(points));
  for (const Vec3& point : points) made.bounds.include(point);
}

Piece makePiece(const std::string& name) {
  // Splits at the last slash. Without a slash, both halves are the whole name, so "stone" means
  // the piece `stone` of stone.txt.
  const std::size_t slash = name.rfind('/');
  const std::string fileName = name.substr(0, slash);
  const PieceFile& file = pieceFile(fileName);
  const auto found = file.find(name.substr(slash + 1));
  if (found == file.end()) throw ContentError({textFilePath(piecesFolder(), fileName).string(), 1}, "no piece " + name);
  const PieceRecipe& recipe = found->second;

  Piece made{.model = modelOf(recipe), .flames = recipe.flames};
  if (recipe.solidModel) addHull(made, outlineOf(made.model->levels.front()));
  for (const Prism& prism : recipe.prisms) {
    if (!prism.collides) continue;
    // Takes the cross-section halfway up times the height. A 2 x 3 x 2 box whose top is half as
    // wide and deep counts as 12 * 1.5 * 1.5 / 4 = 6.75. A drum counts as if it filled its square.
    made.volume += prism.size.x * prism.size.y * prism.size.z * (1 + prism.top.x) * (1 + prism.top.y) / 4;
    // A box collider has only a pose and a size, so a shape that narrows, leans or has sides needs
    // a hull.
    if (prism.isPlainBox()) {
      made.boxes.push_back({{prism.place(Vec3(0)), prism.base.rotation}, prism.size});
      for (const Vec3& corner : prism.corners()) made.bounds.include(corner);
    } else {
      addHull(made, prism.corners());
    }
  }
  return made;
}

}  // namespace

void Piece::addColliders(Object& object) const {
  for (const Box& box : boxes) {
    object.add<BoxCollider>(box.size, box.center.position, box.center.rotation).setFriction(kFriction);
  }
  for (const auto& hull : hulls) object.add<HullCollider>(hull).setFriction(kFriction);
}

void Piece::addFlames(Object& object) const {
  for (const Flame& flame : flames) {
    Object& fire = object.addChild("Flame", {flame.position});
    // Must come before the light, whose range is read from this scale: size 0.5 under an unscaled
    // object gives 8 m.
    fire.setLocalScale(flame.size);
    fire.add<ParticleSystem>(particles::fire());
    fire.addChild("Light", {kUp}).add<PointLight>(kFirelight, kFirelightRange * fire.scale().x).onlyAfterDark = true;
  }
}

const Piece& piece(std::string_view name) {
  static AssetCache<Piece> pieces(makePiece);
  return pieces.get(name);
}

std::vector<std::string> pieceNames() {
  std::vector<std::string> names;
  for (const std::string& file : textFileNames(piecesFolder())) {
    // Reads each file but makes no piece, so listing the names builds no meshes.
    for (const auto& [name, recipe] : pieceFile(file)) names.push_back(fmt::format("{}/{}", file, name));
  }
  return names;
}

}  // namespace tussle
