/*
 * Mounts weapons and other parts on animals and boxes and checks them in the editor state, in
 * battle and after their host's death. The first tests follow the records and body numbers by
 * which parts are saved, and the masses and inertias lent between a host's body and the part it
 * carries so that joints stay shut. Later ones activate single kinds of part, such as ballistas,
 * harpoons, jets and beams, and check their range, pace, speed and sound. Loops over several parts
 * mostly destroy the host and run one step, so that the next round finds its place empty.
 */
#include "app/TemplateTable.h"
#include "content/models/Models.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "shell/audio/Faders.h"
#include "units/framework/body/BodyTuning.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/holds/Grip.h"
#include "units/framework/weapons/IWeapon.h"
#include "weapons/WeaponTest.h"
#include "weapons/common/Breath.h"
#include "weapons/mounted/FillerWeapon.h"
#include "weapons/mounted/Harpoon.h"
#include "weapons/mounted/JetEngine.h"

namespace tussle {
namespace {

using lab::mount;
using MountedParts = WeaponTest;

/// The widest that any of the unit's joints opens over the first seconds of a battle.
float widestGapOver(lab::Arena& arena, const IAnimal& unit, float seconds) {
  float widest = 0;
  // Advances one step at a time, because a joint may open and close again between two widely
  // spaced looks. The joints are searched afresh each time, since parts and their joints can
  // disappear during a battle.
  for (float time = 0; time < seconds; time += lab::kStep) {
    arena.run(lab::kStep);
    for (const Joint* joint : unit.object().findAllInChildren<Joint>()) widest = std::max(widest, joint->gap());
  }
  return widest;
}

// Copies the records out, so they can be compared or attached to another host after this one's
// attachments have changed.
std::vector<AttachedWeaponInfo> recordsOf(const IAnimal& unit) {
  std::vector<AttachedWeaponInfo> records;
  for (const auto& attachment : unit.rigidBodyControlScript->getAttachedWeapons()) records.push_back(attachment.info);
  return records;
}

TEST_F(MountedParts, ADeletedPartsFillerKeepsLaterPartsOnTheirBodies) {
  IAnimal& host = arena.place(kTRex, {});
  IAttachedWeapon& first = mount(host, kBallista, kUp, "head");
  IAttachedWeapon& gun = mount(host, kMachineGun, kRight);
  mount(host, kBallista);
  // The spike sits on the bow of the second ballista, not on the host. Its record therefore refers
  // to a body of another part, and that reference is what the deletions below could upset.
  ASSERT_EQ(mount(host, kSpike).parentRigidBody->object().name, "bow");
  destroy(first.object());
  destroy(gun.object());
  arena.run(lab::kStep);

  // Four parts were mounted and two deleted, yet three records remain: a filler, the second
  // ballista and the spike. The filler takes up the body numbers that the deleted parts held.
  const auto saved = recordsOf(host);
  ASSERT_EQ(saved.size(), 3);
  EXPECT_EQ(saved[0], (AttachedWeaponInfo{4193, 1, 1, {}, quatXyzw(0, 0, 0, 0), 1}));

  IAnimal& restored = arena.place(kTRex, {20, 0, 0});
  std::vector<IAttachedWeapon*> parts;
  // Records are attached in their saved order, because a later one may name a body that an earlier
  // one brings. Without the filler the spike's number would point to another body than the bow.
  for (const auto& record : saved) parts.push_back(restored.rigidBodyControlScript->attachWeapon(record));
  ASSERT_TRUE(parts[2]);
  EXPECT_TRUE(parts[2]->object().isUnder(parts[1]->object()));
  EXPECT_EQ(recordsOf(restored), saved);
}

TEST_F(MountedParts, EvenOutTheirMassWithTheBodyThatCarriesThemUntilTheyGo) {
  constexpr int kPteranodon = 81;
  constexpr int kSpikedTail = 4253;
  IAnimal& host = arena.place(kPteranodon, {});
  RigidBody& wingTip = *host.object().findDescendant("leftArm3")->find<RigidBody>();
  // Taken before the part is mounted, as the value that must come back at the end.
  const float ownMass = wingTip.mass();
  IAttachedWeapon& tail = mount(host, kSpikedTail, kUp, "leftArm3");
  const RigidBody& tailRoot = *tail.object().findDescendant("tail1")->find<RigidBody>();
  arena.run(lab::kStep);
  // The carrying body is raised to at least half the mass of the part's root, which keeps the
  // ratio across the joint at two to one or less.
  EXPECT_GE(wingTip.mass(), tailRoot.mass() / 2);
  EXPECT_GT(wingTip.mass(), ownMass * 10) << "the tail is far heavier than the wing";
  destroy(tail.object());
  arena.run(lab::kStep);
  // Exact equality asks for the original mass itself, with no rounding left over from the loan.
  EXPECT_EQ(wingTip.mass(), ownMass);
}

TEST_F(MountedParts, WingsLendTheLimbThatCarriesThemHalfOfWhatTheirBaseWeighsAtTheirSize) {
  constexpr int kCryolophosaurus = 7;
  constexpr int kWings = 4295;
  IAnimal& host = arena.place(kCryolophosaurus, {});
  RigidBody& forearm = *host.object().findDescendant("lowerArmL")->find<RigidBody>();
  IAttachedWeapon& wings = mount(host, kWings, kUp, "lowerArmL", 2);
  const RigidBody& base = *wings.object().findDescendant("wingBase")->find<RigidBody>();
  arena.run(lab::kStep);
  // The base has borrowed nothing from the light forearm, so mass() is its own weight at double
  // size, and half of that is what the forearm must have.
  EXPECT_FLOAT_EQ(RigidBodyBittenScript::ownMassOf(base), base.mass());
  EXPECT_FLOAT_EQ(forearm.mass(), base.mass() / 2);

  arena.placeDummy({0, 0, 30});
  arena.startBattle();
  float widest = 0;
  for (float time = 0; time < 8; time += lab::kStep) {
    arena.run(lab::kStep);
    // Only the forearm's own joint is watched here, the one that ties the raised mass to the rest
    // of the arm.
    widest = std::max(widest, forearm.object().get<Joint>().gap());
  }
  EXPECT_LT(widest, 0.1f) << "the forearm carries wings three hundred times its weight";
}

TEST_F(MountedParts, TheLightLinksThatCarryAHeavyPartAreSteadiedWhileItFights) {
  constexpr int kSpearHand = 4084;
  // A spear arm of twice its size lends the wyvern's jaw 16 kg, which hangs from a 2.75 kg head at the end of a neck
  // of 2 kg links; the arm beyond weighs 88 kg more.
  IAnimal& wyvern = arena.place(kWyvern, {});
  mount(wyvern, kSpearHand, kUp, "jaw", 2);
  arena.placeDummy({0, 0, 12});
  arena.startBattle();
  // All joints count, those of the neck, the jaw and the spear arm, on each step of the 20 s.
  EXPECT_LT(widestGapOver(arena, wyvern, 20), 0.1f) << "the neck is torn open";
}

TEST_F(MountedParts, ABodyThatCarriesArmsFarFromItselfKeepsTheirJointsShut) {
  constexpr int kTiger = 4;
  constexpr int kSwordArm = 4064;
  constexpr int kSpearArm = 4079;
  constexpr int kBackFootR = 10;
  // Where a buckler on the tiger's 0.8 kg back foot held them out, before it was deleted: 0.6 and 1.3 m from the foot.
  IAnimal& tiger = arena.place(kTiger, {});
  IAnimalRigidBodyControl& registry = *tiger.rigidBodyControlScript;
  // Attached through records, not with mount, to reproduce exact offsets and turns. The last field
  // is the number of the body that carries the part, here the back foot.
  registry.attachWeapon({kSwordArm, 1, 1, {-0.61f, 0.12f, 0.1f}, quatXyzw(-0.63f, 0.3f, -0.29f, 0.65f), kBackFootR});
  registry.attachWeapon({kSpearArm, 1.46f, 1, {0.2f, 0.82f, 0.69f}, quatXyzw(0.25f, -0.89f, 0.1f, 0.38f), kBackFootR});
  arena.placeDummy({0, 0, 8});
  arena.startBattle();
  EXPECT_LT(widestGapOver(arena, tiger, 20), 0.1f) << "the foot swings about the arms' shoulders";
}

TEST_F(MountedParts, AHostTurnsAsItselfAgainOnceTheFarPartItCarriedIsGone) {
  constexpr int kTiger = 4;
  constexpr int kLimpTentacle = 4004;
  constexpr int kSpearArm = 4079;
  constexpr int kBackFootR = 10;
  // Deleted in the editor, or dropped at the host's death; a part that stays on its corpse goes limp and keeps it.
  for (const int index : {kSpearArm, kLimpTentacle}) {
    SCOPED_TRACE(index);
    IAnimal& tiger = arena.place(kTiger, {});
    const RigidBody& foot = *tiger.object().findDescendant("backFootR")->find<RigidBody>();
    arena.run(lab::kStep);
    // Read after one step but before the part is attached, so it is the foot's inertia without any
    // load.
    const float ownInertia = foot.inertia();
    IAttachedWeapon& part = *tiger.rigidBodyControlScript->attachWeapon(
        {index, 1.46f, 1, {0.2f, 0.82f, 0.69f}, quatXyzw(0.25f, -0.89f, 0.1f, 0.38f), kBackFootR});
    arena.startBattle();
    arena.run(lab::kStep);
    ASSERT_GT(foot.inertia(), ownInertia * 10) << "steadied about the part's joint 1.3 m away";
    // The two parts leave in different ways. Deactivation with true makes the limp tentacle drop
    // off, while a spear arm would stay on the corpse, so it has to be destroyed.
    if (index == kLimpTentacle) {
      tiger.rigidBodyControlScript->deactivateAttachedWeapons(true);
    } else {
      destroy(part.object());
    }
    // The foot gives back its borrowed inertia on the step after the part has gone, not at the
    // moment of the call.
    arena.run(lab::kStep);
    EXPECT_FLOAT_EQ(foot.inertia(), ownInertia);
    destroy(tiger.object());
    arena.run(lab::kStep);
  }
}

TEST_F(MountedParts, ALimpPartStaysEvenedOutWithTheCorpseThatKeepsIt) {
  constexpr int kBulldogAnt = 45;
  constexpr int kBruteTorso = 4238;
  IAnimal& host = arena.place(kBulldogAnt, {});
  RigidBody& leg = *host.object().findDescendant("legL3")->find<RigidBody>();
  IAttachedWeapon& torso = mount(host, kBruteTorso, kUp, "legL3");
  const Ref<RigidBody> chest = torso.object().findDescendant("torso")->find<RigidBody>();
  arena.startBattle();
  host.kill();
  arena.run(2);  // The corpse takes its own masses a second after death.
  ASSERT_TRUE(chest);
  // The comparison uses ownMassOf, because mass() already contains what a body has been lent. It
  // is made both ways: the leg must hold at least half the chest's own mass, and the chest half
  // the leg's.
  EXPECT_GE(leg.mass(), RigidBodyBittenScript::ownMassOf(*chest) / 2);
  EXPECT_GE(chest->mass(), RigidBodyBittenScript::ownMassOf(leg) / 2);
}

TEST_F(MountedParts, ABittenFistSteadiesTheLightLinksOfItsArm) {
  constexpr int kPuncher = 4036;
  IAttachedWeapon& arm = mount(arena.place(kBox, {}), kPuncher);
  RigidBody& fist = *arm.object().findDescendant("wrist")->find<RigidBody>();
  const RigidBody& forearm = *arm.object().findDescendant("elbow")->find<RigidBody>();
  const float ownMass = forearm.mass();
  // Mass added to the fist must reach the forearm at once, with no step of the arena in between,
  // and taking the same amount off again must restore the forearm exactly.
  RigidBodyBittenScript::of(fist).addMass(56);
  EXPECT_FLOAT_EQ(forearm.mass(), 56) << "a 3 kg forearm under a 56 kg fist tears open";
  RigidBodyBittenScript::of(fist).removeMass(56);
  EXPECT_FLOAT_EQ(forearm.mass(), ownMass);
}

TEST_F(MountedParts, ArmsHeldFarOutFromALightGloveKeepTheirShouldersShutBeforeTheBattle) {
  constexpr int kStaticBox = 112;
  constexpr int kBoxingGlove = 4192;
  constexpr int kSwordArm = 4064;
  constexpr int kLongSwordArm = 4068;
  constexpr int kGlove = 3;
  // Where a scythe on the glove held them out when they were placed: two sword arms 2.5 and 2.1 m from the 2.5 kg
  // glove, the heavier 37 kg at its size. In the editor, before any battle, each shoulder's pull turned the glove
  // away from the other's.
  IAnimal& box = arena.place(kStaticBox, {}, 0, {.scale = 0.5f});
  IAnimalRigidBodyControl& registry = *box.rigidBodyControlScript;
  // The glove has to come first: it hangs on the box's body 1 and brings body 3, which both arms
  // then name as their carrier.
  registry.attachWeapon({kBoxingGlove, 1, 1, {-0.3f, 0.75f, 0.13f}, quatXyzw(0, 0.81f, 0, 0.59f), 1});
  registry.attachWeapon({kSwordArm, 0.79f, 1, {0.12f, 2.28f, 0.34f}, quatXyzw(0, -0.93f, 0.01f, 0.37f), kGlove});
  registry.attachWeapon(
      {kLongSwordArm, 1.5f, 1, {-0.26f, 1.71f, -1.09f}, quatXyzw(-0.7f, -0.65f, 0.15f, 0.25f), kGlove});
  float widest = 0;
  for (float time = 0; time < 3; time += lab::kStep) {
    arena.run(lab::kStep);
    for (const Joint* joint : box.object().findAllInChildren<Joint>()) {
      // Only the shoulders are measured, the joints by which the two arms hang on the glove.
      if (joint->object().name == "shoulder") widest = std::max(widest, joint->gap());
    }
  }
  EXPECT_LT(widest, 0.06f) << "the glove turns about the shoulders like a body of a few grams";
}

TEST_F(MountedParts, EachFillerTakesItsCountOfNumbers) {
  IAnimalRigidBodyControl& registry = *arena.place(kLegionnaire, {}).rigidBodyControlScript;
  for (int bodies = 1; bodies <= FillerWeapon::kMostBodies; ++bodies) {
    // The host keeps its earlier fillers, so the count is read anew before each one. A filler that
    // registered too few or too many bodies would shift the numbers by which later records find
    // their carriers.
    const int before = registry.rigidBodies.count();
    registry.attachWeapon(fillerRecord(bodies));
    EXPECT_EQ(registry.rigidBodies.count() - before, bodies);
  }
}

TEST_F(MountedParts, TheyDropOffOnlyWhenTheMapSaysSoAndLieStillThere) {
  for (const int index : {kMachineGun, kBallista}) {
    for (const bool detach : {false, true}) {
      IAnimal& host = arena.place(kTRex, {});
      const Object& part = mount(host, index, kRight).object();
      arena.startBattle();
      host.rigidBodyControlScript->deactivateAttachedWeapons(detach);
      arena.run(3);
      // A part that has dropped off is found under a MiscWeapon, and one that is still mounted is
      // not. Each weapon is tried both ways, so the flag alone must decide.
      EXPECT_EQ(part.findInParents<MiscWeapon>() != nullptr, detach) << index;
      EXPECT_EQ(part.position().y < 1, detach) << index;
      // The lower bound catches a part that has sunk through the ground, which the check for below
      // 1 m would let pass.
      EXPECT_GT(part.position().y, -0.2f) << index;
      if (detach) {
        // With the 3 s before, a dropped part has 8 s to come to rest and fall asleep in the
        // physics.
        arena.run(5);
        EXPECT_TRUE(part.findInParents<RigidBody>()->isSleeping()) << index << " lies still as litter";
      }
      destroy(host.object());
      arena.run(lab::kStep);
    }
  }
}

TEST_F(MountedParts, ABlocksLookStaysWithinTheBoxThatItCollidesWith) {
  constexpr int kFirstBlock = 4332;
  constexpr int kLastBlock = 4338;
  constexpr float kMillimetre = 0.001f;
  for (int index = kFirstBlock; index <= kLastBlock; ++index) {
    const PrefabEntry& entry = *arena.prefabs().getPrefab(index);
    SCOPED_TRACE(entry.name);
    const Ref part = entry.create({});
    const auto boxes = part->findAllInChildren<BoxCollider>();
    // A block may also carry trigger boxes, which stop nothing, so the first box that isn't a
    // trigger is taken as its solid one.
    const auto solid = std::ranges::find_if(boxes, [](const BoxCollider* box) { return !box->isTrigger(); });
    ASSERT_NE(solid, boxes.end());
    // size() is the full extent, so it is halved for the bounds. The extra millimetre allows for
    // rounding in the mesh.
    const Bounds box = Bounds::around((*solid)->center(), (*solid)->size() / 2.f).grown(kMillimetre);
    const Bounds look = modelMesh(entry.model)->bounds;
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(look.min, box.min)) && glm::all(glm::lessThanEqual(look.max, box.max)));
  }
}

