/*
 * Meshes a small worm described in text and checks the result by geometry: volume, closed edges,
 * colours, bone weights and bounds. Most tests add lines to kWorm, read them into a definition and
 * pass that to meshModel, which returns levels from fine to coarse. Skeleton outlines, to which
 * bodies are fitted, are checked apart from the visible mesh, since some shapes count for one and
 * not the other. The last test covers the file in which baked levels are kept between runs.
 */
#include <map>

#include "content/models/BakedModel.h"
#include "content/models/ModelDefinition.h"
#include "content/models/ModelMesher.h"
#include "content/text/TextFile.h"
#include "engine/storage/Files.h"
#include "support/TestSupport.h"

namespace tussle {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A straight trunk of two bones, with a pair of arms and a red end.
const std::string kWorm = R"(size 1
colours hide=#00ff00 tip=#ff0000
bone front 0 1 1
bone back front 0 1 0
bone armR1 front .2 1 .8
shell body cell=.03 tris=600 c=hide k=.05
limb front,back 0 1 1 .2  0 1 0 .2  0 1 -1 .2
limb armR1 .2 1 .8 .08  .8 1 .8 .08
paint box 0 1 -1 1 1 .4 c=tip
)";

ModelDefinition read(const std::string& text) {
  return readModel(parseStatements(text, "worm.txt"));
}

