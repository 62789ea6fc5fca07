#pragma once

#include <string_view>

#include "units/humans/Marksman.h"
#include "weapons/hand/Bow.h"

namespace tussle {

/// A marksman who draws a bow of some kind and looses it at the enemy. Each type is its marksman's rows and a row of
/// `Bowman::Weapon`.
class Bowman : public Marksman {
public:
  /// The bow as the creature carries it: its kind, the object it is and the body it falls as once dropped, and the
  /// kilograms it weighs then.
  struct Weapon {
    const Bow::Kind* kind = nullptr;
    std::string_view object;
    std::string_view looseBody;
    float mass = 0;
  };

  void link(Rig& rig) override;
  void applyDamageMultiplier(float multiplier) override;

protected:
  /// All must outlive it.
  Bowman(const UnitTraits& traits, const Range& range, const Poses& poses, const Weapon& weapon)
      : Marksman(traits, range, poses), weapon_(weapon) {}

private:
  void fire(Object& target) override;
  void cancelShot() override;

  const Weapon& weapon_;
  Ref<Bow> bow_;
};

}  // namespace tussle
