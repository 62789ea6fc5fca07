/*
 * Holds the GLSL for the surface and depth passes, specialised by preprocessor switches. The
 * vertex stage builds a transform whose three columns are the rows of an affine matrix, so points
 * multiply from the left; it comes from the instance rows or from weighted bone texels, where
 * index 300 sits at texels 132 to 134 of row 1. Positions sway unless SKINNED or TERRAIN is set,
 * in the DEPTH build too, so shadows move with their meshes. Both stages must agree on SHINY,
 * TERRAIN and GHOST: these decide whether vFinish exists and whether it carries gloss and metal,
 * the patch or the opacity.
 */
#pragma once

#include <string_view>

namespace tussle::gl {

/// Every mesh. Switches: SKINNED, DEPTH (the shadow pass), TERRAIN, SHINY, GHOST, LAMPS, SOFT_SHADOWS.
inline constexpr std::string_view kSurfaceVertexShader = R"glsl(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndFacet;
layout(location = 2) in vec4 colourAndOcclusion;
layout(location = 3) in vec4 bonesAndGlow;
layout(location = 4) in vec4 weightsAndSway;
layout(location = 5) in vec4 finish;  // gloss, metal, team, patch
layout(location = 6) in vec4 row0;    // of a skinned instance, x is its first bone
layout(location = 7) in vec4 row1;
layout(location = 8) in vec4 row2;
layout(location = 9) in vec4 tintAndOpacity;
layout(location = 10) in vec4 teamAndGlow;
layout(location = 11) in vec4 paintAndCover;

#ifndef DEPTH
out vec4 vFromEye;  // w: fog
out vec4 vNormal;   // w: facet
out vec4 vColour;   // w: occlusion
out vec4 vShadow;   // w: glow
#if defined(SHINY) || defined(TERRAIN) || defined(GHOST)
out vec2 vFinish;
#endif
#endif

#ifdef SKINNED
uniform highp sampler2D bones;

mat3x4 boneMatrix(float bone) {
  int index = int(row0.x + bone);
  ivec2 at = ivec2((index & 255) * 3, index >> 8);
  return mat3x4(texelFetch(bones, at, 0), texelFetch(bones, at + ivec2(1, 0), 0),
                texelFetch(bones, at + ivec2(2, 0), 0));
}

mat3x4 toWorld() {
#ifdef DEPTH
  // Two bones are enough for a shadow.
  float first = weightsAndSway.x / (weightsAndSway.x + weightsAndSway.y);
  return boneMatrix(bonesAndGlow.x) * first + boneMatrix(bonesAndGlow.y) * (1.0 - first);
#else
  vec3 weights = weightsAndSway.xyz / (weightsAndSway.x + weightsAndSway.y + weightsAndSway.z);
  return boneMatrix(bonesAndGlow.x) * weights.x + boneMatrix(bonesAndGlow.y) * weights.y +
         boneMatrix(bonesAndGlow.z) * weights.z;
#endif
}
#else
mat3x4 toWorld() { return mat3x4(row0, row1, row2); }
#endif

vec3 swayed(vec3 world) {
  float gust = wave(windPhase - dot(world.xz, vec2(0.021, 0.013)));
  float flutter = wave(time * 0.9 + dot(world, vec3(0.31, 0.17, 0.23))) * windFlutter;
  vec2 push = wind.xz * (0.7 + wind.w * gust) + vec2(0.4, -0.9) * flutter;
  return world + vec3(push.x, 0, push.y) * weightsAndSway.w;
}

vec3 albedo() {
  vec3 colour = colourAndOcclusion.rgb * colourAndOcclusion.rgb;
#ifdef SHINY
  colour *= mix(vec3(1), teamAndGlow.rgb, finish.z);
  vec3 ripple = abs(fract(position * 0.9 + position.yzx * 0.55) - 0.5);
  float blotch = (ripple.x + ripple.y + ripple.z) * 0.9 - 0.25;
  colour = mix(colour, paintAndCover.rgb, clamp((paintAndCover.a * 1.3 - 0.25 - blotch) * 6.0, 0.0, 0.9));
#endif
  return colour * tintAndOpacity.rgb;
}

void main() {
  mat3x4 transform = toWorld();
  vec3 world = vec4(position, 1) * transform;
#if !defined(SKINNED) && !defined(TERRAIN)
  world = swayed(world);
#endif
  gl_Position = viewProjection * vec4(world, 1);
#ifndef DEPTH
  vec3 normal = normalize(vec4(normalAndFacet.xyz, 0) * transform);
  vFromEye = vec4(world - eye, fogAt(world - eye));
  vNormal = vec4(normal, normalAndFacet.w);
  vColour = vec4(albedo(), colourAndOcclusion.a);
  vShadow = vec4((toShadowMap * vec4(world + (normal + toSun) * shadowOffset, 1)).xyz,
                 bonesAndGlow.w * (4.0 / 255.0) + teamAndGlow.w);
#if defined(GHOST)
  vColour.rgb = tintAndOpacity.rgb;
  vFinish = tintAndOpacity.aa;
#elif defined(TERRAIN)
  vFinish = finish.ww;
#elif defined(SHINY)
  vFinish = finish.xy;
#endif
#endif
}
)glsl";

