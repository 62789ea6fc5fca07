/*
 * Turns a frame's shares of the screen into whole pixels and crops the screen to them.
 */
#include "creations/templates/Snapshot.h"

#include "engine/core/Math.h"

namespace tussle {

Image SnapshotFrame::cutFrom(const Image& screen) const {
  const int rows = roundToInt(height * screen.height);
  // The crop counts rows from the top: with 1000 rows, bottom 0.2 and height 0.7, top is 1000 -
  // 200 - 700 = 100.
  const int top = screen.height - roundToInt(bottom * screen.height) - rows;
  return screen.cropped(roundToInt(left * screen.width), top, roundToInt(width * screen.width), rows);
}

}  // namespace tussle