TEST_F(MountedParts, ABallistaShootsWithinItsRangeAtItsOwnPace) {
  IAnimal& host = arena.place(kTRex, {});
  IAttachedWeapon& ballista = mount(host, kBallista, kUp, "head");
  ballista.damageMultiplier = 2;
  IAnimal& enemy = target({8, 0, 45});
  ballista.activate();
  // At (8, 45) the enemy is about 45.7 m away, and four seconds there must pass without a hit.
  arena.run(4);
  EXPECT_EQ(damageTo(enemy), 0);
  enemy.object().setPosition({8, 0, 28});
  arena.run(3.6f);
  // At 300 a hit, doubled by the multiplier, exactly one hit may have landed in the 3.6 s; a
  // second would make 1200.
  EXPECT_EQ(damageTo(enemy), 2 * 300);
}

TEST_F(MountedParts, ABallistaOnABoxLeansPastItsHostToASoldierPressedAgainstIt) {
  IAttachedWeapon& ballista = mount(arena.place(kBox, {}), kBallista);
  // His middle lies below the box's top edge as seen from the bow; his head does not.
  const IAnimal& soldier = arena.place(kLegionnaire, {0, 0, 1.4f}, 180, {.team = 2, .healthMultiplier = 1000});
  ballista.activate();
  arena.run(5);
  // The thousandfold health keeps the soldier standing through the hits, so that his damage can
  // still be read after 5 s.
  EXPECT_GT(damageTo(soldier), 0);
}

