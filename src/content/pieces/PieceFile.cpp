/*
 * Turns the statements of one piece file into a map from piece names to recipes. `Reader` hands
 * each statement to the handler for its keyword and keeps two things between statements: the
 * materials so far and the piece opened last. So a material must stand before the solids that use
 * it, and a piece before its solids and flames. The materials do not outlive the reading, as each
 * visible prism gets its own copy of its dressing.
 */
#include "content/pieces/PieceFile.h"

#include "content/text/TextFile.h"

namespace tussle {
namespace {

// Caps both the copies of a solid and the sides of a drum, as both are read by `optionalCount`.
constexpr int kMostCopies = 64;

class Reader {
public:
  void read(Statement& statement) {
    using Handler = void (Reader::*)(Statement&);
    (this->*statement.keywordValue().choice<Handler>({{"material", &Reader::material},
                                                      {"piece", &Reader::piece},
                                                      {"box", &Reader::solid},
                                                      {"drum", &Reader::solid},
                                                      {"flame", &Reader::flame}}))(statement);
  }

  PieceFile file;

private:
  void material(Statement& statement) {
    Dressing dressing{.staggered = statement.flag("staggered")};
    const std::string name = statement.next("a name").text();
    dressing.dark = statement.next("a colour").colour();
    dressing.light = statement.hasNext() ? statement.next("a second colour").colour() : dressing.dark;
    dressing.cell = statement.option("cell").vec3(Vec3(0));
    dressing.bevel = statement.option("bevel").number(dressing.bevel);
    if (const Value straps = statement.option("straps")) dressing.straps = straps.colour();
    dressing.finish.gloss = toByte(statement.option("gloss").number(0));
    dressing.finish.metal = toByte(statement.option("metal").number(0));
    dressing.finish.glow = toByte(statement.option("glow").number(0));
    // A name used again replaces the material for later solids; earlier ones keep their copy.
    materials_[name] = dressing;
  }

  void piece(Statement& statement) {
    const bool solidModel = statement.flag("solid");
    const Value name = statement.next("a name");
    const auto [entry, isNew] = file.try_emplace(name.text());
    if (!isNew) name.reject("a new name");
    // The pointer stays good while more pieces are added, since a std::map never moves its
    // entries.
    recipe_ = &entry->second;
    recipe_->model = statement.option("model").text("");
    recipe_->solidModel = solidModel;
  }

  void solid(Statement& statement) {
    const bool mirrored = statement.flag("both");
    // In a piece with a model, prisms are never drawn and serve only as colliders.
    Prism shape{.seen = !statement.flag("unseen") && recipe(statement).model.empty(),
                .collides = !statement.flag("trim")};
    shape.base = {statement.nextVec3("the middle of the base"), fromEuler(statement.option("rot").vec3(Vec3(0)))};
    shape.size.x = statement.next("a width").positive();
    shape.size.y = statement.next("a height").positive();
    const bool round = statement.keyword() == "drum";
    shape.size.z = round ? shape.size.x : statement.next("a depth").positive();
    if (round) shape.sides = optionalCount(statement.option("sides"), 10, 3);
    shape.top = statement.option("top").vec2(Vec2(1));
    shape.lean = statement.option("lean").number(0);
    // Only a visible solid looks up its material, so an unseen one does not need "main" to exist.
    if (shape.seen) shape.dressing = dressing(statement);

    const Pose step{statement.option("step").vec3(Vec3(0)), fromYaw(statement.option("turn").number(0))};
    // The count includes the first prism. With the base at x = 1, a step of 2 along x and n=3, the
    // copies stand at 1, 3 and 5, and their mirror images at -1, -3 and -5. The step is applied
    // from the left, so a turn swings the copies about the piece's origin and not about their own
    // middles.
    for (int copies = optionalCount(statement.option("n"), 1, 1); copies > 0; --copies) {
      recipe(statement).prisms.push_back(shape);
      if (mirrored) recipe(statement).prisms.push_back(mirror(shape));
      shape.base = step * shape.base;
    }
  }

  void flame(Statement& statement) {
    recipe(statement).flames.push_back({statement.nextVec3("a place"), statement.next("a size").positive()});
  }

  static int optionalCount(const Value& value, int fallback, int least) {
    return value ? value.integerIn(least, kMostCopies) : fallback;
  }

  // Reflects the pose in the plane x = 0. Negating y and z of the quaternion gives the mirrored
  // turn, and the lean can stay because it runs along z.
  static Prism mirror(Prism shape) {
    const Quat& rotation = shape.base.rotation;
    shape.base = {shape.base.position * Vec3(-1, 1, 1), quatXyzw(rotation.x, -rotation.y, -rotation.z, rotation.w)};
    return shape;
  }

  const Dressing& dressing(Statement& statement) const {
    const std::string name = statement.option("of").text("main");
    const auto found = materials_.find(name);
    if (found == materials_.end()) statement.fail("there is no material " + name);
    return found->second;
  }

  PieceRecipe& recipe(const Statement& statement) const {
    if (!recipe_) statement.fail("expected a piece before this");
    return *recipe_;
  }

  std::map<std::string, Dressing> materials_;
  // Null until the first piece, which is how `recipe` notices a solid or flame that comes too
  // early.
  PieceRecipe* recipe_ = nullptr;
};

}  // namespace

PieceFile readPieceFile(std::vector<Statement> statements) {
  Reader reader;
  forEachStatement(std::move(statements), [&](Statement& statement) { reader.read(statement); });
  return std::move(reader.file);
}

}  // namespace tussle
