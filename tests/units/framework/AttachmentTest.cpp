/*
 * Attaches parts to puppets through their rigid body control and checks the records it keeps of
 * them. A part registers its own body there, which gives that body an index further parts can name
 * as their parent. Records hold such indices, so replaying them in order rebuilds the same
 * arrangement on another unit. The last test follows one part from before the battle to its unit's
 * death.
 */
#include "Puppet.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/weapons/IAttachedWeapon.h"
#include "units/framework/weapons/IWeapon.h"

namespace tussle {
namespace {

constexpr int kLimb = 4000;

/// A part that brings a body of its own.
class Limb final : public IAttachedWeapon {
public:
  Ref<RigidBody> body;
  int steps = 0;

  // Needs the body that buildLimb assigns after adding the component, so it must run later than
  // the builder. Without this registration no other part could name the limb as its parent.
  void earlyInit() override { animalScript->rigidBodyControlScript->addRigidBody(*body); }

private:
  void process() override { ++steps; }
};

void buildLimb(Object& root) {
  // The sideways offset makes the bone's position depend on how the part is turned, so comparing
  // positions also checks the rotation.
  RigidBody& body = root.addChild("Bone", {kRight}).add<RigidBody>();
  body.setKinematic(true);
  root.add<Limb>().body = body;
}

class Attachment : public PuppetStage {
protected:
  // The second entry has an index but no builder: it is known, yet cannot be attached as a part.
  Attachment() : PuppetStage({{.index = kLimb, .name = "limb", .price = 8, .build = buildLimb}, {.index = 1}}) {}

  static Limb& limb(IAttachedWeapon* part) { return dynamic_cast<Limb&>(*part); }
};

TEST_F(Attachment, SavedRecordsBringEveryPartBackToItsBody) {
  const Ref<Puppet> original = place({3, 0, 0});
  IAnimalRigidBodyControl& control = *original->rigidBodyControlScript;
  Limb& arm = limb(control.attachWeapon(kLimb, 2, 1, {3, 2, 0}, fromYaw(90), *original->body));
  Limb& hand = limb(control.attachWeapon(kLimb, 0.5f, 3, {3, 2, -4}, fromYaw(30), *arm.body));
  // The puppet's own body is 1 and the arm's, registered next, is 2.
  EXPECT_EQ(control.getAttachedWeapons().back().info.parentRigidBodyIndex, 2);
  EXPECT_EQ(hand.getPrice(), 8);

  const Ref<Puppet> copy = place({13, 0, 0});
  IAttachedWeapon* last = nullptr;
  // The order matters: the hand's parent index 2 exists on the copy only once the arm has been
  // attached. The last part returned is therefore the hand.
  for (const auto& saved : control.getAttachedWeapons()) last = copy->rigidBodyControlScript->attachWeapon(saved.info);
  // The units stand at 3 and 13, so matching parts lie 10 apart.
  EXPECT_TRUE(isNear(limb(last).body->position(), hand.body->position() + Vec3(10, 0, 0)));
  EXPECT_EQ(last->damageMultiplier, 3);
}

TEST_F(Attachment, ARecordThatNamesNoBodyOrNoPartIsLeftOff) {
  CapturedLog log;
  IAnimalRigidBodyControl& control = *place({})->rigidBodyControlScript;
  // In turn: a body index the bare puppet does not have, a part index that is not in the
  // catalogue, and an entry without a builder. Each is refused with a null result and no logged
  // fault.
  for (const auto& [part, body] : {std::pair{kLimb, 2}, {4999, 1}, {1, 1}}) {
    EXPECT_EQ(control.attachWeapon({.weaponPrefabIndex = part, .parentRigidBodyIndex = body}), nullptr);
  }
  EXPECT_TRUE(control.getAttachedWeapons().empty());
  EXPECT_TRUE(log.faults.empty());
}

TEST_F(Attachment, APartWorksFromTheBattlesStartAndDropsAtDeath) {
  const Ref<Puppet> unit = place({});
  const Ref<Limb> part =
      limb(unit->rigidBodyControlScript->attachWeapon({.weaponPrefabIndex = kLimb, .parentRigidBodyIndex = 1}));
  // Held apart from the part, because at death the Limb component goes while its object stays in
  // the scene as a MiscWeapon and falls to the ground.
  const Ref<Object> piece = part->object();
  scene.runFor(0.2f);
  EXPECT_EQ(part->steps, 0);
  unit->turnOnAI();
  scene.runFor(0.2f);
  EXPECT_GT(part->steps, 0);

  unit->kill();
  scene.runFor(2);
  EXPECT_FALSE(part);
  EXPECT_TRUE(piece->find<MiscWeapon>());
  EXPECT_NEAR(piece->position().y, 0, 0.1f);
}

}  // namespace
}  // namespace tussle
