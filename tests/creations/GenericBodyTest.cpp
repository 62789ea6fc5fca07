#include "creations/parts/AttachableClaw.h"
#include "creations/parts/AttachableWings.h"
#include "creations/parts/BitingHead.h"
#include "creations/parts/QuadripedHead.h"
#include "creations/templates/Packing.h"
#include "creations/templates/TemplateStore.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "lab/units/Arena.h"
#include "lab/weapons/Range.h"
#include "sandbox/maps/MapUnitRecordUtil.h"
#include "shell/Util.h"
#include "support/StoredFiles.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/families/BaseAnimal.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/holds/Grip.h"
#include "units/framework/targeting/IAnimalInfo.h"
#include "weapons/explosives/MineExplosion.h"
#include "weapons/mounted/MountedPart.h"
#include "weapons/projectiles/BallistaBolt.h"

namespace tussle {
namespace {

constexpr int kFixedBox = 112;
constexpr int kHumanoid = 88;
constexpr int kTorso = 4222;
constexpr int kHead = 4226;
constexpr int kTail = 4253;
constexpr int kClaw = 4258;
constexpr int kTuskedHead = 4267;
constexpr int kJaws = 4245;
constexpr int kPlasmaJaws = 4286;
constexpr int kTheropod = 94;
constexpr int kWings = 4291;
constexpr int kQuadruped = 100;
constexpr int kLastQuadruped = 106;
constexpr int kBeastTail = 4275;

class GenericBody : public testing::Test {
protected:
  static RigidBody& bodyOf(const IAnimal& unit, int number) {
    return *unit.rigidBodyControlScript->rigidBodies.getRigidBody(number);
  }
  static MountedPart& attach(IAnimal& host, int part, int body, const Vec3& place, float scale = 1, float pitch = 0) {
    return dynamic_cast<MountedPart&>(
        *host.rigidBodyControlScript->attachWeapon({part, scale, 1, place, fromEuler({pitch, 0, 0}), body}));
  }
  static float gap(const IAnimal& one, const IAnimal& other) {
    return Util::getDistance2D(one.getHeightReferencePos(), other.getHeightReferencePos());
  }

