/*
 * Makes a landscape from its text file once, then serves it to callers by name as battlefield
 * data, visible scenery, static colliders or a picture. makeLand does the costly work and land()
 * keeps the result, so the look and the colliders of one name come from the same ground and
 * furnishings. The functions that add to a scene copy or point into that kept Land and do not
 * change it.
 */
#include "content/landscapes/Landscapes.h"

#include "content/landscapes/Furnishing.h"
#include "content/pieces/Pieces.h"
#include "content/text/AssetCache.h"
#include "content/text/TextFile.h"
#include "engine/core/Folders.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticlePresets.h"

namespace tussle {
namespace {

/// A piece lower than this casts no shadow, and is drawn only from this many times its size away.
constexpr float kLeastShadowHeight = 0.7f;
constexpr float kDrawDistanceInSizes = 90;
constexpr float kIceFriction = 0.3f;
constexpr float kIceThickness = 4;
/// Long enough for smoke to have risen in a picture.
constexpr float kSettlingTime = 3;

struct Land {
  LandscapeRecipe recipe;
  Battlefield battlefield;
  std::vector<Terrain::Tile> tiles;
  ModelPtr water;
  std::vector<Furnishing> things;
  std::vector<Scenery::Prop> props;
};

std::filesystem::path landscapesFolder() {
  return assetsFolder() / "landscapes";
}

// The order matters: furnishings are placed on the ground first, tall ones then shade it, and the
// tiles are taken last so that they can take that shade into account.
Land makeLand(const std::string& name) {
  Land land{readLandscape(readStatements(textFilePath(landscapesFolder(), name)))};
  const LandscapeRecipe& recipe = land.recipe;
  Ground ground(recipe);
  // Without a lake the water level is the lowest float, so that the maximum in surfaceHeight falls
  // back to the ground without a special case.
  land.battlefield = {recipe.field, recipe.deadlyBelow, recipe.view, ground.solidPart(),
                      recipe.lake ? recipe.lake->level : std::numeric_limits<float>::lowest()};
  land.things = furnish(recipe, ground);
  land.props = sowGrass(recipe, ground);
  for (const Furnishing& thing : land.things) {
    const Vec3 size = thing.piece->model->bounds.size() * thing.scale;
    const bool tall = size.y > kLeastShadowHeight;
    // The drawing distance grows with the scaled diagonal: a cube of 1 m measures about 1.73 and
    // gets about 156.
    land.props.push_back(
        {thing.piece->model, thing.pose.matrix(thing.scale), thing.tint, tall, length(size) * kDrawDistanceInSizes});
    if (tall) ground.shade({thing.pose.position.x, thing.pose.position.z}, std::min(size.x, size.z) * 0.9f);
  }
  land.tiles = ground.tiles();
  land.water = ground.waterSurface();
  return land;
}

const Land& land(std::string_view name) {
  static AssetCache<Land> lands(makeLand);
  return lands.get(name);
}

Object& addObjectFor(Object& parent, const Furnishing& thing) {
  Object& object = parent.addChild("Piece", thing.pose);
  object.setLocalScale(thing.scale);
  return object;
}

// The box is centred half its thickness below the level, so its top face lies exactly on it: with
// a level of 2 and a thickness of 4 it spans -2 to 2.
void addIce(Object& parent, float level) {
  Object& ice = parent.addChild("Ice", {kUp * (level - kIceThickness / 2)});
  ice.setLayer(Layer::Ground);
  ice.add<BoxCollider>(Vec3(2 * Ground::kReach, kIceThickness, 2 * Ground::kReach)).setFriction(kIceFriction);
}

}  // namespace

float Battlefield::surfaceHeight(const Vec2& place) const {
  return std::max(ground->surfaceAt(place.x, place.y).height, waterLevel);
}

float standingHeight(std::string_view name, const Vec2& place) {
  const Land& made = land(name);
  const bool frozen = made.recipe.lake && made.recipe.lake->isFrozen();
  // Open water carries nothing, so over an unfrozen lake this is the height of the lake bed; over
  // a frozen one the ice counts as ground.
  float height =
      frozen ? made.battlefield.surfaceHeight(place) : made.battlefield.ground->surfaceAt(place.x, place.y).height;
  for (const Furnishing& thing : made.things) {
    // A bridge is a piece that lies under its origin.
    const Bounds& bounds = thing.piece->bounds;
    // A piece whose bounds centre is at or above its origin is an ordinary one standing on the
    // ground, and does not lift what is placed there.
    if (!thing.piece->isSolid() || bounds.center().y >= 0) continue;
    // Takes the place into the piece's own axes, undoing its pose and then its scale. Using the
    // piece's own height makes the local y 0 while it is turned only about the vertical, so the
    // test below is in effect about x and z.
    const Vec3 local = thing.pose.inverse() * Vec3(place.x, thing.pose.position.y, place.y) / thing.scale;
    // Clamping leaves a point unchanged only when it is inside the bounds. The deck is at the
    // origin's height, and the highest of several overlapping bridges wins.
    if (glm::clamp(local, bounds.min, bounds.max) == local) height = std::max(height, thing.pose.position.y);
  }
  return height;
}

const Battlefield& battlefield(std::string_view name) {
  return land(name).battlefield;
}

void addLandscapeLook(Object& parent, std::string_view name) {
  const Land& made = land(name);
  const LandscapeRecipe& recipe = made.recipe;
  Object& look = parent.addChild("Look");
  look.add<Weather>(recipe.climate);
  look.add<Scenery>().props = made.props;

  auto& terrain = look.add<Terrain>();
  terrain.tiles = made.tiles;
  terrain.look = recipe.ground;
  // The terrain keeps a reference to the Land, not a copy, so the Land must outlive the scene; the
  // static cache in land() is what holds it.
  terrain.heightAt = [&made](const Vec2& place) { return made.battlefield.surfaceHeight(place); };
  if (recipe.lake) {
    auto& water = look.add<Water>();
    water.surface = made.water;
    water.look = recipe.lake->look;
  }
  for (const Furnishing& thing : made.things) {
    // The models themselves are drawn as props of the Scenery, so a piece needs an object here
    // only to carry its flames.
    if (!thing.piece->flames.empty()) thing.piece->addFlames(addObjectFor(look, thing));
  }
  for (const LandscapeRecipe::Smoke& smoke : recipe.smokes) {
    look.addChild("Smoke", {smoke.position}).add<ParticleSystem>(particles::plume(smoke.color, smoke.size));
  }
}

// Builds the ground, the ice if the lake is frozen, and the solid pieces. Open water gets no
// collider, so things fall through its surface to the bed.
void addLandscapeColliders(Object& parent, std::string_view name) {
  const Land& made = land(name);
  Object& ground = parent.addChild("Ground");
  ground.setLayer(Layer::Ground);
  ground.add<HeightFieldCollider>(made.battlefield.ground).setFriction(1);
  if (made.recipe.lake && made.recipe.lake->isFrozen()) addIce(ground, made.recipe.lake->level);
  for (const Furnishing& thing : made.things) {
    // A piece whose origin lies outside the height field is still seen but cannot be touched.
    if (!thing.piece->isSolid() || !made.battlefield.ground->covers(thing.pose.position.x, thing.pose.position.z))
      continue;
    Object& object = addObjectFor(ground, thing);
    object.setLayer(Layer::Hard);
    object.tag = "HardRockSound";
    thing.piece->addColliders(object);
  }
}

Image drawLandscape(std::string_view name, int width, int height) {
  Scene scene;
  addLandscapeLook(scene.createObject("Landscape"), name);
  scene.createObject("Camera", battlefield(name).view).add<Camera>();
  // The scene has to run before it is drawn, or the smoke plumes would not yet have risen.
  scene.runFor(kSettlingTime);
  return drawPicture(scene, {width, height});
}

std::vector<std::string> landscapeNames() {
  return textFileNames(landscapesFolder());
}

}  // namespace tussle
