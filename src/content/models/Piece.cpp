/*
 * Moves a finished piece from its frame into model space, adding up to two mirror images on the
 * way: one across the frame's x before the move, one across the model's after it.
 */
#include "content/models/Piece.h"

#include "content/models/Skeleton.h"

namespace tussle {
namespace {

/// Points on the mirror plane keep their bones, so that the two halves cannot part there.
void addMirrorImage(Piece& piece, const Skeleton* twins) {
  // Fixed before the loop appends, and also the offset from a point to its image.
  const auto count = static_cast<std::uint32_t>(piece.points.size());
  for (std::uint32_t index = 0; index < count; ++index) {
    Piece::Point point = piece.points[index];
    if (twins != nullptr && point.position.x != 0) {
      for (int& bone : point.skin.bones) bone = (*twins)[bone].twin;
    }
    point.position *= kMirror;
    point.normal *= kMirror;
    piece.points.push_back(point);
  }
  const std::size_t indexCount = piece.indices.size();
  for (std::size_t first = 0; first < indexCount; first += 3) {
    // A reflection turns triangles inside out, so two corners swap: with three points, the
    // triangle 0, 1, 2 gains 3, 5, 4.
    for (const std::size_t corner : {0U, 2U, 1U}) piece.indices.push_back(piece.indices[first + corner] + count);
  }
}

}  // namespace

void Piece::place(const Frame& frame, bool mirrored, const Skeleton& skeleton) {
  if (mirrored) addMirrorImage(*this, frame.centred() ? &skeleton : nullptr);
  for (Point& point : points) {
    point.position = frame.toModel(point.position);
    point.normal = frame.rotation * point.normal;
  }
  if (frame.both) addMirrorImage(*this, &skeleton);
}

}  // namespace tussle
