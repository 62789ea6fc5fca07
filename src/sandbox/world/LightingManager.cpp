#include "sandbox/world/LightingManager.h"

#include "engine/render/Lighting.h"
#include "sandbox/SandboxMainScript.h"

namespace tussle {
namespace {

struct Sun {
  Light light;
  Vec3 eulerAngles;
};

constexpr Sun kDaySun{{Color::hex(0xffeed2), 1.75f}, {48, 130, 0}};
constexpr Sun kDuskSun{{Color::hex(0xffb070), 1.6f}, {14, 160, 0}};

}  // namespace

void LightingManager::awake() {
  sky_ = object().add<Sky>();
  sun_ = object().add<SunLight>(kDaySun.light);
}

void LightingManager::set(int index) {
  if (index < kDay || index > kNight) return;
  const Sun& sun = index == kDay ? kDaySun : kDuskSun;
  sky_->look = index == kDay ? daySky() : index == kDusk ? duskSky() : nightSky();
  sun_->light = sun.light;
  sun_->setEnabled(index != kNight);
  object().setEulerAngles(sun.eulerAngles);
  mainScript->setLighting(index);
}

}  // namespace tussle