TEST_F(MountedParts, APushThatStopsAtASpeedThrowsALightBodyNoFaster) {
  // A lightning strike's push on a gram: in one step it would reach some 100 km/s.
  Object& pebble = arena.scene().createObject("Pebble", {{0, 5, 0}});
  auto& body = pebble.add<RigidBody>(0.001f);
  auto& push = pebble.add<TempForceApplier>();
  push.bodyToPush = body;
  push.force = kRight * 5000.f;
  push.maxVelocity = 20;
  push.time = 0.2f;
  // Checked halfway through the push's 0.2 s, while the force is still on: the pebble must already
  // be at the 20 m/s limit and be held there.
  arena.run(0.1f);
  EXPECT_NEAR(body.velocity().x, 20, 0.5f);
}

TEST_F(MountedParts, AHarpoonHaulsItsCatchInAndSurvivesItsRemoval) {
  IAttachedWeapon& harpoon = mount(arena.place(kTRex, {}), kHarpoon, kUp, "head");
  const HarpoonHook& line = *harpoon.object().findInChildren<HarpoonHook>();
  const auto reaches = [&](HarpoonHook::State state) {
    return arena.runUntil([&] { return line.getState() == state; }, 8);
  };
  const Ref prey = arena.place(kLegionnaire, {0, 0, 25}, 0, {.team = 2, .healthMultiplier = 1000});
  harpoon.activate();
  ASSERT_TRUE(reaches(HarpoonHook::State::Hooked));
  // The catch has started some 25 m away, so coming within 4 m in 2 s needs a real haul, not the
  // soldier's own steps.
  EXPECT_TRUE(arena.runUntil([&] { return distance(prey->getHeightReferencePos(), harpoon.position()) < 4; }, 2));

  // The catch vanishes while the hook is still in it. The harpoon must get over that and throw
  // again at the newcomer.
  destroy(prey->object());
  arena.place(kLegionnaire, {0, 0, 20}, 0, {.team = 2});
  arena.run(0.1f);
  EXPECT_TRUE(reaches(HarpoonHook::State::Flying)) << "it has a hook again";
}

