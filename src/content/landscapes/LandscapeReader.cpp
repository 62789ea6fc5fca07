/*
 * Turns the statements of a landscape text into a recipe. Each keyword picks a handler, which
 * takes its positional values in written order and its options by name, then adds to the recipe or
 * overwrites a setting. Areas are kept by name on the side and copied into the regions of later
 * statements, so an area has to come before its first use. Several bounds that the noise, the
 * ground and the water rely on are checked along the way.
 */
#include <map>

#include "content/landscapes/Ground.h"
#include "content/landscapes/LandscapeRecipe.h"
#include "content/pieces/Pieces.h"
#include "content/text/TextFile.h"

namespace tussle {
namespace {

using Shaping = LandscapeRecipe::Shaping;

// A limit for each statement, not for the landscape as a whole.
constexpr int kMostPieces = 5000;

class Reader {
public:
  void read(Statement& statement) {
    using Handler = void (Reader::*)(Statement&);
    // The six shaping keywords share one handler, which reads the keyword again to tell them
    // apart.
    const auto handler = statement.keywordValue().choice<Handler>(
        {{"field", &Reader::field},     {"deadly", &Reader::deadly},  {"view", &Reader::view},
         {"climate", &Reader::climate}, {"area", &Reader::area},      {"raise", &Reader::shape},
         {"level", &Reader::shape},     {"hills", &Reader::shape},    {"peaks", &Reader::shape},
         {"dunes", &Reader::shape},     {"terraces", &Reader::shape}, {"colour", &Reader::colour},
         {"bare", &Reader::bare},       {"soil", &Reader::soil},      {"cliffs", &Reader::cliffs},
         {"water", &Reader::water},     {"place", &Reader::place},    {"scatter", &Reader::scatter},
         {"grass", &Reader::grass},     {"smoke", &Reader::smoke}});
    (this->*handler)(statement);
  }

  LandscapeRecipe recipe;

private:
  void deadly(Statement& statement) { recipe.deadlyBelow = statement.next("a height").number(); }

  void field(Statement& statement) {
    for (int axis = 0; axis < 2; ++axis) {
      const Value reach = statement.next("how far the field reaches");
      recipe.field[axis] = reach.positive();
      // The solid ground reaches 100 m, so 99 passes and 100 does not.
      if (recipe.field[axis] >= Ground::kReach) reach.reject("a field that ends before the solid ground does");
    }
  }

  void view(Statement& statement) {
    const Vec3 eye = statement.nextVec3("where the camera is");
    // The rotation takes a direction, so the eye is subtracted from the point it looks at.
    recipe.view = {eye, lookRotation(statement.nextVec3("what it looks at") - eye)};
  }

  void climate(Statement& statement) {
    Climate& climate = recipe.climate;
    // Each option falls back to the present value, so a second climate statement changes only what
    // it names.
    climate.zenith = statement.option("zenith").colour(climate.zenith);
    climate.haze = statement.option("haze").colour(climate.haze);
    climate.sunlight = statement.option("sun").colour(climate.sunlight);
    climate.fog = statement.option("fog").positive(climate.fog);
    climate.clouds = statement.option("clouds").number(climate.clouds);
  }

  void area(Statement& statement) {
    const std::string name = statement.next("a name").text();
    // Braced values are read from left to right, so the kind is taken before the sizes and places
    // that depend on it.
    Area made{.kind = statement.next("a kind of area")
                          .choice<Area::Kind>({{"path", Area::Kind::Path},
                                               {"box", Area::Kind::Box},
                                               {"blotches", Area::Kind::Blotches},
                                               {"above", Area::Kind::Above}}),
              .seed = seed(statement)};
    const bool hasTwoSizes = made.kind == Area::Kind::Box || made.kind == Area::Kind::Blotches;
    // A path or a height needs one number, which fills both components; `weight` uses only the
    // first.
    made.size = hasTwoSizes ? statement.nextVec2("two sizes") : Vec2(statement.next("a size").number());
    // `landNoise` divides by this width.
    if (made.kind == Area::Kind::Blotches && made.size.x <= 0) statement.fail("expected blotches wider than 0");
    // The first place is required, because the distance to a path or box starts from
    // `points.front()`. A path then takes as many more as the statement holds; a box has exactly
    // one.
    if (made.kind == Area::Kind::Path || made.kind == Area::Kind::Box)
      made.points.push_back(statement.nextVec2("a place"));
    while (made.kind == Area::Kind::Path && statement.hasNext()) made.points.push_back(statement.nextVec2("a place"));
    // It must be positive, since the fade runs from 0 to `soft`. The default for blotches is
    // smaller because theirs is a share and not metres.
    made.soft = statement.option("soft").positive(made.kind == Area::Kind::Blotches ? 0.3f : 1);
    made.rough = statement.option("rough").vec2(made.rough);
    if (made.rough.y <= 0) statement.fail("expected rough= over a length above 0");
    // A repeated name replaces the area for later statements only; regions already read hold their
    // own copies.
    areas_[name] = std::move(made);
  }

