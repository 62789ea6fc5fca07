#include "units/humans/SuicideSueExplosionPack.h"

#include <algorithm>

#include "shell/Util.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/effects/Blood.h"
#include "units/framework/holds/ClawHook.h"
#include "weapons/explosives/MineExplosion.h"

namespace tussle {
namespace {

constexpr float kFuse = 3;
constexpr float kFirstBlink = 0.3f;
constexpr float kBlinkQuickens = 0.025f;
constexpr float kQuickestBlink = 0.05f;
constexpr float kBeepVolume = 0.4f;
constexpr float kBlastAfter = 0.05f;
constexpr float kRemovedAfter = 14;

}  // namespace

void SuicideSueExplosionPack::arm() {
  if (armed_) return;
  armed_ = true;
  if (bomber && explosion) explosion->owner = *bomber;  // her team in this battle, which she had not when built
  dark_ = true;
  interval_ = kFirstBlink;
  timeToExplosion_.start(kFuse);
  nextTimeToSwitch_.start(interval_);
}

void SuicideSueExplosionPack::update() {
  if (!armed_ || done_) return;
  if (nextTimeToSwitch_.isOver()) blink();
  if (timeToExplosion_.isOver()) goOff();
}

/// Ever faster; every other blink lights the lamp and beeps.
void SuicideSueExplosionPack::blink() {
  interval_ = std::max(kQuickestBlink, interval_ - kBlinkQuickens);
  nextTimeToSwitch_.start(interval_);
  dark_ = !dark_;
  if (packLight) packLight->setActive(!dark_);
  if (!dark_) Util::playOneOf(beep, position(), kBeepVolume, 1);
}

void SuicideSueExplosionPack::goOff() {
  done_ = true;
  object().setParent(suicideSue.get());
  if (bomber && bomber->isAlive()) bomber->kill();
  after(seconds(kBlastAfter), [this] { blast(); });
  after(seconds(kRemovedAfter), [this] { destroy(object()); });
}

/// Her hooks let go before her body goes, so that nothing is left holding what they held.
void SuicideSueExplosionPack::blast() {
  for (const Ref<ClawHook>& hook : {hook1, hook2}) {
    if (hook) hook->stopPiercing();
  }
  if (suicideSue) {
    for (Object* part : suicideSue->children()) {
      if (part != &object()) part->setActive(false);
    }
  }
  if (explosion) explosion->setOff();
  burstBlood(BloodType::RED_BLOOD, position(), suicideSue ? *suicideSue : object());
}

}  // namespace tussle