TEST_F(MountedParts, AHarpoonHaulsALightCatchInNoFasterThanItsLineAllows) {
  constexpr int kCowardCole = 10;
  constexpr float kFastestHaul = 45;
  // Three times its size, it pulls 27 times as hard: a soldier of 10 kg would gain 80 m/s a step.
  IAttachedWeapon& harpoon = mount(arena.place(kTRex, {}), kHarpoon, kUp, "head", 3);
  const HarpoonHook& line = *harpoon.object().findInChildren<HarpoonHook>();
  const Ref prey = arena.place(kCowardCole, {0, 0, 25}, 0, {.team = 2, .healthMultiplier = 1000});
  const RigidBody& body = *prey->rigidBodyControlScript->object().find<RigidBody>();
  harpoon.activate();
  ASSERT_TRUE(arena.runUntil([&] { return line.isHooked(); }, 8));
  float fastest = 0;
  // The greatest speed is taken over all steps until the hook lets go or 5 s are over, since the
  // peak may last only a moment.
  arena.runUntil(
      [&] {
        fastest = std::max(fastest, length(body.velocity()));
        fprintf(stderr, "body %.1f\n", length(body.velocity()));
        return !line.isHooked();
      },
      5);
  // The two bounds work together: above 22.5 m/s proves that the line hauls at all, and below 54
  // m/s that it stops pulling near its limit of 45.
  EXPECT_GT(fastest, kFastestHaul / 2) << "it is hauled in";
  EXPECT_LT(fastest, kFastestHaul * 1.2f);
}

