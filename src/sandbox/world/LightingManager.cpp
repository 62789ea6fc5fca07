/*
 * Sets the sky's look and the sun's light and direction for day, dusk or night, switches the sun
 * off at night, and stores the choice with the main script.
 */
#include "sandbox/world/LightingManager.h"

#include "engine/render/Lighting.h"
#include "sandbox/SandboxMainScript.h"

namespace tussle {

void LightingManager::awake() {
  sky_ = object().add<Sky>();
  sun_ = object().add<SunLight>(daySky().ownLight);
}

void LightingManager::set(int index) {
  if (index < kDay || index > kNight) return;
  sky_->look = index == kDay ? daySky() : index == kDusk ? duskSky() : nightSky();
  sun_->light = sky_->look.ownLight;
  sun_->setEnabled(index != kNight);
  // The look's vector points towards the light, so its negative is the way the light shines.
  object().setRotation(lookRotation(-sky_->look.toOwnLight));
  mainScript->setLighting(index);
}

}  // namespace tussle
