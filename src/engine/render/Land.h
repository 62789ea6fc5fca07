#pragma once

#include <functional>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Visual.h"

// The parts of a landscape. All three stand in world space, wherever their objects are.
namespace tussle {

/// Level ground takes its colour from its vertices; the rest is decided for each pixel, so that borders stay crisp.
struct GroundLook {
  Color patch = Color::hex(0x9b855a);
  /// As `Material::glow`: lava in the cracks.
  float patchGlow = 0;
  /// Steep ground is rock in layers of two colours.
  Color cliff = Color::hex(0x74757c);
  Color strata = Color::hex(0x686a74);
  float cliffDegrees = 38;
  /// How much the cells that the ground is made of differ in brightness.
  float mottling = 0.28f;
};

class Terrain final : public Visual<Terrain> {
public:
  struct Tile {
    ModelPtr model;
    bool castsShadow = false;
  };

  std::vector<Tile> tiles;
  GroundLook look;
  /// The height of the ground at (x, z): decals are draped over it, and shadows reach further from higher above it.
  std::function<float(const Vec2&)> heightAt = [](const Vec2&) { return 0.f; };
};

/// Level ground about the origin with a bare patch in its middle: a stage for pictures of units.
Terrain& addLevelGround(Object& object, float size = 1200, const Color& color = Color::hex(0x6a8c3e));

/// Trees, rocks and grass by the thousand: matte, and without an object each.
class Scenery final : public Visual<Scenery> {
public:
  struct Prop {
    ModelPtr model;
    Mat4 transform{1};
    Color tint;
    bool castsShadow = true;
    /// From further away than this it is left out.
    float drawDistance = 2000;
  };

  std::vector<Prop> props;
};

struct WaterLook {
  Color shallow = Color::hex(0x4cc4bc);
  Color deep = Color::hex(0x1c6498);
  Color foam = Color::hex(0xf4fbff);
  float shoreOpacity = 0.45f;
  /// As `Material::glow`; lava is glowing water.
  float glow = 0;
  /// 0 is ice.
  float speed = 1;
};

class Water final : public Visual<Water> {
public:
  /// For a vertex of `surface`: 0 at the shore, negative under the land and 1 where the water has its deep colour.
  static void setDepth(Vertex& vertex, float depth) { vertex.openness = toByte((depth + 1) / 2); }

  ModelPtr surface;
  WaterLook look;
};

}  // namespace tussle
