/*
 * Checks the height that a recipe gives at chosen points, the mesh that Ground builds from a
 * recipe, and the line numbers in errors. The recipes are written inline, so the tests need no
 * landscape file.
 */
#include <set>

#include "content/landscapes/Ground.h"
#include "content/pieces/PieceFile.h"
#include "content/text/TextFile.h"
#include "support/TestSupport.h"

namespace tussle {
namespace {

TEST(Landscape, ShapingAppliesInOrderWithinItsAreas) {
  const LandscapeRecipe recipe = readLandscape(parseStatements(R"(
    area plateau box 20 20 0 0 soft=10
    area road path 2  -50 0  50 0
    raise 8 in=plateau
    level -1 in=road not=plateau
  )"));
  // The plateau is flat to 20 from its centre and fades over the next 10, so at 25 half of 8 is
  // left. The road also crosses the centre, but not=plateau keeps it from levelling there; at 40
  // it is clear of the fade and sets -1.
  EXPECT_FLOAT_EQ(recipe.heightAt({0, 0}), 8);
  EXPECT_FLOAT_EQ(recipe.heightAt({0, 25}), 4);
  EXPECT_FLOAT_EQ(recipe.heightAt({40, 0}), -1);
  EXPECT_FLOAT_EQ(recipe.heightAt({40, 10}), 0);
}

TEST(Landscape, TheGroundFacesUpAndHasNoCrackFromTheMiddleToTheHorizon) {
  const LandscapeRecipe recipe = readLandscape(parseStatements("hills 6 30"));
  // An edge that no neighbour runs back along is open.
  std::set<std::array<float, 4>> open;
  for (const Terrain::Tile& tile : Ground(recipe).tiles()) {
    const Mesh& mesh = tile.model->levels.front();
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k % 3]].position; };
      ASSERT_GT(cross(corner(1) - corner(0), corner(2) - corner(0)).y, 0);
      for (int k = 0; k < 3; ++k) {
        const Vec3 a = corner(k), b = corner(k + 1);
        // Neighbours run along a shared edge in opposite directions, so the second one erases what
        // the first left. The match is exact, so tiles must agree on their border vertices to the
        // last bit.
        if (!open.erase({b.x, b.z, a.x, a.z})) open.insert({a.x, a.z, b.x, b.z});
      }
    }
  }
  for (const auto& edge : open) EXPECT_GT(std::hypot(edge[0], edge[1]), 1000);
}

TEST(Landscape, AMistakeNamesItsLine) {
  const auto failsAtLineTwo = testing::ThrowsMessage<ContentError>(testing::HasSubstr(":2:"));
  for (const char* text : {"\nraise 3 in=nowhere", "\nplace nature/nothing 0 0", "\nfield 70 500", "\nhills 3 0"}) {
    EXPECT_THAT([&] { readLandscape(parseStatements(text)); }, failsAtLineTwo) << text;
  }
  for (const char* text : {"\nbox 0 0 0 1 1 1", "piece a\nbox 0 0 0 1 1 1 of=cheese", "piece a\npiece a"}) {
    EXPECT_THAT([&] { readPieceFile(parseStatements(text)); }, failsAtLineTwo) << text;
  }
}

}  // namespace
}  // namespace tussle
