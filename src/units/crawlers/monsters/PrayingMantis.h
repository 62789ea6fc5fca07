#pragma once

#include "content/sounds/Sounds.h"
#include "units/framework/families/GenericAnimal.h"

namespace tussle {

class ClawHook;

/// Strikes down with both forelegs. What their hooks catch is flung into the air if it is small, crushed if it is of
/// middle size, and otherwise only torn.
class PrayingMantis final : public GenericAnimal {
public:
  enum class Fight { Enter = 1, Approach, Engage, Strike, Crush, Throw };

  PrayingMantis();
  void link(Rig& rig) override;

private:
  struct Foreleg {
    /// Its second and third segment.
    Ref<RigidBody> middle;
    Ref<RigidBody> outer;
    /// A strike is aimed from here.
    Ref<Object> pullRef;
    /// Where it is pulled down, and where up.
    Ref<Object> pullPos1;
    Ref<Object> pullPos2;
  };

  void processFightState() override;

  void engage();
  void strike();
  void crush();
  void crunchVictim();
  void throwInTheAir();
  void handleCatch();

  /// Plays the clip with stiff forelegs and answers true in a move's first step; afterwards it counts the time.
  bool beginMove(std::string_view clip, float crossPhade);
  void releaseAll(float damage);
  void release(ClawHook& hook, float damage);
  void playAttackSound();

  std::array<Foreleg, 2> forelegs_;
  std::array<Ref<ClawHook>, 4> piercers_;
  Sound crushSound = sound("crunch");
  Sound attackSounds = sound("mantis_attack");
  Cooldown nextAttack_;
  Cooldown nextSound_;
};

}  // namespace tussle
