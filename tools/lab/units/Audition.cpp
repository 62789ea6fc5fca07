#include "lab/units/Audition.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/physics/Joint.h"
#include "lab/units/Exclusions.h"
#include "lab/units/FlightTrials.h"
#include "lab/units/Performer.h"
#include "shell/Util.h"
#include "units/beasts/SwarmBugHive.h"
#include "units/framework/behaviour/RagdollAnimal.h"
#include "units/framework/damage/IDamageTakerProcessor.h"

namespace tussle::lab {
namespace {

/// Below this `Performer::uprightness` a unit has fallen, whatever it thinks itself.
constexpr float kFallen = 0.5f;

bool hasFallen(const Performer& unit) {
  return !unit.isOnItsFeet() || unit.uprightness() < kFallen;
}

Trial stands(const Casting& casting) {
  constexpr float kDuration = 30;
  constexpr float kLongestSlide = 0.5f;
  Performer unit(casting);
  const Vec3 start = unit.mainBody->position();
  float slide = 0;
  const bool fell = unit.arena.runUntil(
      [&] {
        slide = std::max(slide, Util::getDistance2D(unit.mainBody->position(), start));
        return hasFallen(unit);
      },
      kDuration);
  return {.passed = !fell && slide < kLongestSlide,
          .figures = {{"seconds", now()}, {"slide", slide}, {"height", unit.mainBody->position().y}}};
}

/// Its speed is taken between two distances from the goal: after the turn, and before any unit slows to a walk. A run
/// must come near its speed limit, and not pass it by more than the sway of a stride.
Trial travels(const Casting& casting, bool atARun) {
  constexpr float kLimit = 90;
  constexpr float kTimedFrom = 22;
  constexpr float kTimedTo = 11;
  constexpr float kLeastShareOfLimit = 0.7f;
  constexpr float kMostShareOfLimit = 1.1f;
  Performer unit(casting);
  const auto* ragdoll = dynamic_cast<const RagdollAnimal*>(unit.animal.get());
  const float reach = (ragdoll ? ragdoll->traits().orders.arrival : 1) + casting.scale;
  const float speedLimit = atARun && ragdoll ? ragdoll->runSpeedLimit() : 0;

  const Vec3 goal = unit.orderAway(atARun);
  const float start = now();
  float left = 0;
  float timed = 0;
  unit.arena.runUntil(
      [&] {
        left = Util::getDistance2D(unit.mainBody->position(), goal);
        if (left < kTimedFrom && left > kTimedTo) timed += kStep;
        return left < reach || hasFallen(unit);
      },
      kLimit);
  const bool fell = hasFallen(unit);
  const float speed = left <= kTimedTo ? (kTimedFrom - kTimedTo) / timed : 0;
  const bool keepsToLimit = speedLimit == 0 || speed <= kMostShareOfLimit * speedLimit;
  Trial trial{.passed = !fell && left < reach && speed >= kLeastShareOfLimit * speedLimit && keepsToLimit,
              .figures = {{"seconds", now() - start}, {"left", left}, {"speed", speed}, {"fell", fell}}};
  if (atARun) trial.figures["speedLimit"] = speedLimit;
  return trial;
}

Trial getsUp(const Casting& casting) {
  constexpr float kLimit = 15;
  /// At scale 1 and below. A larger unit's gaits play slower by its scale, and it tips as much slower: a long snake
  /// twice the size rolls onto its side in about 3.3 s.
  constexpr float kLongestShove = 3;
  constexpr float kOnItsSide = 0.3f;
  constexpr float kLeastHeightShare = 0.75f;
  /// Long enough to see a unit that rises and falls again.
  constexpr float kSteadyFor = 10;
  Performer unit(casting);
  unit.arena.run(1);
  const float standing = unit.heightShare();
  const bool knockedOver = unit.arena.runUntil(
      [&] {
        if (!unit.animal || unit.uprightness() < kOnItsSide) return true;
        unit.shove();
        return false;
      },
      kLongestShove * std::max(casting.scale, 1.0f));

  const float start = now();
  float lastDown = start;
  const bool stood = unit.arena.runUntil(
      [&] {
        if (hasFallen(unit) || unit.heightShare() < kLeastHeightShare * standing) lastDown = now();
        return now() - lastDown > kSteadyFor;
      },
      kLimit + kSteadyFor);
  return {.passed = knockedOver && stood, .figures = {{"seconds", lastDown - start}, {"knockedOver", knockedOver}}};
}

Trial hurts(const Casting& casting) {
  constexpr float kLimit = 60;
  Trial trial;
  const std::vector<float> heights = Performer(casting).targetHeights();
  for (const float height : heights) {
    Performer unit(casting);
    const Ref<IDamageTakerProcessor> dummy = unit.faceDummy(height).damageProcessorScript;
    trial.passed = unit.arena.runUntil([&] { return !dummy->isAlive(); }, kLimit);
    trial.figures = {{"seconds", now()}, {"dummyHeight", height}, {"damage", dummy->actualInitHealth - dummy->health}};
    if (*trial.passed) break;
  }
  return trial;
}

/// Each joint with the spring of its drive.
std::vector<std::pair<Ref<ConfigurableJoint>, float>> springsOf(const Performer& unit) {
  std::vector<std::pair<Ref<ConfigurableJoint>, float>> springs;
  for (ConfigurableJoint* joint : unit.root->findAllInChildren<ConfigurableJoint>()) {
    if (joint->object().findInParents<IAnimal>() == unit.animal.get())
      springs.emplace_back(joint, joint->drive().spring);
  }
  return springs;
}

/// The share of the joints that have lost at least half of their spring, or let go altogether. Jaws, feet and hands
/// may keep theirs.
float weakenedShare(const std::vector<std::pair<Ref<ConfigurableJoint>, float>>& before) {
  int weakened = 0;
  for (const auto& [joint, spring] : before) weakened += !joint || joint->drive().spring <= spring / 2;
  return before.empty() ? 1 : static_cast<float>(weakened) / static_cast<float>(before.size());
}

Trial rests(const Casting& casting) {
  constexpr float kLimit = 10;
  /// A corpse lies lower than this share of its standing height, or than these metres if it stood low anyway.
  constexpr float kLyingShare = 0.75f;
  constexpr float kLyingHeight = 0.7f;
  constexpr float kLeastWeakened = 0.5f;
  /// A corpse grows light after a second, which may wake it: sleep before that does not count.
  constexpr float kSettlingTime = 1.5f;
  Performer unit(casting);
  unit.arena.run(2);
  const float standing = unit.mainBody->position().y;
  const auto springs = springsOf(unit);
  const float start = now();
  unit.animal->kill();
  unit.arena.run(kSettlingTime);
  const bool sleeps = unit.arena.runUntil([&] { return std::ranges::all_of(unit.bodies(), &RigidBody::isSleeping); },
                                          kLimit - kSettlingTime);
  const float height = unit.mainBody->position().y;
  const float weakened = weakenedShare(springs);
  const bool limp =
      weakened >= kLeastWeakened && height < std::max(kLyingShare * standing, kLyingHeight * casting.scale);
  return {.passed = sleeps && limp,
          .figures = {{"seconds", now() - start}, {"height", height}, {"weakened", weakened}, {"limp", limp}}};
}

struct TrialKind {
  std::string_view name;
  Trial (*hold)(const Casting&);
  bool needsWings = false;
  bool needsSwarm = false;
};

constexpr TrialKind kTrials[]{
    {"stands", stands},
    {"walks", [](const Casting& casting) { return travels(casting, false); }},
    {"runs", [](const Casting& casting) { return travels(casting, true); }},
    {"getsUp", getsUp},
    {"hurts", hurts},
    {"rests", rests},
    {"takesOff", takesOff, true},
    {"cruises", cruises, true},
    {"swoops", swoops, true},
    {"swarms", swarms, false, true},
};

}  // namespace

Audition audition(const Casting& casting, const std::string& only) {
  const int faultsBefore = faultCount();
  Audition result;
  const auto [flies, swarms] = [&] {
    const Performer performer(casting);
    return std::pair{performer.flyer() != nullptr,
                     dynamic_cast<const SwarmBugHive*>(performer.animal.get()) != nullptr};
  }();
  for (const TrialKind& kind : kTrials) {
    if ((kind.needsWings && !flies) || (kind.needsSwarm && !swarms)) continue;
    if (!only.empty() && kind.name != only) continue;
    const std::string_view exclusion = exclusionOf(casting.index, kind.name);
    Trial& trial =
        result.trials.emplace_back(exclusion.empty() ? kind.hold(casting) : Trial{.reason = std::string(exclusion)});
    trial.name = kind.name;
  }
  if (result.trials.empty()) throw std::invalid_argument(fmt::format("There is no trial '{}'", only));
  result.faults = faultCount() - faultsBefore;
  return result;
}

bool Audition::passed() const {
  return faults == 0 && std::ranges::all_of(trials, [](const Trial& trial) { return trial.passed.value_or(true); });
}

std::string Audition::toJson() const {
  nlohmann::ordered_json json;
  for (const Trial& trial : trials) json[trial.name] = trial.passed ? nlohmann::ordered_json(*trial.passed) : nullptr;
  for (const Trial& trial : trials) {
    if (!trial.passed) json["reasons"][trial.name] = trial.reason;
    for (const auto& [name, value] : trial.figures) json["figures"][trial.name][name] = std::round(value * 100.0) / 100;
  }
  json["faults"] = faults;
  return json.dump();
}

}  // namespace tussle::lab