TEST_F(MountedParts, ALightHostClimbsItsHarpoonsLineNoFasterThanItAllows) {
  constexpr int kCowardCole = 10;
  constexpr float kFastestHaul = 45;
  // Twice its size, the harpoon pulls 12 kN both ways: on the soldier's forearm that carries it as much as on the
  // catch, a heavy beast that hardly moves.
  IAnimal& host =
      arena.place(kCowardCole, {}, 0, {.aiOverride = AnimalPropsOverride::kStayIdle, .healthMultiplier = 1000});
  IAttachedWeapon& harpoon = mount(host, kHarpoon, kUp, "lowerArmL", 2);
  const HarpoonHook& line = *harpoon.object().findInChildren<HarpoonHook>();
  const IAnimal& beast = arena.place(
      kTRex, {0, 0, 20}, 180, {.team = 2, .aiOverride = AnimalPropsOverride::kStayIdle, .healthMultiplier = 1000});
  // Collected after the harpoon is mounted, so its bodies count as part of the climbing load.
  const auto bodies = host.object().findAllInChildren<RigidBody>();
  // Gives the speed of the whole host towards the beast: total momentum over total mass is the
  // velocity of the common centre of mass, and the dot product keeps the share along the line to
  // the beast. A single limb would mislead, as the forearm that carries the harpoon can swing much
  // faster than the rest.
  const auto closing = [&] {
    Vec3 momentum{}, moment{};
    float mass = 0;
    for (const RigidBody* body : bodies) {
      momentum += body->mass() * body->velocity();
      moment += body->mass() * body->worldCenterOfMass();
      mass += body->mass();
    }
    return dot(momentum / mass, normalized(beast.getHeightReferencePos() - moment / mass));
  };
  harpoon.activate();
  ASSERT_TRUE(arena.runUntil([&] { return line.isHooked(); }, 8));
  float fastest = 0;
  arena.runUntil(
      [&] {
        fastest = std::max(fastest, closing());
        return !line.isHooked();
      },
      5);
  EXPECT_GT(fastest, kFastestHaul / 2) << "it climbs the line";
  EXPECT_LT(fastest, kFastestHaul * 1.2f);
}

TEST_F(MountedParts, SpikesHurtAnEnemyThatTouchesThemInBattleOnly) {
  for (const int index : {kSpike, kPiercer}) {
    IAnimal& host = arena.place(kTRex, {}, 0, {.aiOverride = AnimalPropsOverride::kStayIdle});
    IAttachedWeapon& spike = mount(host, index, kRight);
    // The enemy's root is set 1.2 m below a point near the spike's end, so that its body, not its
    // feet, meets the spike.
    IAnimal& enemy = target(spike.object().toWorldPoint(kUp * 0.9f) - kUp * 1.2f);
    EXPECT_EQ(damageTo(enemy), 0) << index;
    // Up to here the host has stood idle; turning on its AI is what brings its parts into battle.
    host.turnOnAI();
    arena.run(2);
    EXPECT_GE(damageTo(enemy), 100) << index;
    destroy(host.object());
    destroy(enemy.object());
    arena.run(lab::kStep);
  }
}

TEST_F(MountedParts, ArmsAndTentaclesStrikeAnEnemyInReachAndStayOnTheCorpseUnlessTheyDropOff) {
  struct Arm {
    int index;
    bool dropsOff;
  };
  // The second field tells whether the part is let go on deactivation with true. Of these eight,
  // 4192 and 4004 drop off, while the others stay on the corpse although the same call is made.
  constexpr Arm kArms[]{{4023, false}, {4036, false}, {4063, false}, {4071, false},
                        {4079, false}, {4192, true},  {4004, true},  {4024, false}};
  for (const auto& [index, dropsOff] : kArms) {
    IAnimal& host = arena.place(kBox, {}, 0, {.aiOverride = AnimalPropsOverride::kStayIdle});
    const Object& arm = mount(host, index).object();
    IAnimal& enemy = target({0, 0, 1.3f});
    // The enemy is within reach for these 2 s, so it is the missing battle, not the distance, that
    // must hold the arm back.
    arena.run(2);
    EXPECT_EQ(damageTo(enemy), 0) << index << " strikes only in battle";
    host.turnOnAI();
    EXPECT_TRUE(arena.runUntil([&] { return damageTo(enemy) > 0; }, 8)) << index;

    host.rigidBodyControlScript->deactivateAttachedWeapons(true);
    arena.run(2);
    EXPECT_EQ(arm.findInParents<MiscWeapon>() != nullptr, dropsOff) << index;
    // Measured after the deactivation and 2 s of hanging or lying about, so neither the strikes
    // nor the collapse may have pulled a joint open by 8 cm.
    EXPECT_THAT(jointGaps(), testing::Each(testing::Lt(0.08f))) << index;
    destroy(host.object());
    destroy(enemy.object());
    arena.run(lab::kStep);
  }
}

