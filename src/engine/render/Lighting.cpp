/*
 * Supplies the fading light of lamps and three ready-made skies, whose colours are squared and
 * scaled only when Light::linear is called.
 */
#include "engine/render/Lighting.h"

namespace tussle {

void PointLight::onEnable() {
  Visual::onEnable();
  // Each enabling restarts the fade that presentLight measures from here.
  litAt_ = now();
}

Vec3 PointLight::presentLight() const {
  // With a fadeTime of 2, half a second leaves 0.75 of the light. Once it reaches 0, takeLamps
  // passes the lamp over.
  return light.linear() * (fadeTime > 0 ? 1 - clamp01((now() - litAt_) / fadeTime) : 1);
}

// Cloud cover, fog distance and stars are not named here and keep the defaults of SkyLook.
// Designated initializers must follow the order in which the fields are declared.
SkyLook daySky() {
  return {.zenith = {Color::hex(0x428cff), 1.05f},
          .horizon = {Color::hex(0xc2deff), 1.3f},
          .skyLight = {Color::hex(0xc4d8ff), 0.8f},
          .groundLight = {Color::hex(0xffedc7), 0.36f},
          .cloudLight = {Color::hex(0xfffcf5), 3.2f},
          .cloudShade = {Color::hex(0xd5e2ff), 1.6f},
          .ownLight = {Color::hex(0xffeed2), 1.75f},
          .toOwnLight = normalized(Vec3(-0.45f, 0.72f, 0.5f))};
}

SkyLook duskSky() {
  return {.zenith = {Color::hex(0x5c7cf0), 0.55f},
          .horizon = {Color::hex(0xffac80), 1.5f},
          .skyLight = {Color::hex(0xc4c0ff), 0.72f},
          .groundLight = {Color::hex(0xffc4a8), 0.32f},
          .cloudLight = {Color::hex(0xffa878), 2.2f},
          .cloudShade = {Color::hex(0xf0a0b8), 0.9f},
          .fogDistance = 950,
          .ownLight = {Color::hex(0xffc488), 2.5f},
          .toOwnLight = normalized(Vec3(-0.36f, 0.36f, -0.86f))};
}

SkyLook nightSky() {
  return {.zenith = {Color::hex(0x5068ff), 0.05f},
          .horizon = {Color::hex(0x78a0ff), 0.17f},
          .skyLight = {Color::hex(0x88a4ff), 0.4f},
          .groundLight = {Color::hex(0x98a8ff), 0.11f},
          .cloudLight = {Color::hex(0xa8bcff), 0.2f},
          .cloudShade = {Color::hex(0x8098ff), 0.09f},
          .cloudCover = 0.3f,
          .fogDistance = 520,
          .stars = 1,
          .ownLight = {Color::hex(0xaec6ff), 0.68f},
          .toOwnLight = normalized(Vec3(-0.5f, 0.62f, -0.6f))};
}

}  // namespace tussle
