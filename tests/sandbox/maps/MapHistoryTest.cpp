/*
 * Checks the undo history's limit and its redo branch.
 */
#include "sandbox/maps/MapHistory.h"

#include <gtest/gtest.h>

namespace tussle {
namespace {

TEST(MapHistory, KeepsTheLastHundredAndForgetsWhatWasUndoneAtTheNextChange) {
  MapHistory history;
  EXPECT_FALSE(history.undo() || history.redo());
  for (int step = 1; step <= 150; ++step) history.add(SandBoxMap(std::to_string(step)));
  for (int step = 149; step > 50; --step) ASSERT_EQ(history.undo()->mapName, std::to_string(step));
  EXPECT_FALSE(history.undo());

  // Maps 51 to 150 remain, and the undos have gone back to 51. Adding after 52 drops 53 to 150, so
  // undo returns to 52.
  EXPECT_EQ(history.redo()->mapName, "52");
  history.add(SandBoxMap("new"));
  EXPECT_FALSE(history.redo());
  EXPECT_EQ(history.undo()->mapName, "52");
}

}  // namespace
}  // namespace tussle