TEST_F(MountedParts, ARotatorSpinsOnlyInBattleAndRunsDownAtItsHostsDeath) {
  // The fast ones turn quicker than a body may by default.
  for (const auto& [index, degrees] : {std::pair(4322, 480.f), std::pair(4331, 900.f)}) {
    // Angular velocities come in radians: 480 degrees a second are about 8.4 rad/s and 900 about
    // 15.7.
    const float speed = degrees * kDegreesToRadians;
    IAnimal& host = arena.place(kBox, {}, 0, {.aiOverride = AnimalPropsOverride::kStayIdle});
    IAttachedWeapon& rotator = mount(host, index);
    const RigidBody& rotor = *rotator.object().findInChildren<RigidBody>();
    const RigidBody& hull = *rotator.parentRigidBody;
    arena.run(1);
    EXPECT_NEAR(dot(rotor.angularVelocity(), kUp), 0, 0.1f) << index << " stands still in the editor";
    rotator.activate();
    arena.run(2);
    // The absolute value is used because either direction of spin will do.
    EXPECT_NEAR(std::abs(dot(rotor.angularVelocity(), kUp)), speed, speed * 0.1f) << index;
    EXPECT_LT(std::abs(dot(hull.angularVelocity(), kUp)), speed * 0.05f) << index << " leaves its host still";
    host.rigidBodyControlScript->deactivateAttachedWeapons(true);
    arena.run(3);
    // The spin is taken relative to the hull, since the host may itself be turning by then.
    EXPECT_LT(std::abs(dot(rotor.angularVelocity() - hull.angularVelocity(), kUp)), speed / 10) << index;
    EXPECT_EQ(rotator.object().findInParents<MiscWeapon>(), nullptr) << index << " stays on";
    destroy(host.object());
    arena.run(lab::kStep);
  }
}

TEST_F(MountedParts, AFlightJetLiftsItsHostToItsEnemyAndLandsItThere) {
  constexpr int kWalkingBody = 88;
  constexpr int kFlightJet = 4339;
  IAnimal& host = arena.place(kWalkingBody, {});
  // A cast to a reference throws if the mounted part is no JetEngine, so the test fails here and
  // not at a later null.
  const auto& jet = dynamic_cast<const JetEngine&>(mount(host, kFlightJet));
  IAnimal& enemy = target({0, 0, 30});
  arena.startBattle();
  const auto height = [&] { return host.getHeightReferencePos().y; };
  EXPECT_TRUE(arena.runUntil([&] { return height() > 5; }, 6)) << "it takes off";
  EXPECT_TRUE(jet.isBlowing());
  // Resting is the end of the flight. The checks after it tell a landing near the enemy from one
  // on the spot: the host began 30 m away and must now be low, within 8 m and with its jet off.
  EXPECT_TRUE(arena.runUntil([&] { return jet.flight().state() == CarriedFlight::State::Resting; }, 20));
  EXPECT_LT(height(), 2.5f);
  EXPECT_LT(distance(horizontal(host.getHeightReferencePos()), horizontal(enemy.getHeightReferencePos())), 8);
  EXPECT_FALSE(jet.isBlowing());
}

TEST_F(MountedParts, AtMostThreeJetsAreHeardAtOnce) {
  constexpr int kThruster = 4341;
  constexpr int kFixedBox = 112;
  IAnimal& host = arena.place(kFixedBox, {}, 0, {.aiOverride = AnimalPropsOverride::kStayIdle});
  std::vector<IAttachedWeapon*> jets;
  // Five jets on five sides of one box, two more than may be heard.
  for (const Vec3& side : {kUp, kRight, -kRight, kForward, -kForward}) jets.push_back(&mount(host, kThruster, side));
  for (IAttachedWeapon* jet : jets) jet->activate();
  arena.run(0.5f);
  int heard = 0;
  // Sums over all sound sources in the scene, a playing one adding 1, so the limit is tested
  // across separate parts.
  for (const auto* sound : arena.scene().root().findAllInChildren<AudioSourceWrapper>()) heard += sound->isPlaying();
  EXPECT_EQ(heard, 3);
}

TEST_F(MountedParts, ALimpTentacleTurnsItsRootToAnEnemyOutOfReachAndBackOnceItIsGone) {
  constexpr int kLimpTentacle = 4004;
  IAnimal& host = arena.place(kBox, {}, 0, {.aiOverride = AnimalPropsOverride::kStayIdle});
  const auto& tentacle = dynamic_cast<const MountedPart&>(mount(host, kLimpTentacle));
  // The last of the part's bodies is the tip, where a lean of the root shows most.
  const RigidBody& tip = *tentacle.bodies.back();
  const Ref enemy = target({5.5f, 0, 0}).object();
  host.turnOnAI();
  arena.run(3);
  EXPECT_GT(tip.position().x, 0.4f) << "it leans to the enemy";
  // The host stays in battle without an enemy, so the tentacle has to come back upright by itself.
  destroy(enemy);
  arena.run(4);
  EXPECT_LT(std::abs(tip.position().x), 0.2f) << "and rises again";
}

