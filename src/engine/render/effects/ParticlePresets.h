#pragma once

#include "engine/render/effects/ParticleSystem.h"

/// Ready-made effects, sized for a man at scale 1. Those that have a direction go along the object's z.
namespace tussle::particles {

inline constexpr Color kRedBlood = Color::hex(0xb3121a);
inline constexpr Color kInsectBlood = Color::hex(0x9cc21c);

// Flows: they go on until stopped.

/// White: tint the system with the colour of the blood.
ParticleEffect bloodStream();
/// Something burning, a metre across.
ParticleEffect fire();
/// A breath of flame, or a jet's exhaust, that reaches about this many metres.
ParticleEffect flameJet(float reach);
/// A rising column.
ParticleEffect smoke(const Color& color = Color::hex(0x56545a));
/// Slow, heavy smoke over a volcano, from a mouth of this width.
ParticleEffect plume(const Color& color, float width);
/// Puffs that stay where a rocket has been.
ParticleEffect smokeTrail();
/// A cloud of gas or spray that reaches about this many metres.
ParticleEffect fumes(const Color& color, float reach);

// Bursts: once for each `play`.

/// White, as the stream is.
ParticleEffect bloodBurst();
ParticleEffect sparks(const Color& color = Color::hex(0xffc850));
/// What a foot, a fall or a bullet kicks up.
ParticleEffect dust(const Color& color = Color::hex(0xc9b48c));
ParticleEffect muzzleFlash();
/// Flash, fireball, embers, debris and smoke, for a blast of this radius. All is gone in three seconds.
ParticleEffect explosion(float radius);

}  // namespace tussle::particles
