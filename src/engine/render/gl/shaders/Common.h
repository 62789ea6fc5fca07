#pragma once

#include <string_view>

namespace tussle::gl {

/// Stands before every shader. The block mirrors `FrameUniforms`; light is linear until `develop`.
inline constexpr std::string_view kCommonShader = R"glsl(
precision highp float;
precision highp int;

layout(std140) uniform Frame {
  mat4 viewProjection;
  mat4 toShadowMap;
  vec3 eye;           float time;
  vec3 viewRight;     float shadowOffset;
  vec3 viewUp;        float shadowTexel;
  vec3 viewForward;   float fogStart;
  vec3 toSun;         float sunDisc;
  vec3 sunlight;      int lampCount;
  vec3 skyLight;      float fogDensity;
  vec3 groundLight;   float stars;
  vec3 horizon;       float cloudCover;
  vec3 zenith;        float windPhase;
  vec3 cloudLight;    float windFlutter;
  vec3 cloudShade;    float unused;
  vec4 wind;
  vec4 lampPlaces[8];  // w is 1 / range squared
  vec4 lampLights[8];
};

// Exposure, a filmic curve and display gamma.
vec3 develop(vec3 light) {
  vec3 x = light * 0.6;
  return sqrt(clamp(x * (2.51 * x + 0.06) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0));
}

float fogAt(vec3 fromEye) {
  return 1.0 - exp2(-max(length(fromEye) - fogStart, 0.0) * fogDensity);
}

// A smooth wave from -1 to 1 with period 1, much cheaper than a sine on a software renderer.
float wave(float x) {
  float t = abs(fract(x) * 2.0 - 1.0);
  return t * t * (6.0 - 4.0 * t) - 1.0;
}

vec3 lamplight(vec3 fromEye, vec3 normal) {
  vec3 sum = vec3(0);
#ifdef LAMPS
  for (int i = 0; i < lampCount; ++i) {
    vec3 toLamp = lampPlaces[i].xyz - fromEye;
    float squared = dot(toLamp, toLamp);
    float reach = max(1.0 - squared * lampPlaces[i].w, 0.0);
    float facing = max(dot(normal, toLamp) * inversesqrt(squared + 0.01) * 0.8 + 0.2, 0.0);
    sum += lampLights[i].rgb * (reach * reach * facing);
  }
#endif
  return sum;
}
)glsl";

}  // namespace tussle::gl