TEST_F(MountedParts, AThrusterBlowingDownNeverCarriesItsHostIntoTheSky) {
  constexpr int kThruster = 4341;
  IAnimal& host = arena.place(kBox, {}, 0, {.aiOverride = AnimalPropsOverride::kStayIdle});
  IAttachedWeapon& thruster = mount(host, kThruster);
  // The thruster is turned over after mounting: it now blows at the ground and its thrust pushes
  // the box upwards.
  thruster.object().setRotation(lookRotation(kDown, kForward));
  thruster.activate();
  float highest = 0;
  for (int step = 0; step < 300; ++step) {
    arena.run(lab::kStep);
    // The peak over all steps is kept, because a host that shot up and fell back would look
    // harmless at the end.
    highest = std::max(highest, host.getHeightReferencePos().y);
  }
  EXPECT_LT(highest, 2);
}

/// Its push at the foot swings a half-size beast round: the foot's own speed along the thrust stays low while the
/// whole beast whirls ever faster (it reached 50 m/s here, and in a battle 60, before it was thrown 1.9 km up).
TEST_F(MountedParts, AThrusterOnAForefootWhirlsItsHostNoFasterThanItRuns) {
  constexpr int kThruster = 4341;
  constexpr int kBeastLegs = 101;
  IAnimal& host = arena.place(kBeastLegs, {}, 0, {.scale = 0.5f});
  lab::mount(host, kThruster, kUp, "frontFootL");
  arena.place(kLegionnaire, {0, 0, 15}, 180, {.team = 2, .healthMultiplier = 100});
  arena.startBattle();
  // The speed is read from the host's main body and not from the foot, whose speed along the
  // thrust stays low even while the beast whirls.
  const RigidBody& body = host.rigidBodyControlScript->object().get<RigidBody>();
  float fastest = 0;
  for (int step = 0; step < 1000; ++step) {
    arena.run(lab::kStep);
    fastest = std::max(fastest, length(body.velocity()));
  }
  EXPECT_LT(fastest, 35);
}

TEST_F(MountedParts, AnArmWhoseTargetIsGoneSwingsOnWithoutAPush) {
  IAnimal& host = arena.place(kBox, {}, 0, {.aiOverride = AnimalPropsOverride::kStayIdle});
  const IAttachedWeapon& arm = mount(host, 4071);
  const Ref enemy = target({0, 0, 1.6f}).object();
  const RigidBody& hammer = *arm.object().findDescendant("wrist")->find<RigidBody>();
  host.turnOnAI();
  // Its strike has begun, and the hammer rises.
  ASSERT_TRUE(arena.runUntil([&] { return length(hammer.velocity()) > 1; }, 4));
  // The enemy disappears in the middle of the strike, when the arm is already swinging at
  // something that no longer exists.
  destroy(enemy);
  arena.run(1);
  // The same 1 m/s that marked the start of the strike is the bound here: within a second the
  // hammer must have dropped back below it.
  EXPECT_LT(length(hammer.velocity()), 1) << "it comes to rest where its joints hold it";
  EXPECT_THAT(jointGaps(), testing::Each(testing::Lt(0.08f)));
}

TEST_F(MountedParts, LaunchersFireOnlyAtAnEnemyWithinTheirRange) {
  struct Launcher {
    int index;
    float beyond;
    float within;
  };
  // The second and third fields are distances in metres: one at which the launcher must hold its
  // fire for 4 s, and one from which it must hit within 8 s.
  constexpr Launcher kLaunchers[]{{4343, 65, 30}, {4003, 46, 30}};
  for (const auto& [index, beyond, within] : kLaunchers) {
    IAnimal& host = arena.place(kTRex, {}, 0, {.aiOverride = AnimalPropsOverride::kStayIdle});
    IAttachedWeapon& launcher = mount(host, index, kUp, "head");
    IAnimal& enemy = target({0, 0, beyond});
    launcher.activate();
    arena.run(4);
    EXPECT_EQ(damageTo(enemy), 0) << index;
    // The same enemy is moved closer without touching the launcher, so range is all that changes.
    enemy.object().setPosition({0, 0, within});
    EXPECT_TRUE(arena.runUntil([&] { return damageTo(enemy) > 0; }, 8)) << index;
    destroy(host.object());
    destroy(enemy.object());
    arena.run(lab::kStep);
  }
}

TEST_F(MountedParts, BeamsBurnAnEnemyInRangeAndAtMostThreeAreHeard) {
  constexpr int kPlasmaBeams[]{4281, 4282, 4283, 4285};
  IAnimal& host = arena.place(kTRex, {}, 0, {.aiOverride = AnimalPropsOverride::kStayIdle});
  std::vector<IAttachedWeapon*> beams;
  for (const int index : kPlasmaBeams) beams.push_back(&mount(host, index, kUp, "head"));
  // A fifth weapon of another kind joins the four beams, so the limit on sounds has to hold across
  // both.
  beams.push_back(&mount(host, 4280, kUp));
  IAnimal& enemy = target({0, 0, 20});
  for (IAttachedWeapon* beam : beams) beam->activate();
  int mostHeard = 0;
  EXPECT_TRUE(arena.runUntil(
      [&] {
        int heard = 0;
        for (const auto* sound : arena.scene().root().findAllInChildren<AudioSourceWrapper>())
          heard += sound->isPlaying();
        // Keeps the highest count seen on any step, since the sounds may start and stop at
        // different times. A final value of exactly 3 shows that three did play together and that
        // a fourth never joined them.
        mostHeard = std::max(mostHeard, heard);
        return damageTo(enemy) > 3000;
      },
      6));
  EXPECT_EQ(mostHeard, 3);
}

