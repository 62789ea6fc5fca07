#pragma once

#include <array>

#include "engine/render/Lighting.h"
#include "engine/render/View.h"
#include "engine/render/effects/EffectBatch.h"

namespace tussle {

/// What every shader knows of the picture: the `Frame` block of the shaders, field for field.
struct FrameUniforms {
  static constexpr int kMostLamps = 8;

  /// All but the shadow's fields.
  FrameUniforms(const Scene& scene, const View& view);

  void setShadow(const ShadowView& shadow, int mapSize);
  EffectBatch::Surroundings surroundings(const Scene& scene) const;

  Mat4 viewProjection;
  Mat4 toShadowMap;
  Vec3 eye;
  float time = 0;
  Vec3 viewRight;
  float shadowOffset = 0;
  Vec3 viewUp;
  float shadowTexel = 0;
  Vec3 viewForward;
  float fogStart = 0;
  Vec3 toSun;
  float sunDisc = 0;
  Vec3 sunlight;
  int lampCount = 0;
  Vec3 skyLight;
  float fogDensity = 0;
  Vec3 groundLight;
  float stars = 0;
  Vec3 horizon;
  float cloudCover = 0;
  Vec3 zenith;
  float windPhase = 0;
  Vec3 cloudLight;
  float windFlutter = 0;
  Vec3 cloudShade;
  float unused = 0;
  /// xz is the push, and w the gusts' share of it.
  Vec4 wind;
  /// From the eye; w is one over the range squared.
  std::array<Vec4, kMostLamps> lampPlaces;
  std::array<Vec4, kMostLamps> lampLights;

private:
  void takeSky(const Scene& scene);
  void takeClimate(const Climate& climate);
  void takeWind(const Scene& scene);
  void takeLamps(const Scene& scene, const View& view);
};

}  // namespace tussle
