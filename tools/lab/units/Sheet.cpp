#include "lab/units/Sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "lab/units/Performer.h"
#include "shell/Util.h"
#include "shell/settings/GameSettings.h"
#include "units/beasts/SwarmBug.h"
#include "units/beasts/SwarmBugHive.h"
#include "units/framework/behaviour/RagdollAnimal.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/props/AnimalStats.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "units/humans/Demon.h"
#include "units/humans/HillGiant.h"

namespace tussle::lab {
namespace {

constexpr int kColumns = 6;
constexpr int kRowsOfOneStrip = 4;
/// Of a swarm's sheet, all of them of its attack.
constexpr int kRowsOfASwarm = 3;
constexpr int kFrameWidth = 300;
constexpr int kFrameHeight = 230;
constexpr float kLongestWait = 60;
/// Metres.
constexpr float kLongFlight = 100;

struct Take {
  const Casting& casting;
  const SheetOptions& options;
};

/// Runs until the unit is well on its way, and turns the view with it so that it is seen as when it faces z.
float travel(Performer& unit, bool atARun) {
  constexpr float kUnderWay = 20;
  const Vec3 goal = unit.orderAway(atARun);
  unit.arena.runUntil([&] { return Util::getDistance2D(unit.mainBody->position(), goal) < kUnderWay; }, kLongestWait);
  return 180;
}

/// Sends a flyer straight ahead, and runs until it has `left` metres to go.
float flyUntil(Performer& unit, float left) {
  const Vec3 goal = unit.orderAway(true, -kLongFlight);
  unit.arena.runUntil([&] { return Util::getDistance2D(unit.mainBody->position(), goal) < left; }, kLongestWait);
  return 0;
}

/// Has the unit play the attack that the take names, in place of those it would draw.
void rehearse(Performer& unit, const Take& take) {
  if (take.options.move < 0) return;
  if (auto* demon = dynamic_cast<Demon*>(unit.animal.get())) return demon->rehearse(take.options.move);
  if (auto* giant = dynamic_cast<HillGiant*>(unit.animal.get())) return giant->rehearse(take.options.move);
  throw std::invalid_argument("Only a demon or a hill giant plays an attack by its number");
}

IDamageTakerProcessor& startFight(Performer& unit, const Take& take) {
  constexpr float kDummyToughness = 30;
  constexpr Vec3 kOpponentPlace{1, 0, 22};
  if (take.options.opponent == 0)
    return *unit.faceDummy(unit.targetHeights().front(), kDummyToughness).damageProcessorScript;
  IAnimal& opponent = unit.arena.place(take.options.opponent, kOpponentPlace, 180, {.team = 2});
  unit.arena.startBattle();
  return *opponent.damageProcessorScript;
}

/// The scene time of the first blow that lands from close by, or else of the first of all. A second run with the same
/// seed can then begin to film just before it.
float timeOfFirstBlow(const Take& take) {
  constexpr float kCloseBy = 8;
  Performer unit(take.casting);
  rehearse(unit, take);
  const Ref<IDamageTakerProcessor> victim = startFight(unit, take);
  float health = victim->health;
  std::optional<float> first;
  const bool close = unit.arena.runUntil(
      [&] {
        if (std::exchange(health, victim->health) <= victim->health) return false;
        first = first.value_or(now());
        return distance(victim->bloodPoolPosition->position(), unit.mainBody->position()) <
               kCloseBy * take.casting.scale;
      },
      kLongestWait);
  return close ? now() : first.value_or(kLongestWait / 4);
}

struct Strip {
  std::string_view name;
  /// Seconds between pictures, for a unit whose main body is a metre up.
  float interval;
  /// The size of the view, over that of the unit.
  float room;
  /// Brings the unit to where the filming begins, and answers the degrees to turn the view by.
  float (*prepare)(Performer& unit, const Take& take, float blowTime);
  bool needsWings = false;
};

constexpr Strip kStrips[]{
    {"walk", 0.14f, 1.12f, [](Performer& unit, const Take&, float) { return travel(unit, false); }},
    {"run", 0.08f, 1.12f, [](Performer& unit, const Take&, float) { return travel(unit, true); }},
    {"attack", 0.12f, 1.3f,
     [](Performer& unit, const Take& take, float start) {
       startFight(unit, take);
       unit.arena.run(std::max(0.f, start - now()));
       return 0.f;
     }},
    {"getUp", 0.6f, 1.15f,
     [](Performer& unit, const Take&, float) {
       unit.arena.run(1);
       unit.arena.runUntil([&] { return unit.shove(), unit.uprightness() < 0.3f; }, 3);
       return 0.f;
     }},
    {"die", 0.5f, 1.15f,
     [](Performer& unit, const Take&, float) {
       unit.arena.run(1);
       unit.animal->kill();
       return 0.f;
     }},
    {"takeOff", 0.2f, 1.12f,
     [](Performer& unit, const Take&, float) { return unit.orderAway(true, -kLongFlight), 0.f; }, true},
    {"cruise", 0.09f, 1.12f, [](Performer& unit, const Take&, float) { return flyUntil(unit, kLongFlight / 2); }, true},
    {"land", 0.4f, 1.12f, [](Performer& unit, const Take&, float) { return flyUntil(unit, 6); }, true},
};

/// The main body of the unit that the performer rides.
Ref<Object> mountOf(const Performer& unit) {
  for (RagdollAnimal* mount : unit.root->findAllInChildren<RagdollAnimal>()) {
    if (mount != unit.animal.get()) return mount->mainRigidBody->object();
  }
  throw std::invalid_argument("It rides no mount");
}

/// The bugs of a hive, once it has started; none for any other unit.
std::vector<Ref<SwarmBug>> swarmOf(Performer& unit) {
  const auto* hive = dynamic_cast<const SwarmBugHive*>(unit.animal.get());
  if (!hive) return {};
  unit.arena.run(kStep);
  return {hive->bugs().begin(), hive->bugs().end()};
}

/// A swarm is filmed about the enemy that it comes down on, which holds still better than the bugs do.
std::optional<Bounds> swarmView(const std::vector<Ref<SwarmBug>>& swarm) {
  constexpr Vec3 kHalfSize{3, 2, 3};
  for (const Ref<SwarmBug>& bug : swarm) {
    if (bug && bug->enemySearcher && bug->enemySearcher->closestDamagePoint) {
      return Bounds::around(bug->enemySearcher->closestDamagePoint->position(), kHalfSize);
    }
  }
  return std::nullopt;
}

void film(Image& sheet, int firstRow, int rows, const Strip& strip, const Take& take) {
  constexpr float kFramesBeforeBlow = 3;
  constexpr float kRoomForWings = 1.3f;
  const float blowTime = strip.name == "attack" ? timeOfFirstBlow(take) : 0;
  Performer unit(take.casting);
  rehearse(unit, take);
  const Ref<Object> subject = take.options.mount ? mountOf(unit) : unit.mainBody;
  const std::vector<Ref<SwarmBug>> swarm = swarmOf(unit);
  GameSettings::setGoreOn();
  AnimalStats::showAnimalHP = false;
  Bounds atRest = skinBounds(*unit.root);
  for (const MeshRenderer* gear : unit.root->findAllInChildren<MeshRenderer>()) atRest.include(gear->measureBounds());
  const float room = strip.room * (unit.flyer() ? kRoomForWings : 1);
  const Vec3 offset = atRest.center() - horizontal(subject->position());
  const float height = subject->position().y;
  const float interval =
      take.options.every > 0 ? take.options.every : strip.interval * std::sqrt(std::max(1.f, height));

  const float turn = strip.prepare(unit, take, blowTime - kFramesBeforeBlow * interval);
  if (take.options.killed && unit.animal) unit.animal->kill();
  unit.arena.run(take.options.from);
  Viewpoint viewpoint = take.options.viewpoint;
  viewpoint.yaw += turn;
  Object& sun = SunLight::oneIn(unit.arena.scene())->object();
  sun.setRotation(fromYaw(turn) * sun.rotation());
  for (int frame = 0; frame < rows * kColumns; ++frame) {
    const Vec3 body = subject->position();
    const Vec3 centre = horizontal(body) + fromYaw(turn) * offset + kUp * std::max(0.f, body.y - 1.3f * height);
    const Bounds view = swarmView(swarm).value_or(Bounds::around(centre, atRest.size() * (room / 2)));
    sheet.paste(photograph(unit.arena.scene(), view, viewpoint, kFrameWidth - 1, kFrameHeight - 1),
                frame % kColumns * kFrameWidth, (firstRow + frame / kColumns) * kFrameHeight);
    unit.arena.run(interval);
  }
}

}  // namespace

Image drawSheet(const Casting& casting, const SheetOptions& options) {
  constexpr Pixel kGutter{20, 20, 20, 255};
  const Take take{casting, options};
  const bool isSwarm = [&] { return Performer(casting).animal->object().find<SwarmBugHive>() != nullptr; }();
  if (options.only.empty() && isSwarm) {
    Image sheet(kColumns * kFrameWidth, kRowsOfASwarm * kFrameHeight, kGutter);
    film(sheet, 0, kRowsOfASwarm, *std::ranges::find(kStrips, "attack", &Strip::name), take);
    return sheet;
  }
  if (options.only.empty()) {
    std::vector<Strip> strips(std::begin(kStrips), std::end(kStrips));
    if (!Performer(casting).flyer()) std::erase_if(strips, std::mem_fn(&Strip::needsWings));
    Image sheet(kColumns * kFrameWidth, static_cast<int>(strips.size()) * kFrameHeight, kGutter);
    for (int row = 0; const Strip& strip : strips) film(sheet, row++, 1, strip, take);
    return sheet;
  }
  const Strip* strip = std::ranges::find(kStrips, options.only, &Strip::name);
  if (strip == std::end(kStrips)) throw std::invalid_argument(fmt::format("There is no strip '{}'", options.only));
  Image sheet(kColumns * kFrameWidth, kRowsOfOneStrip * kFrameHeight, kGutter);
  film(sheet, 0, kRowsOfOneStrip, *strip, take);
  return sheet;
}

}  // namespace tussle::lab
