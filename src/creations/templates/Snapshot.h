#pragma once

#include "engine/core/Image.h"

namespace tussle {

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

}  // namespace tussle