  void shape(Statement& statement) {
    using enum Shaping::Kind;
    const auto kind = statement.keywordValue().choice<Shaping::Kind>({{"raise", Raise},
                                                                      {"level", Level},
                                                                      {"hills", Hills},
                                                                      {"peaks", Peaks},
                                                                      {"dunes", Dunes},
                                                                      {"terraces", Terraces}});
    const Value height = statement.next("a height");
    const bool repeats = kind == Hills || kind == Peaks || kind == Dunes;
    // Terraces need a step above 0, while the other kinds also take a negative height, such as a
    // hollow made with raise. A width is read only for the kinds that repeat; for the rest the
    // next value would be left over.
    recipe.shapings.push_back({kind, kind == Terraces ? height.positive() : height.number(),
                               repeats ? statement.next("a width").positive() : 0, region(statement), seed(statement)});
  }

  void colour(Statement& statement) {
    recipe.colourings.push_back(
        {statement.next("a colour").colour(), statement.option("amount").number(1), region(statement)});
  }

  void bare(Statement& statement) {
    // Goes into the same list as the colours, with an empty first member in place of a colour, so
    // the order of bare and colour statements is kept.
    recipe.colourings.push_back({{}, statement.option("amount").number(1), region(statement)});
  }

  void soil(Statement& statement) {
    recipe.ground.patch = statement.next("a colour").colour();
    // Without the option the glow goes back to 0, while mottling keeps its earlier value.
    recipe.ground.patchGlow = statement.option("glow").number(0);
    recipe.ground.mottling = statement.option("mottling").number(recipe.ground.mottling);
  }

  void cliffs(Statement& statement) {
    recipe.ground.cliff = statement.next("a colour").colour();
    recipe.ground.strata = statement.next("the colour of the strata").colour();
    recipe.ground.cliffDegrees = statement.option("degrees").number(recipe.ground.cliffDegrees);
  }

  void water(Statement& statement) {
    // A second water statement replaces the whole lake, so nothing of the first one's look carries
    // over. The depth must be positive because the water surface divides by it.
    auto& lake = recipe.lake.emplace(
        LandscapeRecipe::Lake{statement.next("a level").number(), statement.option("depth").positive(4)});
    lake.look.shallow = statement.option("shallow").colour(lake.look.shallow);
    lake.look.deep = statement.option("deep").colour(lake.look.deep);
    lake.look.foam = statement.option("foam").colour(lake.look.foam);
    lake.look.shoreOpacity = statement.option("opacity").number(lake.look.shoreOpacity);
    lake.look.glow = statement.option("glow").number(0);
    lake.look.speed = statement.option("speed").number(1);
  }

