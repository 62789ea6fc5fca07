#include "lab/units/Battle.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Hash.h"
#include "engine/core/Log.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "lab/units/Arena.h"
#include "sandbox/battle/SandboxVictoryChecker.h"
#include "units/crawlers/monsters/HydraNew.h"
#include "units/framework/behaviour/RagdollAnimal.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/heads/ManyHeads.h"

namespace tussle::lab {
namespace {

int sideOf(int team) {
  return team == 1 ? 0 : 1;
}

float percentile(std::vector<float>& values, float share) {
  if (values.empty()) return 0;
  const auto nth = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
  std::ranges::nth_element(values, nth);
  return *nth;
}

double rounded(float value, double precision) {
  return std::round(value * precision) / precision;
}

void noteWidest(BattleReport& report, float start) {
  const JointGap widest = widestJointGap();
  if (widest.width <= report.widestGap) return;
  report.widestGap = widest.width;
  report.widestJoint = widest.joint->object().path();
  report.widestGapAt = now() - start;
}

int winnerOf(const BattleReport& report, const SandboxVictoryChecker* checker) {
  if (!checker) return report.survivors[0] == 0 ? 2 : report.survivors[1] == 0 ? 1 : 0;
  return checker->outcome() == BattleOutcome::Victory ? 1 : checker->outcome() == BattleOutcome::Defeat ? 2 : 0;
}

/// What a unit can lose: its own health, and that of each head which has its own. The body of a beast whose every
/// head has its own health only outlives them, so what it loses is nobody's damage.
std::vector<Ref<IDamageTakerProcessor>> healthsOf(const IAnimal& animal) {
  const ManyHeads* heads = animal.object().findInChildren<ManyHeads>();
  if (!heads) return {animal.damageProcessorScript};
  std::vector<Ref<IDamageTakerProcessor>> healths;
  bool isAnyUnits = false;
  for (int index = 0; index < heads->count(); ++index) {
    const ManyHeads::Head& head = heads->head(index);
    isAnyUnits = isAnyUnits || head.isUnits;
    if (!head.isUnits && head.health) healths.push_back(head.health);
  }
  if (isAnyUnits) healths.push_back(animal.damageProcessorScript);
  return healths;
}

/// The states of a many-headed unit's bites, which go on beside its own fight sub-states.
void noteBites(const IAnimal& animal, std::map<int, std::set<int>>& bites) {
  const auto* hydra = dynamic_cast<const HydraNew*>(&animal);
  if (!hydra) return;
  std::set<int>& states = bites[animal.getPrefabIndex()];
  for (int head = 0; head < HydraNew::kHeads; ++head) {
    states.insert(static_cast<int>(hydra->biteOf(static_cast<HydraNew::Head>(head))));
  }
}

/// Follows the health of every unit that has been in the battle, those that join it later too. What a unit loses in a
/// step counts for the side of the enemy that hurt it last: nobody deals what it loses before any enemy has hurt it,
/// such as its full health set anew or a fall, nor what the teams of one side do to each other.
class Scorekeeper {
public:
  void count(BattleReport& report) {
    for (const Fighter& fighter : fighters_) {
      if (const std::optional<int> dealer = dealerOf(fighter)) {
        report.damage[*dealer] += std::max(0.f, fighter.health - fighter.processor->health);
      }
    }
    fighters_.clear();
    report.survivors = {};
    for (const Ref<IAnimal>& animal : IAnimal::animalRegister) {
      const int side = sideOf(animal->getTeam());
      for (const Ref<IDamageTakerProcessor>& health : healthsOf(*animal)) {
        fighters_.push_back({health, side, health->health});
      }
      ++report.survivors[side];
      if (animal->mode == AIMode::FIGHT) {
        report.fightStates[animal->getPrefabIndex()].insert(animal->subState);
        noteBites(*animal, report.biteStates);
      }
    }
  }

  void addTo(Hash& hash) const {
    for (const Fighter& fighter : fighters_) hash.add(fighter.health);
  }

private:
  struct Fighter {
    Ref<IDamageTakerProcessor> processor;
    int side;
    float health;
  };

