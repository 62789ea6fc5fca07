#pragma once

#include <optional>
#include <vector>

#include "content/landscapes/Area.h"
#include "content/text/Statement.h"
#include "engine/render/Land.h"
#include "engine/render/Lighting.h"

namespace tussle {

struct Piece;

/// A landscape as its file gives it (docs/content.md).
struct LandscapeRecipe {
  struct Shaping {
    enum class Kind { Raise, Level, Hills, Peaks, Dunes, Terraces };

    Kind kind;
    float height;
    /// From one hill to the next.
    float size;
    Region region;
    int seed;
  };
  struct Colouring {
    /// Without one it lays bare patches.
    std::optional<Color> color;
    float amount;
    Region region;
  };
  /// One piece, standing on the ground unless it has a height of its own.
  struct Placement {
    const Piece* piece;
    Vec2 place;
    std::optional<float> height;
    float yaw;
    Vec3 scale;
    Color tint;
    float sink;
  };
  /// Pieces strewn at random, on ground that is dry and not steep.
  struct Scatter {
    const Piece* piece;
    /// How many there would be if the region were everywhere within `reach` of the middle.
    int count;
    float reach;
    Vec2 scales;
    std::array<Color, 2> tints;
    float sink;
    Region region;
  };
  struct Grass {
    /// Tufts to a square metre.
    float density;
    float height;
    Color tip;
    /// With any, each tuft is a flower of one of these colours.
    std::vector<Color> blossoms;
    Region region;
  };
  struct Lake {
    float level;
    /// Where it has its deep colour.
    float depth;
    WaterLook look;

    bool isFrozen() const { return look.speed == 0; }
  };
  struct Smoke {
    Vec3 position;
    float size;
    Color color;
  };

  /// Battles are fought within this far of the middle, along x and z.
  Vec2 field{70};
  /// What falls below this height dies.
  float deadlyBelow = -30;
  /// Where its picture is taken from.
  Pose view{{-62, 24, -34}, lookRotation({70, -18, 40})};
  GroundLook ground;
  Climate climate;
  std::optional<Lake> lake;
  std::vector<Shaping> shapings;
  std::vector<Colouring> colourings;
  std::vector<Placement> placements;
  std::vector<Scatter> scatters;
  std::vector<Grass> grasses;
  std::vector<Smoke> smokes;

  float heightAt(const Vec2& place) const;
  /// Sets the colour and the patch of a vertex that has its position.
  void colour(Vertex& vertex) const;
};

/// Throws ContentError.
LandscapeRecipe readLandscape(std::vector<Statement> statements);

}  // namespace tussle
