/*
 * Puts puppets on a stage, runs the scene for short spans and reads how a unit's steps, register
 * entry, target, aim and guard duty have changed. Positions are set by hand between runs, so
 * distances and times are exact enough to test just inside and just outside a limit. The last test
 * needs no scene: it drives a chorus directly and compares its periods.
 */
#include "Puppet.h"
#include "units/framework/sounds/IAnimalAudio.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "units/framework/targeting/IAnimalInfo.h"

namespace tussle {
namespace {

using Animal = PuppetStage;

TEST_F(Animal, DoesNothingWhileItFallsAndForTwoSecondsAfter) {
  const Ref<Puppet> unit = place({});
  scene.runFor(0.5f);
  unit->body->object().setPosition(kUp * (Puppet::kOffGround + 1));
  scene.runFor(0.3f);
  // Taken after 0.3 s in the air and compared again after landing, so the activity has to stop
  // within that first stretch of the fall.
  const int steps = unit->activitySteps;
  EXPECT_GT(steps, 0);
  scene.runFor(1);

  // Setting the unit down by hand fixes the moment of landing: 1.9 s later is still inside the two
  // seconds, 2.4 s later is past them.
  unit->body->object().setPosition(kUp);
  scene.runFor(1.9f);
  EXPECT_EQ(unit->landings, 1);
  EXPECT_EQ(unit->activitySteps, steps);
  scene.runFor(0.5f);
  EXPECT_GT(unit->activitySteps, steps);
}

TEST_F(Animal, LeavesTheRegisterWhenItDiesOrIsDeleted) {
  const Ref<Puppet> killed = place({});
  const Ref<Puppet> deleted = place({5, 0, 0});
  const Ref<Puppet> left = place({10, 0, 0});
  scene.runFor(0.1f);
  killed->kill();
  destroy(deleted->object());
  scene.runFor(0.1f);
  EXPECT_THAT(IAnimal::animalRegister, testing::ElementsAre(Ref<IAnimal>(left)));
  // The dead unit's handle tests false, yet its zone can still be read through it and keeps its
  // team.
  EXPECT_FALSE(killed);
  EXPECT_EQ(killed->zone->getTeam(), 1);
}

TEST_F(Animal, TakesTheNearestEnemyInRangeAndKeepsItUntilItDies) {
  const Ref<Puppet> unit = place({}, {.detectionRange = 10});
  // Nearest of all, but on the unit's own side, so it must not be chosen.
  place({1, 0, 0});
  place({0, 0, 10}, {.team = 2});
  const Ref<Puppet> first = place({5, 0, 0}, {.team = 3});
  // As near as the first at distance 5; the one placed earlier is expected to win the tie.
  const Ref<Puppet> asNear = place({-5, 0, 0}, {.team = 2});
  // A reference to the searcher's own field, so later checks see its current value.
  const Ref<IAnimalInfo>& enemy = unit->enemySearcher->closestEnemy;
  scene.runFor(1);
  EXPECT_EQ(enemy, first->animalInfo);

  asNear->kill();
  // Distance 50 is far beyond the range of 10, yet a target once taken is kept.
  first->body->object().setPosition({50, 1, 0});
  scene.runFor(1);
  EXPECT_EQ(enemy, first->animalInfo);
  first->kill();
  scene.runFor(1);
  // The team 2 unit placed at exactly 10 still lives, so an empty target also shows that the edge
  // of the range does not count.
  EXPECT_FALSE(enemy);
}

TEST_F(Animal, AimsAtTheNearestPointThatItCanReach) {
  IAnimalInfo& info = *place({})->animalInfo;
  Object& head = info.object().addChild("head", {{0, 3, 1}});
  Object& foot = info.object().addChild("foot", {{0, 1, -3}});
  info.damagePositions = {head, foot};
  const Vec3 attacker{0, 3, 3};
  EXPECT_EQ(&info.getClosestDamagePoint(attacker, 5), &head);
  // The second argument rules points out and is no distance from the attacker: at 4 the nearer
  // head is dropped for the farther foot, and at 2 neither is left, so the unit's own object is
  // returned.
  EXPECT_EQ(&info.getClosestDamagePoint(attacker, 4), &foot);
  EXPECT_EQ(&info.getClosestDamagePoint(attacker, 2), &info.object());
}

TEST_F(Animal, AGuardWalksBackToItsPostUnlessAnEnemyIsNear) {
  const Ref<Puppet> guard = place({}, {.aiOverride = AnimalPropsOverride::kGuard, .detectionRange = 10});
  // An offset of 1.9 is tolerated, while 3 below sends the guard back.
  guard->body->object().setPosition({1.9f, 1, 0});
  scene.runFor(3);
  EXPECT_EQ(guard->mode, AIMode::IDLE);

  guard->body->object().setPosition({3, 1, 0});
  scene.runFor(1.1f);
  EXPECT_EQ(guard->mode, AIMode::FORCE_WALK_TO_DESTINATION);
  EXPECT_TRUE(isNear(guard->motionTarget->position(), kUp));

  const Ref<Puppet> enemy = place({12, 0, 0}, {.team = 2});
  scene.runFor(2);
  // Sixteen from the post is beyond the detection range of 10, yet the fight goes on; at 18 the
  // guard gives up and returns.
  enemy->body->object().setPosition({16, 1, 0});
  scene.runFor(2);
  EXPECT_EQ(guard->mode, AIMode::FIGHT);
  enemy->body->object().setPosition({18, 1, 0});
  scene.runFor(1.1f);
  EXPECT_EQ(guard->mode, AIMode::FORCE_WALK_TO_DESTINATION);
}

TEST(Chorus, StretchesItsPeriodsBeyondACrowd) {
  for (const bool holdsAtCrowd : {false, true}) {
    const VoiceTraits voice{.attack = {.period = {2, 4}, .crowd = 5}, .holdsAtCrowd = holdsAtCrowd};
    Chorus chorus(voice);
    for (int i = 0; i < 10; ++i) chorus.join();
    // Ten voices in a crowd of five double the period: 4 * 10 / 5 = 8.
    EXPECT_FLOAT_EQ(chorus.attackPeriod().max, 8);
    EXPECT_FLOAT_EQ(chorus.idlePeriod().max, 7);
    for (int i = 0; i < 5; ++i) chorus.leave();
    // Five voices no longer stretch the period, which gives 4. With holdsAtCrowd it stays as for
    // six voices: 4 * 6 / 5 = 4.8.
    EXPECT_FLOAT_EQ(chorus.attackPeriod().max, holdsAtCrowd ? 4.8f : 4);
  }
}

}  // namespace
}  // namespace tussle
