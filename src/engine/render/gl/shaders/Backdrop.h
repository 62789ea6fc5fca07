/*
 * Shaders for the sky, the water, and the flat triangles of effects and overlay. They rely on the
 * common preamble for the frame block, fog, lamps and `develop`. Sky and water are computed in
 * linear light and developed at the end, while flat colours are already fit for display. Water and
 * flat pixels leave premultiplied, as the blending expects.
 */
#pragma once

#include <string_view>

namespace tussle::gl {

// One triangle covers the screen: vertices 0, 1 and 2 land at (-1, -1), (-1, 3) and (3, -1). Depth
// 1 puts it behind all else. The ray is left unnormalised so that it interpolates evenly across
// the screen.
inline constexpr std::string_view kSkyVertexShader = R"glsl(
out vec3 vRay;

void main() {
  vec2 corner = vec2(gl_VertexID >> 1, gl_VertexID & 1) * 4.0 - 1.0;
  gl_Position = vec4(corner, 1, 1);
  vRay = viewForward + viewRight * corner.x + viewUp * corner.y;
}
)glsl";

inline constexpr std::string_view kSkyFragmentShader = R"glsl(
in vec3 vRay;
out vec4 pixel;

uniform sampler2D billows;

float starlight(vec3 ray) {
  vec2 place = ray.xz / (1.0 + abs(ray.y)) * 70.0;
  vec2 cell = floor(place);
  vec3 chance = fract(cell.xyx * vec3(0.1031, 0.1030, 0.0973));
  chance += dot(chance, chance.yxz + 33.33);
  chance = fract((chance.xxy + chance.yzz) * chance.zyx);
  vec2 offset = place - cell - 0.2 - chance.xy * 0.6;
  return max(1.0 - dot(offset, offset) * 110.0, 0.0) * max(chance.z - 0.62, 0.0) * 7.0;
}

void main() {
  vec3 ray = normalize(vRay);
  float height = max(ray.y, 0.0);
  float haze = exp2(-height * 8.5);
  float sunward = max(dot(ray, toSun), 0.0);
  float halo = sunward * sunward;
  halo *= halo;
  halo *= halo;
  float clear = min(height * 12.0, 1.0);
  vec3 light = mix(zenith, horizon, haze) + sunlight * (halo * halo * 0.22 * clear);
  light += sunDisc * (sunlight + 0.6) * clamp((sunward - 0.9991) * 9000.0, 0.0, 1.0);
  light += stars * starlight(ray) * (1.0 - haze);

  // A cloud is in shade where it thins out downwards.
  vec2 place = ray.xz / (height + 0.4) * 0.42;
  vec2 drift = vec2(time * 0.0015, 0.3);
  float heap = texture(billows, place + drift).r;
  float shade = clamp((heap - texture(billows, place * 1.035 + drift).r) * 8.0 + 0.25, 0.0, 1.0);
  float cloud = clamp((heap - 0.78 + cloudCover * 0.5) * 28.0, 0.0, 1.0) * clamp(height * 14.0 - 0.5, 0.0, 0.94);
  light = mix(light, mix(cloudLight + sunlight * halo * 0.5, cloudShade, shade), cloud);
  pixel = vec4(develop(light), 1);
}
)glsl";

// Positions are already in world space, so no instance is read. The colour's alpha carries the
// depth, spread from 0..1 to -1..1: 0.75 becomes 0.5.
inline constexpr std::string_view kWaterVertexShader = R"glsl(
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 colourAndDepth;
out vec4 vFromEye;
out float vDepth;

void main() {
  vec3 world = position;
  gl_Position = viewProjection * vec4(world, 1);
  vFromEye = vec4(world - eye, fogAt(world - eye));
  vDepth = colourAndDepth.a * 2.0 - 1.0;
}
)glsl";

inline constexpr std::string_view kWaterFragmentShader = R"glsl(
in vec4 vFromEye;
in float vDepth;
out vec4 pixel;

uniform sampler2D billows;
uniform vec4 shallowColour;  // w: opacity at the shore
uniform vec4 deepColour;     // w: glow
uniform vec4 foamColour;     // w: speed

void main() {
  vec2 place = (vFromEye.xz + eye.xz) * 0.022;
  float drift = time * foamColour.w;
  float swell = texture(billows, place + drift * vec2(0.006, 0.004)).r -
                texture(billows, place.yx * 1.3 - drift * vec2(0.005, 0.007)).r;
  float crest = clamp(1.6 - abs(swell) * 70.0, 0.0, 1.0);
  float surf = vDepth + swell * 0.12 + wave(drift * 0.16) * 0.012;
  float foam = max(clamp((0.075 - surf) * 60.0, 0.0, 1.0), clamp(1.0 - abs(surf - 0.14) * 70.0, 0.0, 0.5));
  float glow = deepColour.w;
  foam = max(foam, crest * (0.13 + min(glow, 0.6)));
  vec3 albedo = mix(shallowColour.rgb, deepColour.rgb, clamp(vDepth + swell * (0.3 + glow), 0.0, 1.0));
  albedo = mix(albedo, foamColour.rgb, foam);

  vec3 ray = normalize(vFromEye.xyz);
  float grazing = clamp(1.0 + ray.y + swell * 0.15, 0.0, 1.0);
  grazing *= grazing;
  float glint = clamp((dot(vec3(ray.x, -ray.y, ray.z), toSun) - 0.985 + swell * 0.12) * 60.0, 0.0, 1.0);
  vec3 lit = albedo * (sunlight * (toSun.y * 0.7 + 0.1) + skyLight + lamplight(vFromEye.xyz, vec3(0, 1, 0)));
  lit = mix(lit, mix(zenith, horizon, grazing), grazing * grazing * 0.45) + sunlight * glint * 0.7;
  vec3 light = mix(lit, albedo * glow, min(glow, 1.0));
  float opacity = min(shallowColour.w + vDepth * 1.1 + foam, 1.0);
  pixel = vec4(develop(mix(light, horizon, vFromEye.w)) * opacity, opacity);
}
)glsl";

/// Effects and the overlay: textured triangles with premultiplied display colours.
inline constexpr std::string_view kFlatVertexShader = R"glsl(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
out vec2 vUv;
out vec4 vColour;
#ifdef OVERLAY
uniform vec2 screenSize;
#endif

void main() {
#ifdef OVERLAY
  gl_Position = vec4((position.xy / screenSize * 2.0 - 1.0) * vec2(1, -1), 0, 1);
  vColour = vec4(colour.rgb * colour.a, colour.a);
#else
  gl_Position = viewProjection * vec4(position, 1);
  vColour = colour;
#endif
  vUv = uv;
}
)glsl";

// Both factors are premultiplied, so their product is too: half-opaque white (0.5, 0.5, 0.5, 0.5)
// times opaque red gives (0.5, 0, 0, 0.5). An effect's colour with alpha 0 adds light without
// hiding what is behind.
inline constexpr std::string_view kFlatFragmentShader = R"glsl(
in vec2 vUv;
in vec4 vColour;
out vec4 pixel;
uniform sampler2D picture;

void main() { pixel = vColour * texture(picture, vUv, -0.7); }  // The bias keeps shrunken pictures crisp.
)glsl";

}  // namespace tussle::gl