TEST_F(MountedParts, BeamsAndBoltsReachPastTheirOwnHostAndBoltsPastAShield) {
  constexpr int kLightningGun = 4280;
  constexpr int kPlasmaBeam = 4281;
  struct Case {
    int index;
    Vec3 side;
    float enemyZ;
    bool shielded;
  };
  // Close beside the box, the line from the beam on top of it to the enemy's middle runs through the box itself, and
  // so does the line from a gun on its front to an enemy behind it.
  const Case kCases[]{
      {kPlasmaBeam, kUp, 1.3f, false}, {kLightningGun, kForward, -1.5f, false}, {kLightningGun, kUp, 1.3f, true}};
  for (const auto& [index, side, enemyZ, shielded] : kCases) {
    IAnimal& host = arena.place(kBox, {}, 0, {.aiOverride = AnimalPropsOverride::kStayIdle});
    IAttachedWeapon& weapon = mount(host, index, side);
    IAnimal& enemy = target({0, 0, enemyZ});
    // Where it is wanted, the shield stands at 0.95 m, between the gun on the box and the enemy at
    // 1.3 m. Only the lightning gun is tried in this way, not the plasma beam.
    Object* shield = shielded ? &barrier(Layer::Shield, 0.95f) : nullptr;
    weapon.activate();
    EXPECT_TRUE(arena.runUntil([&] { return damageTo(enemy) > 0; }, 4)) << index << (shielded ? " past a shield" : "");
    for (Object* gone : {&host.object(), &enemy.object(), shield}) destroy(gone);
    arena.run(lab::kStep);
  }
}

TEST_F(MountedParts, AFlameThrowerBlowsLongBurstsWithinItsReachAndRestsBetweenThem) {
  constexpr int kFlameThrower = 4354;
  IAnimal& host = arena.place(kTRex, {}, 0, {.aiOverride = AnimalPropsOverride::kStayIdle});
  IAttachedWeapon& thrower = mount(host, kFlameThrower, kUp, "head");
  const Breath& flames = *thrower.object().findInChildren<Breath>();
  IAnimal& enemy = target({0, 0, 14});
  thrower.activate();
  arena.run(3);
  EXPECT_FALSE(flames.isPushing()) << "beyond its reach it holds its fire";
  EXPECT_EQ(damageTo(enemy), 0);
  enemy.object().setPosition({0, 0, 6});
  ASSERT_TRUE(arena.runUntil([&] { return flames.isPushing(); }, 4));
  // Both later checks count from the start of the first burst.
  const float blown = now();
  ASSERT_TRUE(arena.runUntil([&] { return !flames.isPushing(); }, 3));
  EXPECT_NEAR(now() - blown, 1.6f, 0.05f);
  EXPECT_GT(damageTo(enemy), 0);
  ASSERT_TRUE(arena.runUntil([&] { return flames.isPushing(); }, 5));
  // The next burst may begin no sooner than 4 s after the first began. With 1.6 s of blowing, that
  // leaves a rest of at least 2.4 s.
  EXPECT_GE(now() - blown, 4);
}

// The parameter is the prefab index of the host that carries the parts.
class EveryPart : public testing::TestWithParam<int> {};

TEST_P(EveryPart, GoesThroughABattleAndItsHostsDeath) {
  for (const PrefabEntry& entry : templateTable()) {
    if (entry.kind() != PrefabKind::Part) continue;
    SCOPED_TRACE(entry.name);
    // A new arena for each part keeps bodies, litter and survivors of one battle out of the next.
    lab::Arena arena;
    const Ref host = arena.place(GetParam(), {});
    // The host may die and disappear during the battle. These Refs keep hold of its root object
    // and its body for the checks and the clean-up, which can't go through the host any more.
    const Ref root = host->object();
    const Ref body = host->getHeightReference();
    mount(*host, entry.index, {0, 0.5f, -1});
    // The second copy has half the size and sits on another side, so both scales go through the
    // same battle.
    mount(*host, entry.index, kRight, {}, 0.5f);
    lab::placeCrowd(arena, kLegionnaire, 2, kForward * 12.f);
    arena.startBattle();
    arena.run(6);
    // If the host has outlived the battle it is killed now, so both ways lead to the same checks
    // on its remains.
    if (host) host->kill();
    arena.run(3);
    // The host started at the origin, so this distance shows whether the physics has flung its
    // body off the field.
    EXPECT_LT(length(body->position()), 150);
    EXPECT_THAT(jointGaps(), testing::Each(testing::Lt(0.15f)));
    destroy(root);
    arena.run(0.5f);
  }
}

// A rigid box, a small soldier and a large beast serve as hosts, so the parts meet light and heavy
// carriers.
INSTANTIATE_TEST_SUITE_P(OnAHost, EveryPart, testing::Values(kBox, kLegionnaire, kTRex));

}  // namespace
}  // namespace tussle