// Depth is written without any colour output, so an empty main is enough. It reads no varyings,
// which fits the vertex stage built with DEPTH, as that one leaves out its outputs with the normal
// and colour work. A skinned DEPTH build rescales its two weights to sum to 1: 0.5 and 0.3 become
// 0.625 and 0.375. Both at zero would divide by zero, so a skinned vertex needs weight in its
// first two slots, not only in the third.
inline constexpr std::string_view kDepthFragmentShader = "void main() {}";

// Light is summed in a fixed order: sun and ambient, then polish, then glow and lamps, which come
// after polish because it replaces earlier light by the metal share; fog is blended in last,
// before develop. The normal leans from the smooth one to the flat face normal, taken from screen
// derivatives, as vNormal.w goes from 0 to 1. Near the shadow map's border unshadowed fades to
// lit: 0.47 from the middle on any axis gives at least 0.51, and 0.5 gives 1. GHOST skips the
// lighting and writes colour already multiplied by opacity, so blending must not multiply it
// again.
inline constexpr std::string_view kSurfaceFragmentShader = R"glsl(
in vec4 vFromEye;
in vec4 vNormal;
in vec4 vColour;
in vec4 vShadow;
#if defined(SHINY) || defined(TERRAIN) || defined(GHOST)
in vec2 vFinish;
#endif
out vec4 pixel;

uniform highp sampler2DShadow shadowMap;

float unshadowed() {
#ifndef SOFT_SHADOWS
  float lit = texture(shadowMap, vShadow.xyz);
#else
  float lit = 0.25 * (texture(shadowMap, vShadow.xyz + vec3(0.4, 1, 0) * shadowTexel) +
                      texture(shadowMap, vShadow.xyz + vec3(-1, 0.4, 0) * shadowTexel) +
                      texture(shadowMap, vShadow.xyz + vec3(-0.4, -1, 0) * shadowTexel) +
                      texture(shadowMap, vShadow.xyz + vec3(1, -0.4, 0) * shadowTexel));
#endif
  vec3 fromMiddle = abs(vShadow.xyz - 0.5);
  return max(lit, min((max(fromMiddle.x, max(fromMiddle.y, fromMiddle.z)) - 0.44) * 17.0, 1.0));
}

#ifdef TERRAIN
uniform sampler2D cells;
uniform vec4 patchColour;  // w: how much the cells show
uniform vec4 cliffColour;  // w: the normal's height below which ground is cliff
uniform vec4 strataColour; // w: the patches' glow

