#pragma once

#include "engine/core/Color.h"
#include "engine/render/Visual.h"

namespace tussle {

/// A colour that may be brighter than white.
struct Light {
  Color color;
  float intensity = 1;

  /// Linear, as the shaders add it up.
  Vec3 linear() const { return Vec3(color.r * color.r, color.g * color.g, color.b * color.b) * intensity; }
};

/// The sun: it shines along its object's z and casts the scene's shadows.
class SunLight final : public Visual<SunLight> {
public:
  explicit SunLight(const Light& sunlight) : light(sunlight) {}

  Light light;
};

/// A lamp or a flash, without shadows. The eight that matter most to the picture are drawn.
class PointLight final : public Visual<PointLight> {
public:
  PointLight(const Light& lamplight, float reach) : light(lamplight), range(reach) {}

  Light light;
  /// In metres, whatever the object's scale.
  float range;
  /// When positive, the light dies away over this many seconds from each time that it is switched on.
  float fadeTime = 0;
  /// Left out in full daylight, where it would cost much and show little.
  bool onlyAfterDark = false;

  Vec3 presentLight() const;

private:
  void onEnable() override;

  float litAt_ = 0;
};

struct SkyLook {
  Light zenith;
  /// Also the colour of the fog.
  Light horizon;
  /// What lights a surface that faces up, and one that faces down, in the shade.
  Light skyLight;
  Light groundLight;
  Light cloudLight;
  Light cloudShade;
  /// 0 is a clear sky and 1 an overcast one.
  float cloudCover = 0.45f;
  /// The fog hides half of what is this many metres away.
  float fogDistance = 760;
  float stars = 0;
  /// What shines, and from where, while the scene has no `SunLight`: at night, the moon.
  Light ownLight;
  Vec3 toOwnLight = kUp;
};

SkyLook daySky();
SkyLook duskSky();
SkyLook nightSky();

/// The backdrop, the fog and the light of the shade. A scene without one has `daySky`.
class Sky final : public Visual<Sky> {
public:
  explicit Sky(const SkyLook& skyLook = daySky()) : look(skyLook) {}

  SkyLook look;
};

/// What a place does to the sky of any time of day. The colours multiply, and white changes nothing.
struct Climate {
  Color zenith;
  Color haze;
  Color sunlight;
  /// Multiply the fog's density and the cloud cover.
  float fog = 1;
  float clouds = 1;
};

class Weather final : public Visual<Weather> {
public:
  explicit Weather(const Climate& localClimate) : climate(localClimate) {}

  Climate climate;
};

/// Blows along its object's z: plants sway and smoke drifts. It pushes no body.
class WindZone final : public Visual<WindZone> {
public:
  /// 1 is a stiff breeze.
  float strength = 1;
  /// How much leaves flutter.
  float turbulence = 0;
  /// How much gusts add and take away, and how many pass in a second.
  float pulseMagnitude = 0;
  float pulseFrequency = 0;
};

}  // namespace tussle
