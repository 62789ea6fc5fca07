#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Image.h"
#include "engine/core/Math.h"

namespace tussle {

/// Drawn on a grid of 24 units, y down, one layer over another. The whole gets a dark edge and a drop.
struct Icon {
  struct Layer {
    /// Curves are already cut into straight pieces.
    std::vector<std::vector<Vec2>> paths;
    /// Whether the paths enclose an area, or are lines.
    bool filled = true;
    /// Units added on every side, which rounds the corners: half the width of a line.
    float radius = 0;
    /// Takes its shape out of the layers under it.
    bool cuts = false;
    Color top;
    Color bottom;
  };

  /// Units around the grid that a rasterised icon keeps for its edge and drop.
  static constexpr float kBorder = 2.5f;

  Vec2 size{24};
  /// The width of the dark edge, in units.
  float edge = 1.25f;
  std::vector<Layer> layers;
};

/// Sharp at any size. The picture includes the border.
Image rasterise(const Icon& icon, float pixelsPerUnit);
/// One of the table, that many pixels high with its border.
Image iconPicture(std::string_view name, int pixels);

/// The icons by name.
class Icons {
public:
  using Table = std::map<std::string, Icon, std::less<>>;

  static void setTable(Table table);
  static const Table& table();
  /// An unknown name counts as a fault, and gives an empty icon.
  static const Icon& get(std::string_view name);
};

}  // namespace tussle