vec3 ground(vec3 faceNormal, inout float glow) {
  vec3 world = vFromEye.xyz + eye;
  vec2 cell = texture(cells, world.xz * 0.045).rg;
  float covered = clamp((vFinish.x + (cell.r - 0.5) * 0.32 - 0.45) * 10.0, 0.0, 1.0);
  vec3 level = mix(vColour.rgb, patchColour.rgb, covered) * (1.0 + patchColour.w * (cell.g - 0.5));
  float height = world.y * 0.13 + (world.x + world.z) * 0.004;
  float layer = clamp((abs(fract(height) - 0.5) + abs(fract(height * 2.7) - 0.5) - 0.5) * 14.0, 0.0, 1.0);
  // Fine detail would only flicker in the distance.
  float near = max(1.0 - vFromEye.w * 6.0, 0.0);
  layer = mix(0.5, layer, near);
  float steep = clamp((cliffColour.w - mix(faceNormal.y, vNormal.y, 0.5 * near) + (cell.r - 0.5) * 0.07 * near) * 40.0, 0.0, 1.0);
  glow += covered * strataColour.w * (1.0 - steep);
  return mix(level, mix(cliffColour.rgb, strataColour.rgb, layer), steep);
}
#endif

#ifdef SHINY
vec3 polish(vec3 light, vec3 normal, float sun, float lit) {
  float gloss = vFinish.x, metal = vFinish.y, occlusion = vColour.a;
  vec3 toEye = normalize(-vFromEye.xyz);
  float facing = clamp(dot(normal, toEye), 0.0, 1.0);
  float mirroredHeight = 2.0 * facing * normal.y - toEye.y;
  vec3 above = mix(horizon * 0.5 + skyLight.b * 0.8, skyLight * 0.85, clamp(mirroredHeight * 1.3, 0.0, 1.0));
  vec3 mirrored = mix(groundLight * 0.6, above, smoothstep(-0.25, 0.15, mirroredHeight));
  light += vColour.rgb * (facing * occlusion * 0.25 * skyLight.b);
  light = mix(light, vColour.rgb * (mirrored * occlusion * (0.6 + 0.4 * lit) + sunlight * sun * 0.35), metal);
  float aligned = max(dot(normal, normalize(toEye + toSun)), 0.0);
  light += sunlight * mix(vec3(0.6), vColour.rgb * 1.5, metal) * (pow(aligned, 10.0 + gloss * 50.0) * gloss * sun);
  float rim = (1.0 - facing) * (1.0 - facing) * (1.0 - facing);
  return light + (vColour.rgb * 0.9 + 0.12) * skyLight * (1.4 * rim * occlusion * clamp(normal.y * 0.6 + 0.6, 0.0, 1.0));
}
#endif

void main() {
  vec3 faceNormal = normalize(cross(dFdy(vFromEye.xyz), dFdx(vFromEye.xyz)));
  vec3 normal = normalize(mix(vNormal.xyz, faceNormal, vNormal.w));
#ifdef GHOST
  float edge = 1.0 - abs(dot(normal, normalize(vFromEye.xyz)));
  float opacity = min(vFinish.x * (0.8 + edge * edge), 1.0);
  pixel = vec4((sqrt(vColour.rgb) * (0.8 + 0.2 * normal.y) + edge * edge * 0.45) * opacity, opacity);
#else
  float glow = vShadow.w;
#ifdef TERRAIN
  vec3 albedo = ground(faceNormal, glow);
#else
  vec3 albedo = vColour.rgb;
#endif
  float occlusion = vColour.a;
  float lit = unshadowed();
  float sun = clamp(dot(normal, toSun) * 0.9 + 0.1, 0.0, 1.0) * lit;
  vec3 ambient = mix(groundLight, skyLight, normal.y * 0.5 + 0.5);
  vec3 light = albedo * (sunlight * (sun * (0.55 + 0.45 * occlusion)) + ambient * occlusion);
#ifdef SHINY
  light = polish(light, normal, sun, lit);
#endif
  light += albedo * (glow + lamplight(vFromEye.xyz, normal));
  pixel = vec4(develop(mix(light, horizon, vFromEye.w)), 1);
#endif
}
)glsl";

}  // namespace tussle::gl
