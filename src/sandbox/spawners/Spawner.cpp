/*
 * Runs the spawner blocks. Each spawner in the scene stands in one shared list and, once enabled,
 * creates units on a jittered cooldown while its own limits and the shared cap allow. A new unit
 * is deployed, recorded together with any units inside it, and sent out by a short routine. Those
 * records feed the shared count of living units until the corpse check drops them. A unit of
 * another team that enters the trigger can switch the spawner off.
 */
#include "sandbox/spawners/Spawner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "content/sounds/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "sandbox/maps/PlacedThings.h"
#include "shell/Util.h"
#include "shell/audio/AudioManager.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/core/IBattlefield.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "units/framework/targeting/IAnimalInfo.h"
#include "weapons/common/LooseThings.h"

namespace tussle {
namespace {

// Seconds.
constexpr float kStartSpread = 0.1f;
constexpr float kPeriodJitter = 0.05f;
constexpr float kCountDelay = 0.05f;
constexpr float kSendOutDelay = 0.1f;
constexpr float kCorpseCheckPeriod = 1;
constexpr float kCorpseLife = 10;

constexpr int kTeamsWithALight = 7;
constexpr float kTurnOffVolume = 0.5f;
constexpr float kTurnOffSpatialBlend = 0.5f;

std::vector<Spawner*> standing;

/// Metres that a unit of that mass runs to make room for the next.
float runOutDistance(float mass) {
  // The bounds are exclusive: a mass of 30 already runs 6 m, and one of 300 runs 9 m.
  return mass < 30 ? 5 : mass < 100 ? 6 : mass < 300 ? 7.5f : 9;
}

}  // namespace

const std::vector<Spawner*>& Spawner::spawners() {
  return standing;
}

// The sum is 64 bits wide, since a few spawners with huge limits would overflow an int. Two
// spawners of 100 each reach 200 and do not outgrow the cap; one more unit would.
bool Spawner::mayOutgrowTheCap() {
  std::int64_t allowed = 0;
  for (const Spawner* spawner : standing) allowed += spawner->mostAliveAtOnce();
  return allowed > kMostLivingSpawned;
}

// The tightest of the three limits wins: 50 in total, 10 of the type and 30 of any type give 10. A
// negative setting counts as 0, so that it cannot hide what other spawners add to the sum.
int Spawner::mostAliveAtOnce() const {
  return std::max(0, std::min({settings.maxUnitsToBeSpawned, settings.maxUnitsOfThisTypeAtAGivenTime,
                               settings.maxUnitsOfAnyTypeAtAGivenTime}));
}

int Spawner::livingCreated() const {
  return static_cast<int>(std::ranges::count_if(createdUnits_, [](const CreatedUnit& unit) {
    return unit.animal && unit.animal->isAlive() && unit.isOnItsOwn();
  }));
}

// A unit that came with no maker passes at once. One that came inside another passes when its body
// no longer hangs under the maker, or when either reference is empty.
bool Spawner::CreatedUnit::isOnItsOwn() const {
  return !maker || !body || !body->isUnder(*maker);
}

void Spawner::onEnable() {
  standing.push_back(this);
}

void Spawner::onDisable() {
  std::erase(standing, this);
}

void Spawner::showTeamLight() {
  if (lightAnimator && settings.team >= 1 && settings.team <= kTeamsWithALight) {
    lightAnimator->play(fmt::format("Team{}", settings.team));
  }
}

void Spawner::enableSpawner() {
  active_ = true;
  // The random part, up to 0.1 s, keeps spawners that are enabled together from all creating in
  // the same frame.
  nextSpawn_.start(settings.initialSpawnDelay + Util::rand(0.f, kStartSpread));
}

// This reads the count that lags 0.05 s behind creation, so the answer stays true for a moment
// after the last unit is made.
bool Spawner::isSpawnerStillProducing() const {
  return spawnCount_ < settings.maxUnitsToBeSpawned && !isSwitchedOff_ && hasTemplate();
}

void Spawner::animalEntered(int otherTeam) {
  if (!active_ || otherTeam == settings.team || !settings.canBeDeactivated) return;
  active_ = false;
  isSwitchedOff_ = true;
  if (lightAnimator) lightAnimator->crossFade("Disabled", 1);
  AudioManager::addAudioJob({soundClip("spawner_off"), position(), kTurnOffVolume, kTurnOffSpatialBlend});
}

void Spawner::update() {
  if (!active_) return;
  if (nextSpawn_.isOver()) {
    // The cooldown restarts before the limits are asked, so a spawner that is held back tries
    // again after a whole period, not in each frame. With the jitter, the shortest wait is 0.2 -
    // 0.05 = 0.15 s.
    nextSpawn_.start(std::max(settings.spawnPeriod, kShortestPeriod) + Util::rand(-kPeriodJitter, kPeriodJitter));
    if (canSpawn()) createUnit();
  }
  if (nextCorpseCheck_.tryStart(kCorpseCheckPeriod)) destroyCorpses();
}

bool Spawner::hasTemplate() const {
  return placedThings && placedThings->holds(settings.unitPrefabIndex, PrefabKind::Unit);
}

// The type is counted within the spawner's team only. These two counts take in units that no
// spawner made, while the last one adds up what all standing spawners have alive.
bool Spawner::canSpawn() const {
  int ofTeam = 0, ofType = 0;
  for (const Ref<IAnimal>& animal : IAnimal::animalRegister) {
    if (animal->getTeam() != settings.team) continue;
    ++ofTeam;
    ofType += animal->getPrefabIndex() == settings.unitPrefabIndex;
  }
  int livingSpawned = 0;
  for (const Spawner* spawner : standing) livingSpawned += spawner->livingCreated();
  return hasTemplate() && createdCount_ < settings.maxUnitsToBeSpawned &&
         ofType < settings.maxUnitsOfThisTypeAtAGivenTime && ofTeam < settings.maxUnitsOfAnyTypeAtAGivenTime &&
         livingSpawned < kMostLivingSpawned;
}

void Spawner::createUnit() {
  const std::optional<Vec3> place = placedThings->placeForSpawned(settings.unitPrefabIndex, spawnPosition->pose());
  // Nothing has been counted yet, so a blocked place costs the spawner no unit and the next period
  // tries again.
  if (!place) return;
  PrefabsManager& prefabs = *placedThings->prefabsManager;
  Object& body = *prefabs.createUnit(settings.unitPrefabIndex, *place, spawnPosition->rotation(), 1);
  body.setParent(placedThings->spawnedItems.get());
  IAnimal& animal = body.get<IAnimal>();
  deployUnit(animal,
             {.team = settings.team,
              .aiOverride = settings.AIMode,
              .detectionRange = settings.maxDetectionRange,
              .healthMultiplier = settings.HPMultiplier,
              .damageMultiplier = settings.damageMultiplier},
             *placedThings->battlefield, prefabs);

  ++createdCount_;
  createdUnits_.push_back({body, animal});
  // Units inside the body are recorded with it as their maker, but do not use up the spawner's
  // total: a unit with two others inside adds three records and one to the count.
  for (IAnimal* inside : body.findAllInChildren<IAnimal>()) {
    if (inside != &animal) createdUnits_.push_back({inside->object(), *inside, body});
  }
  after(seconds(kCountDelay), [this] { ++spawnCount_; });
  startRoutine(turnOnAIAndMoveAnim(animal));
}

Routine Spawner::turnOnAIAndMoveAnim(Ref<IAnimal> animal) {
  co_await seconds(kSendOutDelay);
  // The unit may have died or gone during the wait, so it is looked at again before use.
  if (!animal || !animal->isAlive()) co_return;
  animal->turnOnAI();
  // The scan has to come before the closest enemy is read, or a new unit would run out past an
  // enemy beside it.
  animal->enemySearcher->scanForEnemies();
  if (const Ref<IAnimalInfo> enemy = animal->enemySearcher->closestEnemy) {
    animal->forceAnimalToAttackChosenEnemy(*enemy);
  } else {
    animal->forceAnimalToRunToDestination(spawnPosition->pose() * (kForward * runOutDistance(animal->getAnimalMass())));
  }
}

// A record goes as soon as its animal is gone, so each corpse is scheduled for removal at most
// once. A dead unit still under its maker is only dropped from the list, as its body goes with the
// maker's.
void Spawner::destroyCorpses() {
  std::erase_if(createdUnits_, [this](const CreatedUnit& unit) {
    if (!unit.animal && unit.body && unit.isOnItsOwn() && settings.removeCorpses) {
      destroyAfter(*unit.body, kCorpseLife);
      removeLitterOf(*unit.body, kCorpseLife);
    }
    return !unit.animal;
  });
}

void SpawnerDeactivator::onTriggerEnter(Collider& other) {
  if (const auto* unit = other.object().find<IAnimalInfo>()) spawner->animalEntered(unit->getTeam());
}

}  // namespace tussle
