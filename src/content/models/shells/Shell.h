#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "content/models/Frame.h"
#include "content/models/shells/Volume.h"

namespace tussle {

/// One closed skin: the surface of a distance field of blended volumes. Shells never fuse with one another.
/// Points are in the shell's own frame.
struct Shell {
  std::string name;
  Frame frame;
  std::vector<Volume> volumes;
  /// A symmetric shell is meshed for x >= 0 only, then mirrored.
  bool symmetric = true;
  /// Metres between the samples of the field.
  float cell = 0.04f;
  /// The budget of the finest level of detail.
  int triangles = 1000;
  int colour = 0;
  /// The blend of volumes that give none.
  float blend = 0.1f;
  /// Metres over which the skin passes from one bone to the next.
  float softness = 0.04f;
  /// 0 shades smoothly, 1 shows every facet.
  float facet = 0.6f;
  /// Metres of lumpiness.
  float bump = 0;
  /// A region that gets more than its share of the triangles: the face.
  Knot focus;

  /// The low and high corner of the space to sample. A symmetric shell's starts a cell and a half beyond the mirror.
  std::pair<Vec3, Vec3> sampledBox() const;
  /// Signed: negative inside.
  float distance(Vec3 point) const;
  /// The outward direction, averaged over about `reach` metres.
  Vec3 normal(Vec3 point, float reach) const;
  /// A point of the surface near `point`.
  Vec3 snap(Vec3 point) const;
  /// The point on the side where colour is worked out.
  Vec3 folded(Vec3 point) const { return symmetric && point.x < 0 ? point * kMirror : point; }
  int colourAt(Vec3 point) const;
  /// The distance to each bone's own solids; huge for a bone that has none here.
  void boneDistances(Vec3 point, std::span<float> distances) const;
};

}  // namespace tussle
