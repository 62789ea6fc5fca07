/*
 * Draws small pictures of simple scenes and checks single pixels and the renderer's counts. A test
 * builds its scene, draws it with picture() and looks up the pixel where the camera puts a point
 * of the world, so a wrong projection would fail these tests too. Transparent pictures leave alpha
 * at 0 where nothing was drawn, which tells an absent thing from a dark one.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Land.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/effects/Sprites.h"
#include "support/TestSupport.h"

namespace tussle {
namespace {

constexpr int kSize = 96;
constexpr Color kRed{1, 0, 0};

int brightness(const Pixel& pixel) {
  return pixel.r + pixel.g + pixel.b;
}

class RendererTest : public testing::Test {
protected:
  RendererTest() {
    setScreenSize(Vec2(kSize));
    camera.object().lookAt(Vec3(0));
  }

  Image picture(bool transparent = false, const Overlay* overlay = nullptr) {
    return drawPicture(scene, {kSize, kSize, transparent, overlay, Quality::cheap()});
  }
  Pixel at(const Image& image, const Vec3& world) const {
    const Vec3 point = camera.worldToScreenPoint(world);
    // Screen points count y from the bottom and image rows from the top: y = 0 is row 95.
    return image.at(static_cast<int>(point.x), kSize - 1 - static_cast<int>(point.y));
  }
  MeshRenderer& addBox(const Vec3& place, const Material& material = {}) {
    return scene.createObject("box", {place}).add<MeshRenderer>(box, material);
  }

  Scene scene;
  // Looks down at the origin at 45 degrees, with +x to the right.
  Camera& camera = scene.createObject("camera", {{0, 8, -8}}).add<Camera>();
  ModelPtr box = boxModel(Vec3(1.5f));
};

TEST_F(RendererTest, AThingIsDrawnWhereTheCameraSaysAndOnlyWhileItIsOn) {
  const Vec3 place(3, 1, 0);
  MeshRenderer& red = addBox(place, {.color = kRed});
  const Vec3 point = camera.worldToScreenPoint(place);
  EXPECT_GT(point.x, kSize / 2);
  // Going to the screen and back along the ray, as far as the place is from the camera, must end
  // at the same place.
  EXPECT_TRUE(isNear(camera.screenPointToRay(point).at(distance(camera.position(), place)), place, 1e-3f));

  const Image image = picture(true);
  EXPECT_GT(at(image, place).r, 150);
  EXPECT_LT(at(image, place).g, 100);
  EXPECT_EQ(at(image, {-3, 1, 0}).a, 0);

  red.object().setActive(false);
  EXPECT_EQ(at(picture(true), place).a, 0);
}

TEST_F(RendererTest, ShadowsFallAwayFromTheSunAndLampsLightTheNight) {
  addLevelGround(scene.createObject("ground"));
  addBox({0, 3, 0});
  // Shines along +x and down at 45 degrees, so the box 3 m up throws its shadow around x = 3. The
  // point at x = -3 stays lit for comparison.
  Object& sun = scene.createObject("sun", {{}, lookRotation({1, -1, 0})});
  sun.add<SunLight>(Light{{}, 1.75f});
  const Image day = picture();
  EXPECT_LT(brightness(at(day, {3, 0, 0})), brightness(at(day, {-3, 0, 0})) * 0.8f);

  sun.setActive(false);
  scene.createObject("sky").add<Sky>(nightSky());
  scene.createObject("lamp", {{-3, 1, -2}}).add<PointLight>(Light{{}, 3}, 3);
  const Image night = picture();
  // Compares the ground under the lamp with a spot 6 m to its side.
  EXPECT_GT(brightness(at(night, {-3, 0, -2})), brightness(at(night, {3, 0, -2})) * 1.5f);
}

TEST_F(RendererTest, SkinFollowsABoneWithAxesOfItsOwnAndVanishesWithIt) {
  MeshBuilder builder;
  builder.box({{-2, 0, 0}}, Vec3(1));
  // What is built from here on hangs on bone 1, the hand in the list given to bind().
  builder.brush.bones[0] = 1;
  builder.box({{2, 0, 0}}, Vec3(1));
  Object& body = scene.createObject("body");
  // Turned, so that the skin lands in the right place only if the bone's own axes are allowed for
  // when it is bound.
  Object& hand = body.addChild("hand", {{2, 0, 0}, fromEuler({90, 40, 0})});
  body.add<SkinnedRenderer>(makeModel(builder.mesh)).bind(std::array{&body, &hand});

  hand.setPosition({2, 0, 4});
  const Image moved = picture(true);
  EXPECT_EQ(at(moved, {2, 0, 0}).a, 0);
  EXPECT_EQ(at(moved, {2, 0, 4}).a, 255);

  destroy(hand);
  // The frame carries out the destruction; after it the hand's box is gone and the body's is still
  // there.
  scene.runFrame(0.02f);
  const Image maimed = picture(true);
  EXPECT_EQ(at(maimed, {2, 0, 4}).a, 0);
  EXPECT_EQ(at(maimed, {-2, 0, 0}).a, 255);
}

TEST_F(RendererTest, CopiesShareADrawCallAndWhatIsOutOfSightTakesNone) {
  // Shadows are off so that drawing them adds nothing to the counts.
  for (int i = 0; i < 20; ++i) addBox({i * 0.1f, 0, 0}).castsShadow = false;
  // The camera stands at z = -8 and looks towards +z, so this box is behind it.
  scene.createObject("behind", {{0, 0, -40}}).add<MeshRenderer>(boxModel(Vec3(1))).castsShadow = false;
  picture(true);
  EXPECT_EQ(Renderer::current().statistics().drawCalls, 1);
  // Twelve triangles for each of the 20 boxes in sight; the one behind would add 12 more.
  EXPECT_EQ(Renderer::current().statistics().triangles, 20 * 12);
}

TEST_F(RendererTest, GhostsAreSeeThroughAndDecalsLieOnTheGround) {
  addBox({-3, 1, 0}, {.color = kRed.withAlpha(0.4f), .ghost = true});
  // An alpha of 0.4 is about 102 of 255.
  EXPECT_THAT(at(picture(true), {-3, 1, 0}).a, testing::AllOf(testing::Gt(50), testing::Lt(200)));

  addLevelGround(scene.createObject("ground"));
  // Lies 0.3 below the ground and must colour the surface all the same.
  scene.createObject("sunken", {{3, -0.3f, 0}, fromEuler({90, 0, 20})}).add<Decal>(SpriteShape::Pool, Ink{kRed}, 2);
  EXPECT_LT(at(picture(), {3, 0, 0}).g, 30);
}

TEST_F(RendererTest, TheOverlayIsClippedAndFollowsItsTextures) {
  const auto texture = std::make_shared<Texture>(Image(4, 4, {0, 255, 0, 255}));
  Overlay overlay;
  // Cuts the square of 40 down to its left half, so x = 10 is drawn and x = 30 is not.
  overlay.clip = {{0, 0}, {20, 40}};
  overlay.rectangle(texture, {{0, 0}, {40, 40}});
  const Image first = picture(true, &overlay);
  EXPECT_EQ(first.at(10, 35), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(first.at(30, 35).a, 0);

  // Turns the lower two of the four rows blue. Stretched over 40 pixels they cover rows 20 to 39,
  // so row 35 changes and row 2 stays green, with the same overlay drawn again.
  texture->write(Image(4, 2, {0, 0, 255, 255}), 0, 2);
  const Image second = picture(true, &overlay);
  EXPECT_EQ(second.at(10, 2), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(second.at(10, 35), (Pixel{0, 0, 255, 255}));
}

}  // namespace
}  // namespace tussle
