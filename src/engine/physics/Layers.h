#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace tussle {

/// The values of `Object::layer`. A collider is on the layer of its own object; children don't inherit it.
struct Layer {
  enum : int {
    Default = 0,         ///< Meets everything physical. Fine for rare things, wasteful for what every unit has.
    Body = 8,            ///< A unit's solid limbs.
    MainBody = 9,        ///< The one collider on a unit's main body, by which blasts, flags and taps find the unit.
    Block = 10,          ///< Building blocks, until a battle makes a static one `Hard`.
    Ground = 11,         ///< Soil.
    Hard = 12,           ///< Rock, walls and static blocks.
    Scenery = 13,        ///< Other fixed things to stand on.
    Weapon = 14,         ///< Solid weapons and armour, held, dropped or standing alone.
    Striker = 15,        ///< Triggers that hurt: damaging parts, hooks, blades.
    Projectile = 16,     ///< What is shot or thrown.
    AttachedPart = 17,   ///< What a tap finds a mounted part by. Meets nothing.
    Area = 18,           ///< Triggers of explosions, flames and gas.
    Marker = 19,         ///< The placement marker's trigger.
    SnapPoint = 20,      ///< For rays only.
    Gizmo = 21,          ///< The editor's handles, for rays only.
    Unobstructive = 23,  ///< As `Default`, but the placement marker ignores it.
    Sensor = 24,         ///< Triggers that listen for solid things, as impact sounds do.
    Flesh = 25,          ///< Hit zones.
    Shield = 26,         ///< Turns arrows and spears away.
    UnitSensor = 27,     ///< Triggers that wait for whole units: flags, gates, the kill volume.
  };
};

/// A set of layers: `LayerMask{Layer::Ground, Layer::Hard}`.
class LayerMask {
public:
  constexpr LayerMask() = default;
  constexpr LayerMask(std::initializer_list<int> layers) {
    for (const int layer : layers) bits_ |= layer >= 0 && layer < 32 ? 1u << layer : 0;
  }

  static constexpr LayerMask all() { return ~LayerMask(); }

  constexpr bool has(int layer) const { return (bits_ & LayerMask{layer}.bits_) != 0; }
  constexpr std::uint32_t bits() const { return bits_; }
  constexpr LayerMask operator|(LayerMask other) const { return fromBits(bits_ | other.bits_); }
  constexpr LayerMask operator-(LayerMask other) const { return fromBits(bits_ & ~other.bits_); }
  constexpr LayerMask operator~() const { return fromBits(~bits_); }

private:
  static constexpr LayerMask fromBits(std::uint32_t bits) {
    LayerMask mask;
    mask.bits_ = bits;
    return mask;
  }

  std::uint32_t bits_ = 0;
};

/// The fixed world.
inline constexpr LayerMask kFixedLayers{Layer::Ground, Layer::Hard, Layer::Scenery};
/// What a unit can stand on.
inline constexpr LayerMask kGroundLayers = kFixedLayers | LayerMask{Layer::Block};
/// What stops a shot.
inline constexpr LayerMask kShotLayers = kGroundLayers | LayerMask{Layer::Flesh, Layer::Shield};

/// The layers that a layer collides with or triggers on: its row of the collision matrix.
LayerMask layersMeeting(int layer);

/// For content files: "ground", "mainBody", "snapPoint" and so on.
std::optional<int> layerNamed(std::string_view name);

}  // namespace tussle
