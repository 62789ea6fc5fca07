#pragma once

#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace tussle {

struct Knot {
  Vec3 centre{0};
  float radius = 0;
};

/// A round cone: one link of a limb.
struct Cone {
  Knot from;
  Knot to;
  /// Stretch along x.
  float width = 1;
};

struct Ellipsoid {
  Vec3 centre{0};
  Vec3 radii{1};
  Mat3 toLocal{1};
};

/// A box with rounded edges, whose width and height change by `taper` towards +z.
struct RoundBox {
  Vec3 centre{0};
  Vec3 halfSize{1};
  Mat3 toLocal{1};
  float rounding = 0;
  Vec2 taper{1};
};

/// A simple shape and the bone that carries it.
struct Solid {
  std::variant<Cone, Ellipsoid, RoundBox> shape;
  int bone = 0;

  /// Signed: negative inside.
  float distance(Vec3 point) const;
  /// A sphere that holds it.
  Knot bounds() const;
  /// Its furthest points in 26 directions.
  std::vector<Vec3> outline() const;
  Solid mirrored(int twinBone) const;
  Solid moved(Vec3 offset) const;
};

/// Breaks up the edge or the inside of a painted volume. A size of 0 switches each off.
struct Pattern {
  /// Metres by which the edge wanders.
  float rough = 0;
  /// Tapering bars that reach out of the volume, one after another along z: period, reach, slant.
  Vec3 stripes{0};
  /// Round spots: spacing, and radius as a share of it.
  Vec2 spots{0};
  /// Polygons with lanes between: spacing, and lane width as a share of it.
  Vec2 patches{0};
  /// Parallel bands across `along`: period, and the painted share of it.
  Vec2 bands{0};
  Vec3 along{0, 0, 1};
};

/// One `limb`, `ball` or `box` statement.
struct Volume {
  enum class Role { Add, Cut, Paint, Tint };
  static constexpr int kNoColour = -1;

  Role role = Role::Add;
  std::vector<Solid> solids;
  Knot bounds;
  /// Metres over which it melts into its neighbours, or over which a tint fades.
  float blend = 0;
  int colour = kNoColour;
  /// Paints over this colour only.
  int onlyOver = kNoColour;
  /// Metres by which its colour reaches beyond it.
  float grow = 0;
  /// A tint's strength, 0..1.
  float amount = 1;
  Pattern pattern;
  /// The mirror image of the volume before it: it shapes the field, while colour is worked out on one side only.
  bool isReflection = false;
  /// Whether the bodies fitted to the model take it in. A pelt over the back or hair over a leg is skin deep: it swells
  /// the look and leaves the colliders, and so how the unit moves and fights, as they were.
  bool isFitted = true;

  void fitBounds();
  float distance(Vec3 point) const;
  bool paints() const { return colour != kNoColour && role != Role::Tint && !isReflection; }
  /// Negative where its colour lies.
  float paintDistance(Vec3 point) const;
};

}  // namespace tussle
