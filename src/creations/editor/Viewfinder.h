#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/Image.h"
#include "engine/scene/Object.h"

namespace tussle {

class UnitPlacer;

/// The part of the screen that becomes a picture, in shares of its width and height from the bottom left corner.
struct SnapshotFrame {
  float left = 0;
  float bottom = 0;
  float width = 0;
  float height = 0;

  Image cutFrom(const Image& screen) const;
};

inline constexpr SnapshotFrame kTemplateFrame{0.175f, 0.2f, 0.65f, 0.65f};
inline constexpr SnapshotFrame kMapPreviewFrame{0.2f, 0.2f, 0.6f, 0.7f};

/// Lets the player frame a picture. While it is open the camera moves as ever, but the editor's tools are put away.
/// Its own object stays on.
class Viewfinder final : public Component {
public:
  /// The shade round the frame, with the buttons that call `confirm` and `close`.
  Ref<Object> overlay;
  Ref<Object> editorTools;
  Ref<UnitPlacer> unitPlacer;

  const SnapshotFrame& frame() const { return frame_; }
  /// It is for `onConfirm` to call `snapImage` or `close`.
  void open(const SnapshotFrame& frame, std::function<void()> onConfirm);
  void confirm() const { onConfirm_(); }
  void close();
  /// Writes what the frame shows at the end of this frame, closes, and a moment later calls `afterwards` with
  /// whether the picture was written. The player is told when it cannot be.
  void snapImage(std::filesystem::path file, std::function<void(bool saved)> afterwards);

private:
  SnapshotFrame frame_;
  std::function<void()> onConfirm_;
};

}  // namespace tussle
