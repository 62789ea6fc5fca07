/*
 * Tests weapons that wound by touch. The fixture puts a trigger sphere on the rig's hand, ties the
 * weapon to the holder, and then moves the hand from unit to unit, running the arena at each so
 * that contacts are noticed.
 */
#include "weapons/WeaponTest.h"
#include "weapons/hand/HandWeapons.h"

namespace tussle {
namespace {

class HandWeapons : public WeaponTest {
protected:
  template <class Weapon>
  Weapon& hold() {
    hand.setLayer(Layer::Striker);
    hand.add<SphereCollider>(0.2f).setTrigger(true);
    auto& weapon = hand.add<Weapon>();
    weapon.animalScript = rig.holder.animal;
    weapon.rigBody = rig.holder.rightArm;
    weapon.hitDamage = 10;
    return weapon;
  }

  /// Takes 0.1 s.
  void touch(const IAnimal& unit) {
    hand.setPosition(unit.getHeightReferencePos());
    arena.run(0.1f);
  }

  lab::GunRig rig{arena};
  Object& hand = *rig.hand;
  IAnimal& ally = target({2, 0, 2}, 1);
  IAnimal& first = target({0, 0, 2});
  IAnimal& second = target({-2, 0, 2});
};

TEST_F(HandWeapons, ABladeCutsOneEnemyInItsPauseAndNoneOnceItsHolderIsDead) {
  hand.add<SwordOnHandTriggerDetector>().swordOnHand = hold<SwordOnHand>();
  // The ally's touch doesn't use up the cut: the first enemy still takes it, and the second is
  // touched within the pause.
  for (const IAnimal* unit : {&ally, &first, &second}) touch(*unit);
  EXPECT_EQ(damageTo(ally) + damageTo(second), 0);
  EXPECT_EQ(damageTo(first), 10);

  rig.holder.animal->kill();
  arena.run(1);
  touch(first);
  EXPECT_EQ(damageTo(first), 10);
}

TEST_F(HandWeapons, AKickOnAFriendDoesNoHarmButIsSpent) {
  hold<KickSoundAndInflicter>();
  touch(ally);
  touch(first);
  // The kick spent on the ally leaves the first enemy unhurt 0.1 s later; this wait lets it
  // recover for the second.
  arena.run(0.2f);
  touch(second);
  EXPECT_EQ(damageTo(ally) + damageTo(first), 0);
  EXPECT_EQ(damageTo(second), 10);
}

}  // namespace
}  // namespace tussle
