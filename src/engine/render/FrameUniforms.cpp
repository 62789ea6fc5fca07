/*
 * Gathers the values that hold for a whole picture from the scene and the view. The constructor's
 * order matters: takeSky sets the colours and the fog, takeClimate multiplies them, and takeLamps
 * reads the finished sky and sun light to tell whether it is dark. setShadow fills in the shadow's
 * fields separately, and surroundings derives what effects need from the light and the wind
 * already stored.
 */
#include "engine/render/FrameUniforms.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Land.h"

namespace tussle {
namespace {

constexpr float kFogStart = 45;
constexpr float kSunDiscBrightness = 4;
/// Surfaces look up their shadow this many texels off themselves, or they would shadow themselves in stripes.
constexpr float kShadowOffsetTexels = 1.3f;
/// Leaves stir a little even in still air, or the land would look frozen.
constexpr float kCalmFlutter = 0.09f;
constexpr float kStrongestWind = 3;
constexpr float kFastestGusts = 2;
/// How fast smoke drifts in a wind of strength 1, in metres a second.
constexpr float kDriftSpeed = 3;
/// The light on level ground, at which paint shows its own colour.
constexpr float kFullDaylight = 1.1f;
/// Between the light on level ground at dusk and by day.
constexpr float kDarkBelow = 1.1f;

}  // namespace

FrameUniforms::FrameUniforms(const Scene& scene, const View& view)
    : viewProjection(view.viewProjection),
      eye(view.eye.position),
      time(now()),
      viewRight(view.eye.rotation * kRight * view.halfExtent.x),
      viewUp(view.eye.rotation * kUp * view.halfExtent.y),
      viewForward(view.eye.rotation * kForward) {
  takeSky(scene);
  if (const Weather* weather = Weather::oneIn(scene)) takeClimate(weather->climate);
  takeWind(scene);
  takeLamps(scene, view);
}

void FrameUniforms::takeSky(const Scene& scene) {
  const Sky* sky = Sky::oneIn(scene);
  const SkyLook look = sky ? sky->look : daySky();
  const SunLight* sun = SunLight::oneIn(scene);
  // The sun's forward is the way its light travels, so the direction towards it is the reverse.
  toSun = sun ? -sun->object().forward() : look.toOwnLight;
  sunlight = (sun ? sun->light : look.ownLight).linear();
  sunDisc = kSunDiscBrightness;
  skyLight = look.skyLight.linear();
  groundLight = look.groundLight.linear();
  horizon = look.horizon.linear();
  zenith = look.zenith.linear();
  cloudLight = look.cloudLight.linear();
  cloudShade = look.cloudShade.linear();
  cloudCover = look.cloudCover;
  stars = look.stars;
  fogStart = kFogStart;
  // Density times the distance beyond kFogStart is 1 at fogDistance: 760 gives 1 / 715.
  // fogDistance must therefore exceed kFogStart.
  fogDensity = 1 / (look.fogDistance - kFogStart);
}

void FrameUniforms::takeClimate(const Climate& climate) {
  const Vec3 haze = Light{climate.haze}.linear();
  zenith *= Light{climate.zenith}.linear();
  horizon *= haze;
  cloudLight *= haze;
  cloudShade *= haze;
  sunlight *= Light{climate.sunlight}.linear();
  fogDensity *= climate.fog;
  cloudCover *= climate.clouds;
}

void FrameUniforms::takeWind(const Scene& scene) {
  windFlutter = kCalmFlutter;
  const WindZone* zone = WindZone::oneIn(scene);
  if (!zone) return;
  const float strength = std::clamp(zone->strength, 0.f, kStrongestWind);
  wind = Vec4(horizontal(zone->object().forward()) * strength, clamp01(zone->pulseMagnitude));
  // Only the fraction of the gust cycle is kept: 10.3 seconds at 0.5 gusts a second is 5.15
  // cycles, so 0.15.
  windPhase = std::fmod(now() * std::clamp(zone->pulseFrequency, 0.f, kFastestGusts), 1.f);
  windFlutter += 0.1f * strength + 0.25f * std::clamp(zone->turbulence, 0.f, kStrongestWind);
}

void FrameUniforms::takeLamps(const Scene& scene, const View& view) {
  // Judged by green alone, with the sun weighted by its height. Without a SunLight or Weather,
  // daySky comes to about 1.69 and duskSky to about 0.94, which counts as dark.
  const bool dark = skyLight.g + sunlight.g * toSun.y < kDarkBelow;
  std::vector<const PointLight*> lamps;
  for (const PointLight* lamp : PointLight::shownIn(scene)) {
    const bool shines = lamp->range > 0 && lamp->presentLight() != Vec3(0) && (dark || !lamp->onlyAfterDark);
    if (shines && view.frustum.touches({lamp->position(), lamp->range})) lamps.push_back(lamp);
  }
  // Distance counts in ranges: a lamp 30 metres away that reaches 30 goes before one 20 metres
  // away that reaches 10. The filter above has already ruled out a range of 0.
  std::ranges::sort(lamps, {}, [&](const PointLight* lamp) { return distance(lamp->position(), eye) / lamp->range; });
  lampCount = std::min(static_cast<int>(lamps.size()), kMostLamps);
  for (int i = 0; i < lampCount; ++i) {
    lampPlaces[i] = {lamps[i]->object().drawPose().position - eye, 1 / (lamps[i]->range * lamps[i]->range)};
    lampLights[i] = {lamps[i]->presentLight(), 0};
  }
}

void FrameUniforms::setShadow(const ShadowView& shadow, int mapSize) {
  // Halves and shifts clip coordinates, so that -1..1 becomes 0..1.
  toShadowMap = Pose{Vec3(0.5f)}.matrix(Vec3(0.5f)) * shadow.viewProjection;
  shadowOffset = shadow.texelSize * kShadowOffsetTexels;
  shadowTexel = 1.f / mapSize;
}

EffectBatch::Surroundings FrameUniforms::surroundings(const Scene& scene) const {
  // The root undoes the squaring in Light::linear, and the cap keeps bright days from tinting
  // above white.
  const Vec3 daylight = glm::sqrt(glm::min((skyLight + sunlight * 0.45f) / kFullDaylight, 1.f));
  return {{daylight.r, daylight.g, daylight.b}, Vec3(wind) * kDriftSpeed, Terrain::oneIn(scene)};
}

}  // namespace tussle
