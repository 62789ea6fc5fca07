#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/gl/Uploads.h"

namespace tussle::gl {

/// What the passes share.
struct Device {
  void count(GLsizei corners) {
    ++statistics.drawCalls;
    statistics.triangles += corners / 3;
  }

  Programs programs;
  Uploads uploads;
  FrameStatistics statistics;
};

/// Throws `GraphicsError` unless an OpenGL ES 3 context is current.
void requireContext();
bool isSoftwareRenderer();
/// Makes the process's own context current, which needs no display. Throws `GraphicsError`.
void useWindowlessContext();

}  // namespace tussle::gl