/// Positive when the triangles face outwards.
float enclosedVolume(const Mesh& mesh) {
  // Adds up signed tetrahedra between the origin and each triangle. For a closed mesh the parts
  // outside it cancel, so the place of the origin does not matter.
  float volume = 0;
  for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
    const auto corner = [&](int offset) { return mesh.vertices[mesh.indices[first + offset]].position; };
    volume += dot(corner(0), cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

/// Whether every edge is crossed as often one way as the other.
bool isClosed(const Mesh& mesh) {
  std::map<std::array<float, 6>, int> crossings;
  // Edges are keyed by position and not by index, because vertices that are doubled where two
  // colours meet must still count as one point.
  for (std::size_t index = 0; index < mesh.indices.size(); ++index) {
    const Vec3 a = mesh.vertices[mesh.indices[index]].position;
    // Steps to the next corner within the same triangle: index 4 leads to 5, and index 5 back to
    // 3.
    const Vec3 b = mesh.vertices[mesh.indices[index / 3 * 3 + (index + 1) % 3]].position;
    ++crossings[{a.x, a.y, a.z, b.x, b.y, b.z}];
    --crossings[{b.x, b.y, b.z, a.x, a.y, a.z}];
  }
  return std::ranges::all_of(crossings, [](const auto& edge) { return edge.second == 0; });
}

TEST(Model, EveryLevelIsAClosedOutwardSkinWithARingAtTheJoint) {
  const std::vector<Mesh> levels = meshModel(read(kWorm));
  // The trunk is a capsule of radius 0.2 and length 2, about 0.285, and each arm adds about 0.013
  // outside it, together some 0.31.
  EXPECT_NEAR(enclosedVolume(levels[0]), 0.31f, 0.03f);
  EXPECT_LE(levels[0].triangleCount(), 600);
  EXPECT_LT(levels[2].triangleCount(), levels[1].triangleCount());
  for (const Mesh& mesh : levels) {
    EXPECT_TRUE(isClosed(mesh));
    // The bone back starts at z = 0. Vertices there with a strong second weight let the skin bend
    // at the joint instead of stretching across it.
    const auto atJoint = [](const Vertex& vertex) {
      return std::abs(vertex.position.z) < 0.01f && vertex.weights[1] > 100;
    };
    EXPECT_GE(std::ranges::count_if(mesh.vertices, atJoint), 3);
  }
}

TEST(Model, ColourBordersAreSharp) {
  const Mesh mesh = meshModel(read(kWorm))[1];
  for (std::size_t index = 0; index < mesh.indices.size(); ++index) {
    const Vertex& vertex = mesh.vertices[mesh.indices[index]];
    ASSERT_EQ(vertex.color, mesh.vertices[mesh.indices[index / 3 * 3]].color);
    // The painted box is centred at z = -1 and reaches 0.4 to each side, so the border is at -0.6.
    // The value is how far a vertex lies on the wrong side: a red one at -0.59 gives 0.01 and
    // fails.
    const float beyondBorder = vertex.color[0] == 255 ? vertex.position.z + 0.6f : -0.6f - vertex.position.z;
    ASSERT_LT(beyondBorder, 0.005f);
  }
}

TEST(Model, TheLeftSideRidesTheLeftBones) {
  const ModelDefinition model = read(kWorm + R"(
horn armR1 .8 1 .8  1 1 .8  1.2 1 .8 .05 c=tip
membrane c=tip  armR1 .5 1 .8  armR1 .5 1 .5  armR1 .8 1 .8  armR1 .8 1 .5
scale 2)");
  const Skeleton skeleton = model.finishedSkeleton();
  const int left = skeleton.find("armL1").value();
  const int right = skeleton.find("armR1").value();
  // The left arm is never written in the text; it is the right one at 0.2, 1, 0.8 mirrored in x
  // and then doubled by the scale.
  EXPECT_TRUE(isNear(skeleton[left].position, {-0.4f, 2, 1.6f}));
  // The arm ends at 0.8 with a radius of 0.08, so 0.88 * 2 = 1.76. The horn reaches 1.2 * 2 = 2.4,
  // which shows in the mesh bounds below but not in the outline.
  EXPECT_NEAR(std::ranges::min(skeleton[left].outline, {}, [](const Vec3& point) { return point.x; }).x, -1.76f, 1e-3f);

  const std::vector<Mesh> levels = meshModel(model);
  EXPECT_NEAR(makeModel(levels)->bounds.min.x, -2.4f, 1e-3f);
  for (const Vertex& vertex : levels[0].vertices) {
    // Nearer the middle the trunk's bones have their share in the skin, so only vertices well out
    // on the arms are checked.
    if (std::abs(vertex.position.x) < 0.9f) continue;
    ASSERT_EQ(vertex.bones[0], vertex.position.x < 0 ? left : right);
  }
}

TEST(Model, ASkinDeepVolumeSwellsTheLookButNotTheFittedBodies) {
  const auto widest = [](const ModelDefinition& model) {
    const Skeleton skeleton = model.finishedSkeleton();
    return std::ranges::max(skeleton[skeleton.find("back").value()].outline, {},
                            [](const Vec3& point) { return point.y; })
        .y;
  };
  const std::string pelt = "ball back 0 1.2 -.5 .3 .3 .3";
  const ModelDefinition bare = read(kWorm);
  const ModelDefinition wornOver = read(kWorm + pelt + " skin\n");
  // The ball's top is at 1.2 + 0.3 = 1.5, against 1.2 for the bare trunk. With skin the outline
  // stays at 1.2 although the mesh grows.
  EXPECT_FLOAT_EQ(widest(wornOver), widest(bare));
  EXPECT_GT(widest(read(kWorm + pelt + "\n")), widest(bare) + 0.2f);
  EXPECT_GT(enclosedVolume(meshModel(wornOver)[0]), enclosedVolume(meshModel(bare)[0]) + 0.05f);
}

TEST(Model, AMirroredModelIsTheLeftHandTwinOfItsDesignAndStillFacesOutwards) {
  const std::string hooked = kWorm + "horn front .1 1 1  .3 1 1.2  .4 1 1.5 .05 c=tip one\n";
  const std::vector<Mesh> right = meshModel(read(hooked));
  const std::vector<Mesh> left = meshModel(read(hooked + "mirror\nscale 2\n"));
  // Scaling by 2 multiplies the volume by 8. The positive sign also proves the winding: a mirrored
  // mesh turns inside out unless its triangles are reversed.
  EXPECT_NEAR(enclosedVolume(left[0]), 8 * enclosedVolume(right[0]), 0.02f);
  const auto hornTip = [](const Mesh& mesh) {
    return std::ranges::max(mesh.vertices, {}, [](const Vertex& vertex) { return vertex.position.z; }).position;
  };
  EXPECT_TRUE(isNear(hornTip(left[0]), hornTip(right[0]) * Vec3(-2, 2, 2), 1e-3f));

  const Skeleton skeleton = read(hooked + "mirror\n").finishedSkeleton();
  // Mirroring moves the bone to the other side and keeps its name.
  EXPECT_TRUE(isNear(skeleton[skeleton.find("armR1").value()].position, {-0.2f, 1, 0.8f}));
}

TEST(Model, GearInAFrameHangsFromItsBoneAndSimplifies) {
  const ModelDefinition model = read(R"(size 2
colours steel=#999999
bone hand 0 0 0
frame 1 0 0 rot=0,90,0 scale=2 on=hand
size .1
bone helmet 0 0 1
lathe helmet 0 0 1  0 0  0 .2  .01 .21  .02 .2  .1 .18  .15 .13  .19 .06  .2 0 sides=16 c=steel)");
  // The size line after the frame belongs to the gear and must not replace the model's own.
  EXPECT_EQ(model.size, 2);
  EXPECT_EQ(model.skeleton[1].parent, 0);
  // The frame doubles the local 0, 0, 1, turns it about y onto the x axis and adds its own place:
  // 2 + 1 = 3.
  EXPECT_TRUE(isNear(model.skeleton[1].position, {3, 0, 0}));
  const std::vector<Mesh> levels = meshModel(model);
  EXPECT_GT(enclosedVolume(levels[2]), 0.6f * enclosedVolume(levels[0]));
  EXPECT_LT(levels[2].triangleCount() * 4, levels[0].triangleCount());
}

TEST(Model, FaultsNameTheirLine) {
  const std::pair<const char*, const char*> faults[] = {
      {"ball tail 0 0 0 1 1 1", "earlier bone"},
      {"paint ball 0 0 0 1 1 1 c=pink", "'colours' line"},
      {"ball front -1 0 0 1 1 1", "x >= 0"},
      {"limb front 0 0 0 1  0 0 0 2", "differ"},
      {"ball front 0 0 0 90 90 90", "larger cell"},
      {"bone armL1 front 0 0 0", "already"},
      {"bone second 0 0 0", "expected a parent"},
      {"horn front 0 0 0  0 1 0  0 2 0 .1", "expected c="},
      {"horn front 0 0 0  0 0 0  0 0 0 .1 c=tip", "tip"},
  };
  for (const auto& [line, message] : faults) {
    EXPECT_THAT([text = kWorm + line] { read(text); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("worm.txt:10: "), HasSubstr(message))));
  }
}

TEST(BakedModel, IsKeptUntilTheTextChangesOrTheFileIsDamaged) {
  const auto file = scratchFolder() / "worm.mesh";
  const auto lastIndex = [&](const std::string& text) {
    return bakedLevels(parseStatements(text), file).back().indices.back();
  };
  const std::uint32_t meshed = lastIndex(kWorm);
  Bytes bytes = readFile(file);
  // The file ends with the last index of the last level, four bytes with the lowest first.
  std::uint8_t& lowByte = bytes[bytes.size() - 4];

  lowByte ^= 1;
  writeFile(file, bytes);
  // A remark does not change the statements, so the kept file is used, and the flipped bit proves
  // that it was. The scale line does change them and the model is meshed anew.
  EXPECT_EQ(lastIndex(kWorm + "// a remark"), meshed ^ 1);
  EXPECT_EQ(lastIndex(kWorm + "scale 1"), meshed);

  writeFile(file, ByteView(bytes).first(bytes.size() - 1));
  EXPECT_EQ(lastIndex(kWorm), meshed);
  // This is the highest byte of the last index, which now points far past the vertices. The file
  // must be refused although its length is right.
  bytes.back() = 0xff;
  writeFile(file, bytes);
  EXPECT_EQ(lastIndex(kWorm), meshed);
}

}  // namespace
}  // namespace tussle
