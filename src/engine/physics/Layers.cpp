/*
 * Expands a short table of layers into a symmetric collision matrix at compile time, then answers
 * lookups from it. Each row gives a layer's number, its name in content files and the layers it
 * meets. `layersMeeting` reads the finished matrix, while `layerNamed` searches the rows
 * themselves.
 */
#include "engine/physics/Layers.h"

#include <algorithm>
#include <array>

namespace tussle {
namespace {

constexpr LayerMask kAnything{Layer::Default, Layer::Unobstructive};
constexpr LayerMask kUnits{Layer::Body, Layer::MainBody};
constexpr LayerMask kMovables = kAnything | kUnits | LayerMask{Layer::Block, Layer::Weapon, Layer::Shield};
constexpr LayerMask kSolids = kMovables | kFixedLayers | LayerMask{Layer::Projectile};

struct Row {
  int layer;
  std::string_view name;
  /// Meeting is mutual, so a pair of layers need only be named once.
  LayerMask meets;
};

// Every unit has many colliders on Body, Flesh and Striker: each layer added to those rows costs time in a big battle.
constexpr Row kRows[] = {
    {Layer::Default, "default", kSolids},
    {Layer::Body, "body", kSolids},
    {Layer::MainBody, "mainBody", kSolids},
    {Layer::Block, "block", kSolids},
    {Layer::Ground, "ground", {}},
    {Layer::Hard, "hard", {}},
    {Layer::Scenery, "scenery", {}},
    {Layer::Weapon, "weapon", kSolids},
    {Layer::Striker, "striker", kSolids - kUnits},
    {Layer::Projectile, "projectile", kSolids},
    {Layer::AttachedPart, "attachedPart", {}},
    {Layer::Area, "area", kMovables | LayerMask{Layer::Projectile, Layer::Flesh}},
    {Layer::Marker, "marker", kMovables | LayerMask{Layer::Hard}},
    {Layer::SnapPoint, "snapPoint", {}},
    {Layer::Gizmo, "gizmo", {}},
    {Layer::Unobstructive, "unobstructive", kSolids},
    {Layer::Sensor, "sensor", kSolids},
    {Layer::Flesh, "flesh", kAnything | LayerMask{Layer::Striker, Layer::Projectile}},
    {Layer::Shield, "shield", kSolids},
    {Layer::UnitSensor, "unitSensor", {Layer::MainBody}},
};

// A layer missing from the table keeps an empty mask, so it meets nothing.
constexpr auto kMatrix = [] {
  std::array<LayerMask, 32> matrix;
  for (const Row& row : kRows) {
    matrix[row.layer] = matrix[row.layer] | row.meets;
    for (const Row& other : kRows) {
      // Fills in the other half of the pair. The ground row names nothing, yet ground meets bodies
      // because the body row names ground.
      if (row.meets.has(other.layer)) matrix[other.layer] = matrix[other.layer] | LayerMask{row.layer};
    }
  }
  return matrix;
}();

}  // namespace

// Numbers outside 0 to 31 yield an empty mask, because `LayerMask` drops them and `has` is then
// false. That check keeps the index inside the matrix.
LayerMask layersMeeting(int layer) {
  return LayerMask::all().has(layer) ? kMatrix[layer] : LayerMask{};
}

// The match is exact, case included.
std::optional<int> layerNamed(std::string_view name) {
  const Row* row = std::ranges::find(kRows, name, &Row::name);
  return row == std::end(kRows) ? std::nullopt : std::optional(row->layer);
}

}  // namespace tussle
