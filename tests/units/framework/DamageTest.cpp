/*
 * Checks how health is lost: through plain hits, moves, striking parts, venom and holds, with
 * blood as the visible side. Most tests place a victim on the default team and an attacker on team
 * 2, run the scene briefly so that both are set up, then strike and compare health with
 * Puppet::kHealth. The Hold fixture adds biters that stand 0.6 to the side of prey at the origin,
 * close enough for their triggers to touch it. Its tests watch body masses as well, since a hold
 * changes them while it lasts and must give them back when it ends.
 */
#include "Puppet.h"
#include "engine/render/effects/Sprites.h"
#include "shell/settings/GameSettings.h"
#include "units/framework/damage/SharpDamageInflicter.h"
#include "units/framework/effects/Blood.h"
#include "units/framework/holds/HeldPrey.h"
#include "units/framework/holds/JawLock.h"
#include "units/framework/kit/UnitEquipment.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "units/framework/targeting/IAnimalInfo.h"
#include "units/framework/venom/VenomInjector.h"

namespace tussle {
namespace {

using Damage = PuppetStage;

TEST_F(Damage, OneHitterHurtsOnceInAQuarterSecond) {
  const Ref<Puppet> victim = place({});
  scene.runFor(0.2f);
  for (int hit = 0; hit < 4; ++hit) {
    // The blows fall at 0, 0.1, 0.2 and 0.3 s under one hitter number, so the first and the last
    // hurt: 20 in all.
    victim->damageProcessorScript->processDamage(10, 1, nullptr);
    scene.runFor(0.1f);
  }
  // Comes 0.1 s after a blow that hurt, but under another number. The pause is kept per hitter, so
  // this 1 counts as well and the total is 21.
  victim->damageProcessorScript->processDamage(1, 2, nullptr);
  EXPECT_EQ(victim->health(), Puppet::kHealth - 21);
}

TEST_F(Damage, AVictimWithoutAnEnemyTurnsOnTheFirstAttacker) {
  // A range of 1 keeps the searcher from finding anyone by itself, so the target can come only
  // from the blows.
  const Ref<Puppet> victim = place({}, {.detectionRange = 1});
  const Ref<Puppet> comrade = place({5, 0, 0});
  const Ref<Puppet> first = place({20, 0, 0}, {.team = 2});
  const Ref<Puppet> second = place({10, 0, 0}, {.team = 2});
  scene.runFor(0.2f);
  // The comrade strikes first and is ignored. The first enemy stands at 20 and the second at 10,
  // so the order of the blows decides and not the distance.
  for (const auto& attacker : {comrade, first, second}) victim->damageProcessorScript->processDamage(1, 7, attacker);
  EXPECT_EQ(victim->enemySearcher->closestEnemy, first->animalInfo);
}

TEST_F(Damage, AMovesBlowGoesStraightIntoTheHealthAndCountsForTheAttackersSide) {
  const Ref<Puppet> victim = place({}, {.detectionRange = 1});
  const Ref<Puppet> comrade = place({5, 0, 0});
  const Ref<Puppet> enemy = place({20, 0, 0}, {.team = 2});
  scene.runFor(0.2f);
  IDamageTakerProcessor& health = *victim->damageProcessorScript;
  health.processDamageExtra(10, comrade->getTeam());
  // A blow from the victim's own side hurts but leaves no enemy team behind.
  EXPECT_EQ(health.lastEnemyTeam(), std::nullopt);
  health.processDamageExtra(10, enemy->getTeam());
  health.processDamageExtra(10, enemy->getTeam());
  // Three blows in the same instant all count, unlike those of processDamage, which have a pause.
  EXPECT_EQ(victim->health(), Puppet::kHealth - 30);
  EXPECT_EQ(health.lastEnemyTeam(), 2);
  // The call passes a team and no unit, so there is nobody to turn on.
  EXPECT_EQ(victim->enemySearcher->closestEnemy, nullptr);
}

TEST_F(Damage, ALivingEnemysPartHurtsByItsOwnSpeed) {
  struct Case {
    int team;
    bool alive;
    float damage;
  };
  float lane = 0;
  // Speed 10 plus spin 2, divided by the resistance 4 and multiplied by the part's 1.5, gives 4.5.
  // A comrade's part and a dead enemy's part do nothing.
  for (const Case& hit : {Case{2, true, (10 + 2) / 4.f * 1.5f}, Case{1, true, 0}, Case{2, false, 0}}) {
    // Each case moves 5 along, out of reach of the units left by the one before. The rammer's line
    // reads the lane already advanced here.
    const Ref<Puppet> victim = place({lane += 5, 0, 0});
    const Ref<Puppet> rammer = place({lane + 0.3f, 0, -3}, {.team = hit.team});
    victim->zone->damageResistance = 4;
    addDamageInflicter(rammer->addTrigger(0.3f), *rammer, 1.5f);
    scene.runFor(0.2f);
    if (!hit.alive) rammer->kill();
    // Also done for the killed rammer, so its body still flies at the victim; 3 units at speed 10
    // take about 0.3 s of the 0.5 s run.
    rammer->body->setVelocity(kForward * 10.f);
    rammer->body->setAngularVelocity(kUp * 2.f);
    scene.runFor(0.5f);
    EXPECT_NEAR(Puppet::kHealth - victim->health(), hit.damage, 0.05f);
  }
}

TEST_F(Damage, AConstantPartHurtsEachEnemyOnceAndABladeOneOfThemInItsPause) {
  for (const bool isBlade : {false, true}) {
    const Vec3 here = kRight * (isBlade ? 10.f : 0.f);
    const Ref<Puppet> victims[]{place(here + kRight * 0.5f), place(here - kRight * 0.5f)};
    // The zones lie on both sides of the owner and reach nearly to its middle, so a part of 0.3
    // touches both at once.
    for (const auto& victim : victims) addHitZone(victim->addTrigger(0.45f), *victim, 1);
    const Ref<Puppet> owner = place(here, {.team = 2});
    scene.runFor(0.2f);
    Object& part = owner->addTrigger(0.3f);
    part.setLayer(Layer::Striker);
    if (isBlade) {
      auto& blade = part.add<SharpDamageInflicterMaster>();
      blade.animalScript = owner;
      blade.swordRigidBody = owner->body;
      auto& edge = part.add<SharpDamageInflicter>();
      edge.sharpDamageInflicterMaster = blade;
      edge.damage = 10;
    } else {
      auto& spikes = part.add<DamageInflicterConstant>();
      spikes.setOwner(*owner);
      spikes.damage = 10;
    }
    scene.runFor(1);
    // The sum is compared because it does not matter which victim the blade picks: 10 means one of
    // them was hurt once, 20 means both were.
    EXPECT_EQ(2 * Puppet::kHealth - victims[0]->health() - victims[1]->health(), isBlade ? 10 : 20);
    EXPECT_EQ(owner->health(), Puppet::kHealth);
  }
}

TEST_F(Damage, TheHealthMultiplierMakesNobodyImmortalAndRaisesNobody) {
  const Ref<Puppet> doubled = place({}, {.healthMultiplier = 2});
  const Ref<Puppet> frail = place({5, 0, 0}, {.healthMultiplier = 0});
  const Ref<Puppet> killedAtOnce = place({10, 0, 0});
  // The kill comes 0.04 s after placing, so whatever sets up the health later must leave a dead
  // unit at 0.
  scene.runFor(0.04f);
  killedAtOnce->kill();
  scene.runFor(0.2f);
  EXPECT_EQ(doubled->health(), 2 * Puppet::kHealth);
  EXPECT_EQ(killedAtOnce->health(), 0);
  // A multiplier of 0 must still leave a unit that can die.
  frail->kill();
  scene.runFor(0.1f);
  EXPECT_FALSE(frail);
}

TEST_F(Damage, VenomCapsHealthByWeightAndKillsAtOneHundred) {
  const Ref<Puppet> light = place({});
  const Ref<Puppet> heavy = place({5, 0, 0}, {}, 400);
  const Ref<Puppet> immune = place({10, 0, 0});
  const Ref<Puppet> diesOtherwise = place({15, 0, 0});
  // Has to be on the unit before the poison is given.
  immune->object().add<InfernalVenomImmunity>();
  scene.runFor(0.2f);
  for (const auto& victim : {light, heavy, immune, diesOtherwise}) {
    VenomInflicter::poison(*victim, VenomType::KOMODO_DRAGON, 10);
  }
  scene.runFor(0.1f);
  EXPECT_FLOAT_EQ(light->getMainHealthRatio(), 0.9f);
  // Four times the weight halves the loss: a dose of 10 takes 10% from the light unit and 5% from
  // the heavy one, which fits the square root of the weight.
  EXPECT_FLOAT_EQ(heavy->getMainHealthRatio(), 0.95f);

  // Poisoned but killed by other means, so the venom has to cope with a victim that dies before it
  // has run its course.
  diesOtherwise->kill();
  scene.runFor(20);
  // No second dose is given: the venom grows by itself and within these 20 s finishes the light
  // unit, while the heavy one still lives.
  EXPECT_FALSE(light);
  EXPECT_TRUE(heavy);
  EXPECT_EQ(immune->health(), Puppet::kHealth);
}

TEST_F(Damage, BloodShowsOnlyWithGoreOnAndThenDriesUp) {
  const Ref<Puppet> victim = place({});
  const auto bleed = [&] {
    openWound(*victim->zone, {kUp});
    burstBlood(BloodType::RED_BLOOD, kUp, victim->object());
    scene.runFor(2);
    return Effect::shownIn(scene).size();
  };
  scene.runFor(0.2f);
  // Effects that are shown anyway are counted first, so the later checks measure blood alone.
  const std::size_t withoutBlood = Effect::shownIn(scene).size();
  // The run without gore comes first, while no blood is left over to blur its count. The setting
  // is static, so the test ends with gore switched on again.
  GameSettings::setGoreOff();
  EXPECT_EQ(bleed(), withoutBlood);
  GameSettings::setGoreOn();
  EXPECT_GT(bleed(), withoutBlood + 9);
  scene.runFor(12);
  EXPECT_EQ(Effect::shownIn(scene).size(), withoutBlood);
}

class Hold : public PuppetStage {
protected:
  /// A biter whose hook touches whatever stands at the origin.
  Ref<ClawHook> placeBiter(float side, float mass, const ClawHookSettings& settings) {
    const Ref<Puppet> biter = place({0.6f * side, 0, 0}, {.team = 2}, mass);
    // A hook takes no hold while its unit's AI is off, so the biter has to be in battle already.
    biter->turnOnAI();
    return addClawHook(biter->addTrigger(0.3f), *biter, *biter->body, settings);
  }

