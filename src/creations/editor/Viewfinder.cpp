/*
 * Puts the editor's tools away while a picture is framed, then cuts the frame out of the captured
 * screen and saves it. open stores the frame and the callback that confirm runs; snapImage cuts by
 * that stored frame, so open must come first.
 */
#include "creations/editor/Viewfinder.h"

#include "engine/storage/Pictures.h"
#include "engine/ui/Canvas.h"
#include "sandbox/editor/UnitPlacementMarker.h"
#include "sandbox/editor/UnitPlacer.h"
#include "sandbox/files/MapFileScreens.h"

namespace tussle {

Image SnapshotFrame::cutFrom(const Image& screen) const {
  const int rows = roundToInt(height * screen.height);
  // Image rows count from the top, but bottom is measured from below: kTemplateFrame on a screen
  // 1080 high gives 1080 - 216 - 702 = 162.
  const int top = screen.height - roundToInt(bottom * screen.height) - rows;
  return screen.cropped(roundToInt(left * screen.width), top, roundToInt(width * screen.width), rows);
}

void Viewfinder::open(const SnapshotFrame& frame, std::function<void()> onConfirm) {
  frame_ = frame;
  onConfirm_ = std::move(onConfirm);
  overlay->setActive(true);
  editorTools->setActive(false);
  unitPlacer->setEnabled(false);
  unitPlacer->unitHighlightScript->object().setActive(false);
}

void Viewfinder::close() {
  overlay->setActive(false);
  editorTools->setActive(true);
  unitPlacer->setEnabled(true);
}

void Viewfinder::snapImage(std::filesystem::path file, std::function<void(bool saved)> afterwards) {
  constexpr float kPause = 0.1f;
  // Hidden before the capture at the end of the frame, so the shade and its buttons stay out of
  // the picture.
  overlay->setActive(false);
  after(endOfFrame(), [this, file = std::move(file), afterwards = std::move(afterwards)] {
    const Image picture = frame_.cutFrom(Canvas::of(scene()).capture());
    close();
    const bool saved = tryOnFile([&] { savePicture(file, picture); });
    after(seconds(kPause), [afterwards, saved] { afterwards(saved); });
  });
}

}  // namespace tussle
