/*
 * Brings a submesh into model space, where `mirrored` reflects it within its own frame and
 * `frame.both` reflects the placed result. With both set, the points and triangles end up
 * fourfold.
 */
#include "content/models/Submesh.h"

#include "content/models/Skeleton.h"

namespace tussle {
namespace {

/// Points on the mirror plane keep their bones, so that the two halves cannot part there.
void addMirrorImage(Submesh& submesh, const Skeleton* twins) {
  const auto count = static_cast<std::uint32_t>(submesh.points.size());
  for (std::uint32_t index = 0; index < count; ++index) {
    // A copy, since push_back may move the points it came from.
    Submesh::Point point = submesh.points[index];
    if (twins != nullptr && point.position.x != 0) {
      for (int& bone : point.skin.bones) bone = (*twins)[bone].twin;
    }
    point.position *= kMirror;
    point.normal *= kMirror;
    submesh.points.push_back(point);
  }
  const std::size_t indexCount = submesh.indices.size();
  for (std::size_t first = 0; first < indexCount; first += 3) {
    for (const std::size_t corner : {0U, 2U, 1U}) submesh.indices.push_back(submesh.indices[first + corner] + count);
  }
}

}  // namespace

void Submesh::place(const Frame& frame, bool mirrored, const Skeleton& skeleton) {
  // Only in a centred frame does the image go over to the twin bones; elsewhere it stays on the
  // bones it was copied from.
  if (mirrored) addMirrorImage(*this, frame.centred() ? &skeleton : nullptr);
  for (Point& point : points) {
    point.position = frame.toModel(point.position);
    point.normal = frame.rotation * point.normal;
  }
  if (frame.both) addMirrorImage(*this, &skeleton);
}

}  // namespace tussle
