#pragma once

#include <cstdint>
#include <deque>

#include "engine/render/effects/Effect.h"

namespace tussle {

/// A streak that narrows and fades along the way its object has come.
class Trail final : public Effect {
public:
  Trail(const Ink& trailInk, float trailWidth, float trailLifetime)
      : ink(trailInk), width(trailWidth), lifetime(trailLifetime) {}

  Ink ink;
  /// In metres, times the object's x scale.
  float width;
  /// Seconds.
  float lifetime;
  bool emitting = true;

  void draw(EffectBatch& batch) const override;

private:
  struct Mark {
    Vec3 position;
    float time;
  };

  void onEnable() override;
  void lateUpdate() override;

  std::deque<Mark> marks_;
};

/// A straight line from its object to `end`. One that shines throbs, with a white core and flares at both ends;
/// one that does not is a rope.
class Beam final : public Effect {
public:
  Beam(Ref<Object> beamEnd, const Ink& beamInk, float beamWidth)
      : end(std::move(beamEnd)), ink(beamInk), width(beamWidth) {}

  Ref<Object> end;
  Ink ink;
  /// In metres, times the object's x scale.
  float width;

  void draw(EffectBatch& batch) const override;
};

/// A forked, flickering bolt from `from` to `to`, shown once for each `trigger`.
class LightningBolt final : public Effect {
public:
  Ref<Object> from;
  Ref<Object> to;
  Color color = Color::hex(0x6fa8ff);
  /// The width of the glow, in widths of the bolt.
  float glowWidthMultiplier = 4;
  float duration = 0.35f;

  void trigger();
  bool isShowing() const { return triggered_ && now() - triggeredAt_ < duration; }

  void draw(EffectBatch& batch) const override;

private:
  bool triggered_ = false;
  float triggeredAt_ = 0;
  std::uint32_t seed_ = 0;
};

}  // namespace tussle