  /// The side that dealt what the fighter lost since it was last counted.
  static std::optional<int> dealerOf(const Fighter& fighter) {
    if (!fighter.processor) return std::nullopt;
    const std::optional<int> enemy = fighter.processor->lastEnemyTeam();
    if (!enemy || sideOf(*enemy) == fighter.side) return std::nullopt;
    return sideOf(*enemy);
  }

  std::vector<Fighter> fighters_;
};

/// Runs on after the verdict and adds what each side still deals: rockets in the air and bombs on their fuses land
/// after their units have fallen. Everything else in the report stays as it was at the verdict.
void countAftermath(Scene& scene, float seconds, Scorekeeper& scores, FlingWatch& flings, BattleReport& report) {
  BattleReport after = report;
  for (int step = roundToInt(seconds / kStep); step > 0; --step) {
    scene.runFrame(kStep);
    scores.count(after);
    flings.look();
  }
  report.damage = after.damage;
}

}  // namespace

BattleReport watchBattle(Scene& scene, float limit, const std::function<void()>& afterStep, float aftermath) {
  using Timer = std::chrono::steady_clock;
  const int faultsBefore = faultCount();
  const float start = now();
  const SandboxVictoryChecker* checker = scene.root().findInChildren<SandboxVictoryChecker>();
  BattleReport report;
  Scorekeeper scores;
  FlingWatch flings(scene);
  std::vector<float> stepMs;
  std::vector<float> gaps;

  scores.count(report);
  for (int step = roundToInt(limit / kStep); step > 0 && winnerOf(report, checker) == 0; --step) {
    const Timer::time_point before = Timer::now();
    scene.runFrame(kStep);
    stepMs.push_back(std::chrono::duration<float, std::milli>(Timer::now() - before).count());
    std::ranges::copy(jointGaps(), std::back_inserter(gaps));
    noteWidest(report, start);
    scores.count(report);
    flings.look();
    if (afterStep) afterStep();
  }

  report.winner = winnerOf(report, checker);
  report.seconds = now() - start;
  report.jointGapP99 = percentile(gaps, 0.99f);
  report.stepMsMedian = percentile(stepMs, 0.5f);
  report.stepMsP99 = percentile(stepMs, 0.99f);
  report.stepMsMax = percentile(stepMs, 1);
  Hash hash;
  scores.addTo(hash.add(physicsHash()));
  report.hash = hash.value();
  if (report.winner != 0) countAftermath(scene, aftermath, scores, flings, report);
  report.fastest = flings.fastest();
  report.faults = faultCount() - faultsBefore;
  return report;
}

std::string BattleReport::toJson() const {
  nlohmann::ordered_json json{
      {"winner", winner},
      {"seconds", rounded(seconds, 100)},
      {"survivors", survivors},
      {"damage", {rounded(damage[0], 10), rounded(damage[1], 10)}},
      {"faults", faults},
      {"jointGapP99", rounded(jointGapP99, 1e4)},
      {"widestGap",
       {{"metres", rounded(widestGap, 1e4)}, {"joint", widestJoint}, {"second", rounded(widestGapAt, 100)}}},
      {"fastest",
       {{"metresPerSecond", rounded(fastest.metresPerSecond, 10)},
        {"unit", fastest.unit},
        {"template", fastest.prefabIndex},
        {"second", rounded(fastest.second, 100)}}},
      {"stepMs",
       {{"median", rounded(stepMsMedian, 1e3)}, {"p99", rounded(stepMsP99, 1e3)}, {"max", rounded(stepMsMax, 1e3)}}},
      {"hash", fmt::format("{:016x}", hash)},
  };
  for (const auto& [index, states] : fightStates) json["fightStates"][std::to_string(index)] = states;
  for (const auto& [index, states] : biteStates) json["biteStates"][std::to_string(index)] = states;
  return json.dump();
}

}  // namespace tussle::lab