  template <class Jaw>
  Jaw& addJaw(Puppet& biter, float biteTime) {
    Object& trigger = biter.addTrigger(0.3f);
    trigger.setLayer(Layer::Striker);
    Jaw& jaw = trigger.add<Jaw>();
    jaw.animalScript = biter;
    jaw.headRigidBody = biter.body;
    // Both ends of the range are equal, which fixes the length of the bite and lets the tests
    // count blows.
    jaw.biteTime = {biteTime, biteTime};
    jaw.damagePerSecond = 30;
    return jaw;
  }
};

TEST_F(Hold, SharesTheHeaviestMassAndDealsHalfItsDamage) {
  const Ref<Puppet> prey = place({}, {}, 10);
  const Ref<ClawHook> brief = placeBiter(1, 500, {.pierceTime = {1, 1}});
  const Ref<ClawHook> lasting = placeBiter(-1, 200, {.pierceTime = {4.3f, 4.3f}, .damagePerSecond = 50});
  scene.runFor(0.5f);
  // Prey of 10 held by biters of 500 and 200 takes the heaviest mass. When the first lets go it
  // falls to 200, and with the second to its own 10.
  EXPECT_EQ(prey->body->mass(), 500);
  // The hook still reports the prey's mass from before the hold.
  EXPECT_EQ(lasting->getPiercedRigidBodyMass(), 10);
  const float healthBefore = prey->health();
  scene.runFor(1);
  EXPECT_FALSE(brief->isPiercing());
  EXPECT_EQ(prey->body->mass(), 200);
  scene.runFor(3);
  EXPECT_EQ(prey->body->mass(), 10);
  // Health is first read at 0.5 s and the hold lasts 4.3 s, so 3.8 s remain: 50 * 3.8 / 2 = 95,
  // give or take 15.
  EXPECT_NEAR(healthBefore - prey->health(), 50 * 3.8f / 2, 15);
}

TEST_F(Hold, AJawLockHurtsOnceASecondWithAHeavierHead) {
  const Ref<Puppet> prey = place({});
  const Ref<Puppet> biter = place({0.6f, 0, 0}, {.team = 2}, 20);
  scene.runFor(0.2f);
  auto& jaw = addJaw<JawLock>(*biter, 3.5f);
  jaw.newHeadMass = 70;
  scene.runFor(1);
  EXPECT_EQ(biter->body->mass(), 70);
  scene.runFor(3);
  EXPECT_EQ(biter->body->mass(), 20);
  // A bite of 3.5 s hurts at 0, 1, 2 and 3 s: four blows of 30.
  EXPECT_EQ(prey->health(), Puppet::kHealth - 4 * jaw.damagePerSecond);
}

TEST_F(Hold, APairOfJawsClosesOnlyWhenBothTouchOneUnit) {
  const Ref<Puppet> prey = place({});
  const Ref<Puppet> bystander = place({1.2f, 0, 3});
  const Ref<Puppet> biter = place({0.6f, 0, 0}, {.team = 2}, 400);
  scene.runFor(0.2f);
  auto& upper = addJaw<TheropodJawLock>(*biter, 2.5f);
  auto& lower = addJaw<TheropodJawLock>(*biter, 2.5f);
  upper.otherJawLock = lower;
  lower.otherJawLock = upper;
  // Parts the jaws: the upper touches the prey and the lower the bystander, so they share no unit.
  lower.object().setPosition(bystander->body->position());
  scene.runFor(0.5f);
  // A jaw lists what it touches even while it is not biting, so a filled list does not mean a
  // closed bite.
  EXPECT_EQ(lower.getBittenObjects().size(), 1u);
  EXPECT_FALSE(upper.isBiting() || lower.isBiting());

  lower.object().setPosition(upper.position());
  scene.runFor(0.5f);
  EXPECT_TRUE(lower.isBiting());
  EXPECT_EQ(prey->body->mass(), 200);
  scene.runFor(2.5f);
  EXPECT_EQ(prey->body->mass(), 100);
  // A bite of 2.5 s hurts at 0, 1 and 2 s. The pair deals 3 * 30 = 90 and not twice that, so the
  // two jaws count as one.
  EXPECT_EQ(prey->health(), Puppet::kHealth - 3 * lower.damagePerSecond);
  EXPECT_THAT(upper.getBittenObjects(), testing::IsEmpty());
}

TEST_F(Hold, IsNotTakenBeforeTheBattle) {
  const Ref<Puppet> prey = place({});
  // Undoes the turnOnAI of placeBiter; the hook touches the prey for a full second without harming
  // it.
  placeBiter(1, 100, {.damagePerSecond = 50})->animalScript->turnOffAI();
  scene.runFor(1);
  EXPECT_EQ(prey->health(), Puppet::kHealth);
}

TEST_F(Hold, EndsWhenEitherSideIsGoneOrThePreyTearsLoose) {
  // The prey dies, the prey is deleted, a strong push tears it loose, or the hook itself is
  // deleted.
  const std::function<void(Puppet&, ClawHook&)> endings[]{
      [](Puppet& prey, ClawHook&) { prey.kill(); },
      [](Puppet& prey, ClawHook&) { destroy(prey.object()); },
      [](Puppet& prey, ClawHook&) { prey.body->addForce(kUp * 1e5f); },
      [](Puppet&, ClawHook& hook) { destroy(hook.object()); },
  };
  for (const auto& end : endings) {
    const Ref<Puppet> prey = place({}, {}, 300);
    // Nine seconds is far longer than a round, so time cannot be what ends the hold.
    const Ref<ClawHook> hook = placeBiter(1, 20, {.pierceTime = {9, 9}, .damagePerSecond = 5});
    // Kept separately, because the mass must still be readable after an ending that deletes the
    // hook.
    const Ref<RigidBody> jaw = hook->piercerRigidBody;
    scene.runFor(0.3f);
    ASSERT_EQ(jaw->mass(), 300);
    // Fetched before the ending, after which prey or hook may no longer lead to them. Destroying
    // both lets the next round start with an empty origin.
    const Ref<Object> roots[]{prey->object(), hook->animalScript->object()};
    end(*prey, *hook);
    scene.runFor(0.2f);
    EXPECT_EQ(jaw->mass(), 20);
    for (const auto& root : roots) destroy(root);
    scene.runFor(0.1f);
  }
}

TEST_F(Hold, OfWhatCannotMovePinsNothingAndLastsItsTime) {
  const Ref<Puppet> post = place({}, {}, 200);
  post->body->setKinematic(true);
  const Ref<ClawHook> hook =
      placeBiter(1, 20, {.pierceTime = {1.5f, 1.5f}, .damagePerSecond = 50, .ignoreTriggerExit = true});
  const Ref<RigidBody> claw = hook->piercerRigidBody;
  scene.runFor(0.3f);
  ASSERT_TRUE(hook->isPiercing());
  // A movable prey of 200 would have raised the claw to its own mass; a kinematic one leaves it at
  // 20.
  EXPECT_EQ(claw->mass(), 20);
  const Vec3 caught = claw->position();
  for (int i = 0; i < 25; ++i) {
    // The push is renewed before every fixed step to keep the claw moving away. Because
    // ignoreTriggerExit is set, losing touch does not end the hold, and its time does.
    claw->addForce(kRight * 600.f);
    scene.runFor(Clock::kDefaultFixedStep);
  }
  EXPECT_GT(distance(claw->position(), caught), 1) << "the claw is free";
  EXPECT_TRUE(hook->isPiercing());
  scene.runFor(1);
  EXPECT_FALSE(hook->isPiercing());
  EXPECT_LT(post->health(), Puppet::kHealth);
}

TEST_F(Hold, MovesPassOverPreyThatHasDiedOrGoneAndKnowItAsItWasAtTheBite) {
  for (const bool vanishes : {false, true}) {
    const Ref<Puppet> prey = place({}, {}, 40);
    const Ref<ClawHook> hook = placeBiter(1, 100, {.pierceTime = {9, 9}});
    const Ref<Object> roots[]{prey->object(), hook->animalScript->object()};
    scene.runFor(0.3f);
    ASSERT_EQ(heldPrey(*hook), prey.get());
    const float mass = hook->getPiercedAnimalMass();
    hurtHeldPrey(*hook, 100, hook->animalScript);
    woundHeldPrey(*hook, 50, *hook->animalScript);
    // Both moves deal their full 100 and 50, without the halving a hold applies to its own damage.
    // The hook is given no damagePerSecond, and the hold itself adds nothing.
    EXPECT_EQ(prey->health(), Puppet::kHealth - 150);

    vanishes ? destroy(prey->object()) : killHeldPrey(*hook);
    scene.runFor(0.1f);
    EXPECT_EQ(heldPrey(*hook), nullptr);
    // The same calls again, now without prey: they must pass over the missing unit, and the blood
    // burst reports false.
    hurtHeldPrey(*hook, 100, hook->animalScript);
    woundHeldPrey(*hook, 50, *hook->animalScript);
    killHeldPrey(*hook);
    EXPECT_FALSE(burstHeldPreysBlood(*hook, hook->animalScript->object()));
    // Mass and full health are remembered from the bite, so a move can still use them after the
    // prey is gone.
    EXPECT_EQ(hook->getPiercedAnimalMass(), mass);
    EXPECT_EQ(hook->getPiercedAnimalFullHealth(), Puppet::kHealth);
    for (const auto& root : roots) destroy(root);
    scene.runFor(0.1f);
  }
}

}  // namespace
}  // namespace tussle