  void place(Statement& statement) {
    LandscapeRecipe::Placement placement{.piece = &namedPiece(statement),
                                         .place = statement.nextVec2("a place"),
                                         .yaw = statement.option("yaw").number(0),
                                         .scale = Vec3(statement.option("scale").positive(1)),
                                         .tint = statement.option("tint").colour({}),
                                         .sink = statement.option("sink").number(0)};
    // Without it the height stays unset, and `furnish` stands each copy on the ground at its own
    // place. With it, all copies share one height.
    if (const Value height = statement.option("y")) placement.height = height.number();
    const Vec2 step = statement.option("step").vec2(Vec2(0));
    const Vec2 center = statement.option("about").vec2(Vec2(0));
    const float turn = statement.option("turn").number(0);
    const Value count = statement.option("n");
    // The first copy stands at the place as given; each later one is the copy before it, turned
    // about the centre and then moved by the step, which is not itself turned. Four copies from
    // (10, 0) with a turn of 90 about (0, 0) make a ring, each facing 90 degrees further. From (0,
    // 0) with a step of (2, 0) and no turn, three copies stand at x = 0, 2 and 4.
    for (int copies = count ? count.integerIn(1, kMostPieces) : 1; copies > 0; --copies) {
      recipe.placements.push_back(placement);
      const Vec3 turned = fromYaw(turn) * Vec3(placement.place.x - center.x, 0, placement.place.y - center.y);
      placement.place = center + Vec2(turned.x, turned.z) + step;
      placement.yaw += turn;
    }
  }

  void scatter(Statement& statement) {
    // Each piece gets a blend between the first and last tint. One tint serves as both ends, and
    // of three or more those in between are ignored.
    const auto tints = statement.option("tint").list();
    recipe.scatters.push_back({.piece = &namedPiece(statement),
                               .count = statement.next("a count").integerIn(1, kMostPieces),
                               .reach = statement.option("reach").positive(190),
                               .scales = statement.option("scale").vec2({0.8f, 1.3f}),
                               .tints = {tints.empty() ? Color::hex(0xe4ece4) : tints.front().colour(),
                                         tints.empty() ? Color{} : tints.back().colour()},
                               .sink = statement.option("sink").number(0.15f),
                               .region = region(statement)});
  }

  void grass(Statement& statement) {
    LandscapeRecipe::Grass made{.density = statement.next("tufts to a square metre").positive(),
                                .height = statement.option("height").positive(0.4f),
                                .tip = statement.next("the colour of the tips").colour(),
                                .region = region(statement)};
    // Without blossoms the list stays empty, and `addTuft` then draws bare blades.
    for (const Value& blossom : statement.option("blossoms").list()) made.blossoms.push_back(blossom.colour());
    recipe.grasses.push_back(std::move(made));
  }

  void smoke(Statement& statement) {
    recipe.smokes.push_back(
        {statement.nextVec3("a place"), statement.next("a size").positive(), statement.next("a colour").colour()});
  }

  // The recipe keeps a pointer to the result, so the piece has to stay where it is for as long as
  // the recipe is used.
  static const Piece& namedPiece(Statement& statement) {
    const std::string name = statement.next("a piece").text();
    try {
      return piece(name);
    } catch (const ContentError& error) {
      // Raised again through the statement, so that an unknown piece is reported like any other
      // fault in the text. `fail` must not return, as there is no piece to give back.
      statement.fail(error.what());
    }
  }

  /// Unless given, it differs from one statement to the next.
  int seed(Statement& statement) { return statement.option("seed").integer(++seeds_); }

  // Without in= the region covers everything, and without not= nothing is cut out of it, because
  // an empty list leaves the product at 1.
  Region region(Statement& statement) const { return {areas(statement.option("in")), areas(statement.option("not"))}; }

  std::vector<Area> areas(const Value& names) const {
    std::vector<Area> found;
    for (const Value& name : names.list()) {
      // Checked first so that an unknown name is rejected as a fault in the text; `at` would throw
      // a plain library error.
      if (!areas_.contains(name.text())) name.reject("the name of an area");
      found.push_back(areas_.at(name.text()));
    }
    return found;
  }

  std::map<std::string, Area> areas_;
  // Counts up at each call of `seed`, even when the statement gives its own. Fixing one seed
  // therefore leaves the later ones as they were, while a new area or shaping in between shifts
  // them.
  int seeds_ = 0;
};

}  // namespace

LandscapeRecipe readLandscape(std::vector<Statement> statements) {
  Reader reader;
  // Statements are read in their given order, which the names of areas, the running seeds and the
  // repeated settings all depend on.
  forEachStatement(std::move(statements), [&](Statement& statement) { reader.read(statement); });
  return std::move(reader.recipe);
}

}  // namespace tussle
