#pragma once

#include "content/sounds/Sounds.h"
#include "engine/scene/Component.h"
#include "units/framework/core/Timing.h"

namespace tussle {

class ClawHook;
class IAnimal;
class MineExplosion;

/// The bomb on a bomber's chest. Once armed its lamp blinks ever faster with a beep for 3 s; then the bomber dies,
/// lets go of what she holds, vanishes and goes off.
class SuicideSueExplosionPack final : public Component {
public:
  Sound beep = sound("bomb_beep");
  /// Lit while the lamp is on.
  Ref<Object> packLight;
  /// The root of her tree, under which the pack outlives her body.
  Ref<Object> suicideSue;
  Ref<IAnimal> bomber;
  Ref<ClawHook> hook1;
  Ref<ClawHook> hook2;
  Ref<MineExplosion> explosion;

  /// Starts the fuse; once only.
  void arm();
  bool isArmed() const { return armed_; }

private:
  void update() override;
  void blink();
  void goOff();
  void blast();

  float interval_ = 0;
  Cooldown nextTimeToSwitch_;
  Cooldown timeToExplosion_;
  bool armed_ = false;
  bool dark_ = true;
  bool done_ = false;
};

}  // namespace tussle
