/*
 * Builds tables of emitters for blood, fire, smoke, sparks and blasts. Each function returns a
 * fresh `ParticleEffect` of one or more layers, and its arguments only scale or tint them. Layers
 * with a `rate` keep emitting, while those with a `burst` alone give a fixed number. The fields
 * are named initialisers, which C++ accepts only in the order of their declaration.
 */
#include "engine/render/effects/ParticlePresets.h"

namespace tussle::particles {
namespace {

using enum SpriteShape;

// Positive values pull down, so the negative ones below make smoke and flames rise.
constexpr float kGravity = 9.81f;

// The heat inks run from bright to spent, with less shine at each step: 0.55, 0.25, 0.1. More
// shine lets more of the background through, so this one has an alpha of 0.45 when drawn.
constexpr Ink kWhiteHeat{Color::hex(0xfff2a8), 0.55f};
constexpr Ink kFlame{Color::hex(0xff8a1c, 0.95f), 0.25f};
// Opacity 0 lets a flame fade out instead of vanishing at the end of its life.
constexpr Ink kDyingFlame{Color::hex(0xc22c10, 0), 0.1f};
constexpr Ink kEmber{Color::hex(0xffb43c), 0.5f};
// Both blood inks have no shine, so they darken at night like other paint.
constexpr Ink kWet{Color{}};
constexpr Ink kClotted{Color{0.6f, 0.6f, 0.6f}};

// Scales the caller's own opacity instead of replacing it: a colour of alpha 0.5 at 0.8 ends at
// 0.4. Shine stays 0, so daylight dims the result.
Ink paint(const Color& color, float opacity) {
  return {color.withAlpha(color.a * opacity)};
}

}  // namespace

// clang-format off

ParticleEffect bloodStream() {
  // At 56 a second and 0.7 seconds of life on average, about 39 drops are in the air at once.
  // Raising either number raises the cost.
  return {{.shape = Disc, .rate = 56, .life = {0.5f, 0.9f}, .speed = {1.2f, 3.6f}, .cone = 38, .radius = 0.05f,
           .size = {0.025f, 0.075f}, .growth = 0.6f, .gravity = kGravity, .young = kWet, .old = kClotted, .stretch = 0.04f},
          {.shape = Splat, .rate = 7, .life = {0.25f, 0.4f}, .speed = {0.5f, 1.4f}, .cone = 50, .size = {0.14f, 0.22f},
           .growth = 2.4f, .gravity = 3, .young = kWet}};
}

ParticleEffect fire() {
  // The smoke starts at opacity 0 and thickens to 0.35, so it does not hide the flames it rises
  // from.
  return {{.shape = Puff, .rate = 3, .life = {1.6f, 2.2f}, .speed = {0.2f}, .radius = 0.2f, .size = {0.3f, 0.45f},
           .growth = 3.6f, .gravity = -4.5f, .drag = 1, .young = paint(Color::hex(0x3c3638), 0),
           .grown = paint(Color::hex(0x4c484c), 0.35f), .spin = 15},
          {.shape = Flame, .rate = 30, .life = {0.6f, 1}, .speed = {0.1f, 0.4f}, .radius = 0.32f,
           .size = {0.6f, 0.95f}, .growth = 0.35f, .gravity = -8, .drag = 2, .young = kEmber, .grown = kFlame,
           .old = kDyingFlame, .spin = 120},
          {.shape = Disc, .rate = 6, .life = {0.8f, 1.5f}, .speed = {0.5f, 1.5f}, .radius = 0.3f, .size = {0.04f, 0.07f},
           .gravity = -4, .drag = 1.5f, .young = kEmber}};
}

// Speed and life together set the length. Before drag a flame covers between 2.3 * 0.4 = 0.92 and
// 2.9 * 0.55 = 1.6 times `reach`, and drag shortens that, so change speed, life and drag together.
// The embers' size does not depend on `reach`.
ParticleEffect flameJet(float reach) {
  return {{.shape = Flame, .rate = 80, .life = {0.4f, 0.55f}, .speed = {reach * 2.3f, reach * 2.9f}, .cone = 6,
           .size = {reach * 0.04f, reach * 0.06f}, .growth = 5.5f, .gravity = -4, .drag = 1.2f, .young = kWhiteHeat,
           .grown = kFlame, .old = kDyingFlame, .spin = 240},
          {.shape = Disc, .rate = 24, .life = {0.4f, 0.8f}, .speed = {reach * 1.6f, reach * 2.8f}, .cone = 13,
           .size = {0.05f, 0.09f}, .drag = 1.5f, .young = kEmber, .stretch = 0.02f}};
}

// Opacities multiply that of `color`, so a fainter colour gives thinner smoke throughout.
ParticleEffect smoke(const Color& color) {
  return {{.shape = Puff, .rate = 9, .life = {1.8f, 2.8f}, .speed = {0.2f, 0.5f}, .radius = 0.15f, .size = {0.35f, 0.55f},
           .growth = 3.8f, .gravity = -1.7f, .drag = 1, .young = paint(color, 0.85f), .grown = paint(color, 0.5f),
           .spin = 15}};
}

// Speed, size and lift all grow with `width`, so a wide plume keeps its proportions, but life does
// not. At width 2 the puffs start 1.2 to 2 across. The burst gives the column some body at once,
// since a rate of 2.2 alone would need almost 3 seconds for as many puffs.
ParticleEffect plume(const Color& color, float width) {
  return {{.shape = Puff, .burst = 6, .rate = 2.2f, .life = {6, 9}, .speed = {width * 0.1f, width * 0.3f},
           .radius = width * 0.3f, .size = {width * 0.6f, width}, .growth = 2.6f, .gravity = -width * 0.6f, .drag = 1,
           .young = paint(color, 0.95f), .grown = paint(color, 0.7f), .spin = 5}};
}

ParticleEffect smokeTrail() {
  const Color color = Color::hex(0xe6e2dc);
  // The high rate is for a moving source: at 20 metres a second, 55 puffs a second lie 0.36 m
  // apart, about their own size.
  return {{.shape = Puff, .rate = 55, .life = {0.7f, 1.3f}, .speed = {0.1f, 0.5f}, .size = {0.25f, 0.4f}, .growth = 3,
           .gravity = -0.6f, .drag = 1, .young = paint(color, 0.9f), .grown = paint(color, 0.5f), .spin = 20},
          {.shape = Flame, .rate = 70, .life = {0.06f, 0.12f}, .size = {0.35f, 0.5f}, .growth = 0.4f,
           .young = kWhiteHeat, .grown = kFlame, .old = kDyingFlame}};
}

// Puffs live longer than those of `flameJet`, so they start slower for the same `reach` and meet
// stronger drag.
ParticleEffect fumes(const Color& color, float reach) {
  return {{.shape = Puff, .rate = 28, .life = {1, 1.5f}, .speed = {reach * 1.3f, reach * 2}, .cone = 16,
           .size = {reach * 0.05f, reach * 0.08f}, .growth = 5, .gravity = -0.5f, .drag = 1.7f,
           .young = paint(color, 0.8f), .grown = paint(color, 0.5f), .spin = 25}};
}

ParticleEffect bloodBurst() {
  return {{.shape = Disc, .burst = 34, .life = {0.5f, 1}, .speed = {1.5f, 6}, .radius = 0.1f, .size = {0.035f, 0.11f},
           .growth = 0.6f, .gravity = kGravity, .drag = 0.6f, .young = kWet, .old = kClotted, .stretch = 0.04f},
          {.shape = Splat, .burst = 3, .life = {0.25f, 0.45f}, .speed = {0.5f, 1.5f}, .size = {0.4f, 0.6f}, .growth = 2.6f,
           .gravity = 3, .young = kWet}};
}

ParticleEffect sparks(const Color& color) {
  // Mixes the given colour with the default one, so that sparks start out different from the tint
  // and settle into it.
  const Ink hot{blend(color, Color{}, 0.6f), 0.5f};
  return {{.shape = Disc, .burst = 16, .life = {0.2f, 0.55f}, .speed = {3, 9}, .size = {0.04f, 0.07f}, .growth = 0.5f,
           .gravity = kGravity, .drag = 1.5f, .young = hot, .grown = {color, 0.4f}, .stretch = 0.045f},
          {.shape = Star, .burst = 1, .life = {0.13f}, .size = {0.9f}, .growth = 1.4f, .young = hot}};
}

ParticleEffect dust(const Color& color) {
  return {{.shape = Puff, .burst = 7, .life = {0.6f, 1.1f}, .speed = {1, 2.6f}, .radius = 0.15f, .size = {0.3f, 0.5f},
           .growth = 2.6f, .gravity = -1.2f, .drag = 3.5f, .young = paint(color, 0.8f), .grown = paint(color, 0.5f),
           .spin = 25},
          {.shape = Chip, .burst = 5, .life = {0.4f, 0.7f}, .speed = {2, 4}, .size = {0.06f, 0.12f}, .gravity = kGravity,
           .young = {color * Color{0.6f, 0.55f, 0.5f}}, .spin = 500}};
}

ParticleEffect muzzleFlash() {
  return {{.shape = Puff, .burst = 2, .life = {0.35f, 0.6f}, .speed = {1, 3}, .cone = 18, .size = {0.15f, 0.25f},
           .growth = 3, .gravity = -1.5f, .drag = 4, .young = paint(Color::hex(0xd8d4d0), 0.45f)},
          {.shape = Star, .burst = 1, .life = {0.08f}, .speed = {2}, .cone = 0, .size = {0.75f, 1}, .young = kWhiteHeat},
          {.shape = Flame, .burst = 3, .life = {0.06f, 0.09f}, .speed = {6, 11}, .cone = 7, .size = {0.2f, 0.3f},
           .young = kWhiteHeat, .grown = kFlame, .stretch = 0.04f}};
}

// Speeds grow with `radius`, as do the sizes of smoke, fire and star. Sparks and chips keep their
// size, and lives and counts are fixed, so a blast costs 66 particles at any radius.
ParticleEffect explosion(float radius) {
  const float r = radius;
  const Color soot = Color::hex(0x4a4548);
  // Soot outlives the fireball, 1.5 seconds at least against 0.85 at most, and thickens from 0.3
  // to 0.75, so smoke takes over as the fire dies.
  return {{.shape = Puff, .burst = 11, .life = {1.5f, 2.8f}, .speed = {r * 0.8f, r * 2}, .radius = r * 0.15f,
           .size = {r * 0.25f, r * 0.4f}, .growth = 2.2f, .gravity = -6, .drag = 3, .young = paint(soot, 0.3f),
           .grown = paint(soot, 0.75f), .spin = 15},
          {.shape = Puff, .burst = 14, .life = {0.45f, 0.85f}, .speed = {r * 1.4f, r * 3.6f}, .radius = r * 0.1f,
           .size = {r * 0.28f, r * 0.45f}, .growth = 1.9f, .gravity = -9, .drag = 5.5f, .young = kWhiteHeat,
           .grown = kFlame, .old = kDyingFlame, .spin = 60},
          {.shape = Disc, .burst = 28, .life = {0.5f, 1.3f}, .speed = {r * 2, r * 5.5f}, .size = {0.08f, 0.16f},
           .gravity = kGravity, .drag = 1.6f, .young = kWhiteHeat, .grown = kEmber, .stretch = 0.05f},
          {.shape = Chip, .burst = 12, .life = {0.9f, 1.6f}, .speed = {r * 1.5f, r * 3.2f}, .size = {0.15f, 0.36f},
           .gravity = 14, .drag = 0.5f, .young = {Color::hex(0x54402c)}, .spin = 500},
          {.shape = Star, .burst = 1, .life = {0.17f}, .size = {r * 1.8f}, .growth = 1.6f, .young = kWhiteHeat}};
}

// clang-format on

}  // namespace tussle::particles
