#pragma once

#include <array>
#include <optional>
#include <vector>

#include "content/models/Skin.h"
#include "engine/core/Math.h"

namespace tussle {

/// Loose triangles, as details are first made. A triangle faces along (b - a) x (c - a).
struct Soup {
  struct Corner {
    Vec3 position{0};
    /// Multiplies the colour.
    float shade = 1;
    /// Where absent, the detail's own bone, or the skin beneath.
    std::optional<Skin> skin{};
    /// Added to the normal: a tuft of fur is lit like the skin it lies on.
    Vec3 lean{0};
  };
  struct Triangle {
    std::array<Corner, 3> corners;
    int colour = 0;

    /// Twice its area long.
    Vec3 normal() const;
    Triangle flipped() const { return {{corners[0], corners[2], corners[1]}, colour}; }
  };
  using Ring = std::vector<Corner>;

  std::vector<Triangle> triangles;

  /// Triangles without area are dropped.
  void add(const Corner& a, const Corner& b, const Corner& c, int colour);
  void addQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d, int colour);
  /// The wall between two closed rings of equal size.
  void addBand(const Ring& from, const Ring& to, int colour);
  /// Gives every triangle a back, darkened by `shade`.
  void addBacks(float shade);
};

/// Carries a cross-section along a curve without twisting it.
class Sweep {
public:
  /// The section is `flat` times as wide along `across` as the other way.
  Sweep(int sides, float flat, Vec3 across = {1, 0, 0}) : sides_(sides), flat_(flat), across_(across) {}

  Soup::Ring ring(const Soup::Corner& centre, Vec3 direction, float radius);

private:
  int sides_;
  float flat_;
  Vec3 across_;
};

/// The indices of the points that keep a line within `tolerance` of itself. Both ends stay.
std::vector<std::size_t> keyPoints(const std::vector<Vec2>& line, float tolerance);

/// The quadratic curve from `from` to `to` that leans towards `control`.
Vec3 curvePoint(Vec3 from, Vec3 control, Vec3 to, float share);

}  // namespace tussle