  lab::Arena arena;
};

TEST_F(GenericBody, CirclesItsEnemyAtADistanceWhenTheEditorSaysIdle) {
  IAnimal& body = arena.place(kHumanoid, {}, 0, {.aiOverride = 1});
  IAnimal& enemy = arena.placeDummy({0, 0, 40});
  arena.startBattle();
  ASSERT_TRUE(arena.runUntil([&] { return gap(body, enemy) < 16; }, 10));
  float walked = 0;
  for (int second = 0; second < 30; ++second) {
    const Vec3 before = body.getHeightReferencePos();
    arena.run(1);
    walked += distance(before, body.getHeightReferencePos());
    ASSERT_NEAR(gap(body, enemy), 16, 6.5f);
  }
  EXPECT_GT(walked, 30);
}

TEST_F(GenericBody, FleesWhenTheEditorSaysGuardAndCalmsDownFarAwayOrWithoutAnEnemy) {
  IAnimal& body = arena.place(kHumanoid, {}, 0, {.aiOverride = 2});
  IAnimal& enemy = arena.placeDummy({0, 0, 6});
  arena.startBattle();
  const auto flees = [&] { return body.mode == AIMode::ESCAPE; };
  ASSERT_TRUE(arena.runUntil(flees, 2));
  ASSERT_TRUE(arena.runUntil(std::not_fn(flees), 15));
  EXPECT_NEAR(gap(body, enemy), 22, 0.5f);

  IAnimal& second = arena.placeDummy(horizontal(body.getHeightReferencePos()) + kRight * 5.f);
  ASSERT_TRUE(arena.runUntil(flees, 2));
  enemy.kill();
  second.kill();
  arena.run(0.1f);
  EXPECT_EQ(body.mode, AIMode::IDLE);
}

TEST_F(GenericBody, AHumanoidGrowsByTheCubeButKeepsItsCountedAndItsDeadMass) {
  IAnimal& plain = arena.place(kHumanoid, {});
  IAnimal& giant = arena.place(kHumanoid, {10, 0, 0}, 0, {.scale = 2});
  arena.run(0.1f);
  std::vector<std::string> names;
  for (int number = 1; number <= 7; ++number) {
    names.push_back(bodyOf(giant, number).object().name);
    EXPECT_FLOAT_EQ(bodyOf(giant, number).mass(), 8 * bodyOf(plain, number).mass());
  }
  EXPECT_THAT(names, testing::ElementsAre("lowerSpine", "tibiaL", "fibulaL", "footL", "tibiaR", "fibulaR", "footR"));
  const auto springOf = [](const IAnimal& unit) {
    return bodyOf(unit, 4).object().get<ConfigurableJoint>().drive().spring;
  };
  EXPECT_FLOAT_EQ(springOf(giant), 8 * springOf(plain));
  EXPECT_EQ(giant.getAnimalMass(), plain.getAnimalMass());

  const RigidBody& pelvis = bodyOf(giant, 1);
  giant.kill();
  arena.run(1.1f);
  EXPECT_EQ(pelvis.mass(), 2);
}

TEST_F(GenericBody, ALegGrowsByTheCubeUnderThePartMountedOnItAndStaysLentHalfOfIt) {
  constexpr int kBruteTorso = 4238;
  const IAnimal& plain = arena.place(kQuadruped, {});
  arena.run(0.1f);
  const float ownMass = bodyOf(plain, 4).mass();
  for (const float scale : {0.5f, 2.f}) {
    IAnimal& beast = arena.place(kQuadruped, {20 * scale, 0, 0}, 0, {.scale = scale});
    MountedPart& torso = dynamic_cast<MountedPart&>(lab::mount(beast, kBruteTorso, kRight, "backTibiaR"));
    const RigidBody& leg = *torso.parentRigidBody;
    const RigidBody& chest = *torso.bodies.front();
    arena.run(0.1f);
    const float grown = ownMass * scale * scale * scale;
    EXPECT_FLOAT_EQ(RigidBodyBittenScript::ownMassOf(leg), grown) << scale;
    EXPECT_FLOAT_EQ(leg.mass(), std::max(grown, RigidBodyBittenScript::ownMassOf(chest) / 2)) << scale;
    destroy(torso.object());
    arena.run(0.1f);
    EXPECT_FLOAT_EQ(leg.mass(), grown) << scale << ": paid back";
  }
}

TEST_F(GenericBody, ABoltPushesATenthSizeBodyByWhatItWeighsNotByItsCount) {
  // By its full-size count the bolt would push this body of some 80 g with 5000 N, and fling it at kilometres a
  // second.
  const IAnimal& body = arena.place(kHumanoid, {}, 0, {.scale = 0.1f});
  IAnimal& thrower = arena.place(kHumanoid, {0, 0, -30}, 0, {.team = 2});
  arena.run(0.5f);
  const Vec3 from = body.getHeightReferencePos() - kForward * 3.f;
  BallistaBolt::fire({from, lookRotation(body.getHeightReferencePos() - from)}, 1, thrower, 1);
  float fastest = 0;
  for (int step = 0; step < 50; ++step) {
    arena.run(lab::kStep);
    fastest = std::max(fastest, length(body.rigidBodyControlScript->rigidBodyForExplosionForce->velocity()));
  }
  EXPECT_GT(fastest, 5) << "it is struck";
  EXPECT_LT(fastest, 60);
}

TEST_F(GenericBody, AMineThrowsAHalfSizeBodyAboutAsHighAsAWholeOne) {
  // The body counts the mass it has before its size is applied: by that count a blast pushes the half-size one eight
  // times as hard as its weight allows, and throws it out of the battlefield.
  const auto highestThrow = [&](float scale, const Vec3& at) {
    lab::placeMine(at);
    arena.run(1);
    const IAnimal& body = arena.place(kHumanoid, at + kUp * 0.5f, 0, {.scale = scale});
    float highest = 0;
    for (int step = 0; step < 200; ++step) {
      arena.run(lab::kStep);
      highest = std::max(highest, body.getHeightReferencePos().y);
    }
    return highest;
  };
  const float whole = highestThrow(1, {-10, 0, 0});
  const float half = highestThrow(0.5f, {10, 0, 0});
  EXPECT_GT(whole, 1) << "a mine throws the whole one";
  EXPECT_LT(half, 3 * whole) << "the whole one is thrown " << whole << " m high";
}

TEST_F(GenericBody, AMinePushesAHeldTinyBodyByWhatItWeighsNotByWhatItsHolderLendsIt) {
  // A claw on a fixed 64 kg post holds the spine of a hundredth-size body, which weighs as much as the post while it is
  // held. By that weight a blast pushes the body of 0.2 g with 2900 N and tears it loose, and its next push comes
  // before the claw lets go: it meets the spine's own 0.1 g and throws the body at 50 m/s.
  IAnimal& tiny = arena.place(kHumanoid, {}, 0, {.scale = 0.01f});
  Object& holder = arena.scene().createObject("Holder", {{0.3f, 0.2f, 0}});
  holder.add<BoxCollider>(Vec3(0.4f));
  RigidBody& holderBody = holder.add<RigidBody>(64);
  holderBody.setKinematic(true);
  arena.run(0.5f);

  RigidBody& spine = bodyOf(tiny, 1);
  Collider* flesh = nullptr;
  for (Collider* collider : spine.object().findAllInChildren<Collider>()) {
    if (!flesh && collider->object().find<DamageTaker>()) flesh = collider;
  }
  ASSERT_TRUE(flesh);
  MineExplosion& blast = addExplosion(arena.scene().createObject("Bomb", {spine.position() - kRight}),
                                      {.radius = 4, .push = {.maxForce = 10'000, .maxForceToMassRatio = 60}});
  blast.setOff();
  // It joins the steps after the blast, as a hook on a unit placed later does.
  ClawHook& hook =
      holder.addChild("Claw").add<ClawHook>(ClawHookSettings{.maximumBiteForce = 2000, .pierceTime = {5, 5}});
  hook.piercerRigidBody = holderBody;
  hook.startPiercing(*flesh, *flesh->object().find<DamageTaker>());
  ASSERT_GT(spine.mass(), 30);

  float fastest = 0;
  for (int step = 0; step < 25; ++step) {
    arena.run(lab::kStep);
    for (const Ref<RigidBody>& body : tiny.rigidBodyControlScript->planBodies) {
      fastest = std::max(fastest, length(body->velocity()));
    }
  }
  EXPECT_LT(fastest, 20) << "a blast gives a body of its own weight no more than 60 m/s for each second";
  EXPECT_TRUE(hook.isPiercing()) << "what the body weighs by itself cannot tear it loose";
}

TEST_F(GenericBody, ABoxIgnoresItsEnemiesAndOnlyTheLooseOneCanBePushed) {
  IAnimal& loose = arena.place(kBox, {}, 0, {.scale = 2});
  IAnimal& fixed = arena.place(kFixedBox, {10, 0, 0});
  arena.placeDummy({0, 0, 8});
  arena.startBattle();
  arena.run(5);
  EXPECT_EQ(loose.mode, AIMode::ENEMY_SEARCH);
  EXPECT_FLOAT_EQ(loose.getAnimalMass(), 8 * fixed.getAnimalMass());
  EXPECT_EQ(loose.rigidBodyControlScript->getPreviousTotalMass(), loose.getAnimalMass());

  for (const IAnimal* box : {&loose, &fixed}) bodyOf(*box, 1).setVelocity(kForward * -8.f);
  arena.run(1);
  EXPECT_LT(loose.getHeightReferencePos().z, -1);
  EXPECT_EQ(fixed.getHeightReferencePos().z, 0);

  const RigidBody& wreck = bodyOf(loose, 1);
  loose.kill();
  arena.run(1.1f);
  EXPECT_FLOAT_EQ(wreck.mass(), 80);
}

TEST_F(GenericBody, APartIsTheHostsFleshFromTheStartOfTheBattleAndStaysOnTheCorpse) {
  IAnimal& host = arena.place(kHumanoid, {});
  MountedPart& head = attach(host, kHead, 1, kUp * 0.3f, 2);
  const Ref<DamageTaker> zone = head.object().findInChildren<DamageTaker>();
  const RigidBody& bone = bodyOf(host, 8);
  const std::size_t aimPoints = host.animalInfo->damagePositions.size();
  arena.run(0.2f);
  EXPECT_FALSE(zone->isRunning());
  EXPECT_FLOAT_EQ(bone.mass(), 8 * 7);

  arena.startBattle();
  EXPECT_TRUE(zone->isRunning());
  EXPECT_EQ(host.animalInfo->damagePositions.size(), aimPoints + 1);
  zone->dealDirectDamage(200, {});
  EXPECT_EQ(host.damageProcessorScript->health, 600);

  host.kill();
  arena.run(3);
  EXPECT_FALSE(zone);
  EXPECT_FLOAT_EQ(bone.mass(), 8 * 7 / 20.f);
  EXPECT_TRUE(bone.object().get<Joint>().isHolding());
}

TEST_F(GenericBody, AWholeHumanoidRunsWithoutFallingAndComesToRestWhenItDies) {
  IAnimal& brute = arena.place(kHumanoid, {});
  attach(brute, kTorso, 1, kUp * 0.32f);
  attach(brute, kHead, 8, kUp * 1.12f);
  attach(brute, kTail, 1, {0, 0.08f, -0.28f}, 1, -90);
  const auto bodies = brute.object().findAllInChildren<RigidBody>();
  arena.startBattle();
  brute.forceAnimalToRunToDestination({0, 0, -40});
  const auto& legs = dynamic_cast<BaseAnimal&>(brute);
  arena.runUntil([&] { return !legs.isOnItsFeet() || brute.getHeightReferencePos().z < -38; }, 11);
  EXPECT_LT(brute.getHeightReferencePos().z, -38);

  brute.kill();
  EXPECT_TRUE(arena.runUntil([&] { return std::ranges::all_of(bodies, &RigidBody::isSleeping); }, 10));
}

TEST_F(GenericBody, APartOnADeletedPartGoesWithItAndBothLeaveFillers) {
  IAnimal& host = arena.place(kHumanoid, {});
  MountedPart& tail = attach(host, kTail, 1, {});
  attach(host, kHead, 10, {});
  attach(host, kTorso, 1, {});
  arena.run(0.1f);
  destroy(tail.object());
  arena.run(0.1f);
  std::vector<std::pair<int, int>> records;
  for (const auto& [part, info] : host.rigidBodyControlScript->getAttachedWeapons()) {
    records.emplace_back(info.weaponPrefabIndex, info.parentRigidBodyIndex);
  }
  EXPECT_THAT(records, testing::ElementsAre(std::pair(4244, 1), std::pair(4193, 1), std::pair(kTorso, 1)));

  destroy(host.object());  // The torso goes at once with its host, and must not reach for it.
  arena.run(0.1f);
}

TEST_F(GenericBody, AClawStrikesAtItsOwnEnemyHooksInAndWaitsBetweenStrikes) {
  IAnimal& stand = arena.place(kFixedBox, {});
  auto& claw = dynamic_cast<AttachableClaw&>(attach(stand, kClaw, 1, {0, 0.2f, 0.75f}, 1, 60));
  IAnimal& enemy = arena.placeDummy({0, 0, 2.6f});
  arena.startBattle();
  std::vector<float> strikes;
  bool hooked = false;
  for (auto [last, step] = std::pair(claw.state(), 0); step < 600; last = claw.state(), ++step) {
    arena.run(lab::kStep);
    if (claw.state() == AttachableClaw::State::WindUp && last != AttachableClaw::State::WindUp) {
      strikes.push_back(now());
    }
    hooked |= claw.state() == AttachableClaw::State::Hooked;
  }
  ASSERT_GE(strikes.size(), 3);
  for (std::size_t i = 1; i < strikes.size(); ++i) EXPECT_GE(strikes[i] - strikes[i - 1], 2 - lab::kStep);
  EXPECT_TRUE(hooked);
  EXPECT_LT(enemy.damageProcessorScript->health, enemy.damageProcessorScript->getDefaultInitHealth());

  stand.kill();
  arena.run(0.1f);
  EXPECT_FALSE(claw.object().findInChildren<ClawHook>());
}

TEST_F(GenericBody, AUnitWithEveryKindOfPartIsSavedAndLoadsBackEqualAndGoesWithoutAFault) {
  const auto home = writableFolder();
  IAnimal& beast = arena.place(kQuadruped, {}, 0, {.scale = 1.25f});
  attach(beast, kBeastTail, 13, {0, 0.05f, -0.75f}, 1, -90);
  attach(beast, kTuskedHead, 14, {0, 0.05f, 0.6f}, 1, 90);
  attach(beast, kJaws, 14, {0, 0.3f, 0.4f}, 0.8f, 70);
  attach(beast, kWings, 13, {0, 0.35f, 0});
  attach(beast, kClaw, 14, {0.4f, 0, 0.5f}, 1, 90);
  attach(beast, kTorso, 14, {0, 0.3f, 0.2f}, 0.5f);
  attach(beast, kHead, 35, {0, 1.1f, 0});    // On the torso.
  attach(beast, kTail, 4, {0, 0, 0}, 0.5f);  // On a leg.
  arena.run(0.1f);

  WeaponisedAnimalPrefab packed = packCustomUnit().value();
  packed.prefabName = "Chimera";
  const auto saved = MapUnitRecordUtil::getAttachedWeapons(packed.animalRecord).value();
  ASSERT_EQ(saved.size(), 8);
  const WeaponisedAnimalPrefab loaded =
      WeaponisedAnimalPrefabStore::loadPrefab(WeaponisedAnimalPrefabStore::savePrefab(packed));
  EXPECT_EQ(loaded, packed);

  IAnimal& copy = arena.place(kQuadruped, {20, 0, 0});
  const auto records = MapUnitRecordUtil::getAttachedWeapons(loaded.animalRecord).value();
  for (const AttachedWeaponInfo& part : records) {
    ASSERT_TRUE(copy.rigidBodyControlScript->attachWeapon(part))
        << part.weaponPrefabIndex << " on " << part.parentRigidBodyIndex;
  }
  std::vector<AttachedWeaponInfo> restored;
  for (const auto& [part, info] : copy.rigidBodyControlScript->getAttachedWeapons()) restored.push_back(info);
  EXPECT_EQ(restored, saved);

  const CapturedLog log;
  destroy(beast.object());
  destroy(copy.object());
  arena.run(0.1f);
  EXPECT_THAT(log.faults, testing::IsEmpty());
}

TEST_F(GenericBody, WingsTakeABodyUpFlyItToItsEnemyAndLandItThere) {
  IAnimal& body = arena.place(kTheropod, {});
  auto& wings = dynamic_cast<AttachableWings&>(attach(body, kWings, 1, {0, 0.25f, 0}));
  const IAnimal& enemy = arena.placeDummy({0, 0, 60});
  arena.startBattle();
  float highest = 0;
  bool landed = false;
  for (int step = 0; step < 1500 && !landed; ++step) {
    arena.run(lab::kStep);
    highest = std::max(highest, body.getHeightReferencePos().y);
    landed = highest > 5 && wings.state() == AttachableWings::State::Resting;
  }
  EXPECT_GT(highest, 7);
  EXPECT_TRUE(landed);
  EXPECT_EQ(body.damageProcessorScript->health, body.damageProcessorScript->getActualInitHealth());
  EXPECT_LT(gap(body, enemy), 15);
  body.kill();
  arena.run(1.1f);
  for (const auto& segment : wings.bodies) EXPECT_FLOAT_EQ(segment->mass(), 0.5f);
}

TEST_F(GenericBody, JawsCrushASmallVictimToDeathButHoldATougherOne) {
  for (const float toughness : {1.f, 10.f}) {
    lab::Arena arena;
    IAnimal& stand = arena.place(kFixedBox, {});
    auto& jaws = dynamic_cast<BitingHead&>(attach(stand, kJaws, 1, {0, 0, 0.75f}, 1, 90));
    const Ref<IAnimal> victim = arena.placeDummy({0, 0, 2.6f}, {.team = 2, .healthMultiplier = toughness});
    arena.startBattle();
    std::set<BitingHead::State> states;
    for (int step = 0; step < 500 && victim && victim->isAlive(); ++step) {
      arena.run(lab::kStep);
      states.insert(jaws.state());
    }
    if (toughness == 1) {
      EXPECT_TRUE(states.contains(BitingHead::State::Crushing));
      EXPECT_TRUE(!victim || !victim->isAlive());
    } else {
      EXPECT_TRUE(states.contains(BitingHead::State::Holding));
      EXPECT_FALSE(states.contains(BitingHead::State::Crushing));
    }
  }
}

TEST_F(GenericBody, PlasmaJawsBurnAnEnemyFarBeyondTheirBite) {
  IAnimal& stand = arena.place(kFixedBox, {});
  auto& jaws = dynamic_cast<BitingHead&>(attach(stand, kPlasmaJaws, 1, {0, 0, 0.75f}, 1, 90));
  IAnimal& enemy = arena.placeDummy({0, 0, 30}, {.team = 2, .healthMultiplier = 100});
  arena.run(1);
  EXPECT_EQ(damageTo(enemy), 0) << "only in battle";
  arena.startBattle();
  EXPECT_TRUE(arena.runUntil([&] { return damageTo(enemy) > 0; }, 4));
  EXPECT_EQ(jaws.state(), BitingHead::State::Seeking);
}

TEST_F(GenericBody, ATuskedHeadShakesOnlyAtAnEnemyWithinFourMetresOfItsScale) {
  struct Case {
    float scale;
    float gap;
    bool shakes;
  };
  for (const auto& [scale, gap, shakes] : {Case{1, 3.6f, true}, Case{1, 4.4f, false}, Case{2, 7.4f, true}}) {
    lab::Arena arena;
    IAnimal& stand = arena.place(kFixedBox, {});
    auto& head = dynamic_cast<QuadripedHead&>(attach(stand, kTuskedHead, 1, {0, 0.75f, 0}, scale));
    arena.run(0.1f);
    const Vec3 tip = head.bodies.back()->position();
    IAnimal& enemy = arena.placeDummy(tip + kForward * gap - kUp * tip.y);
    arena.startBattle();
    arena.run(1);
    const float apart = distance(enemy.animalInfo->damagePositions.front()->position(), tip);
    EXPECT_EQ(head.isShaking(), shakes) << scale << " at " << apart;
  }
}

TEST_F(GenericBody, ABodyFarSmallerThanTheEditorMakesStandsOnItsOwnLegsAmongSoldiers) {
  // A map file may hold any scale. At 0.01 the body stands about a centimetre tall, and so should its collider.
  constexpr float kTiny = 0.01f;
  constexpr float kTallest = 0.05f;
  for (const int kind : {kHumanoid, kTheropod, kLastQuadruped}) {
    lab::Arena arena;
    IAnimal& body = arena.place(kind, {}, 0, {.scale = kTiny});
    for (int soldier = 0; soldier < 3; ++soldier) arena.place(kLegionnaire, {2.f + soldier, 0, 2}, 180, {.team = 2});
    arena.startBattle();
    float highest = 0;
    float lowest = 0;
    float farthest = 0;
    arena.runUntil(
        [&] {
          const Vec3 at = body.rigidBodyControlScript->position();
          highest = std::max(highest, at.y);
          lowest = std::min(lowest, at.y);
          farthest = std::max(farthest, length(horizontal(at)));
          return false;
        },
        20);
    EXPECT_LT(highest, kTallest) << kind;
    EXPECT_GT(lowest, -kTallest) << kind;
    EXPECT_LT(farthest, 20) << kind;
  }
}

}  // namespace
}  // namespace tussle
