#include <fmt/core.h>

#include <limits>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Pictures.h"
#include "lab/commands/Commands.h"
#include "lab/units/Photographer.h"
#include "lab/weapons/Range.h"
#include "shell/settings/GameSettings.h"
#include "units/framework/props/AnimalStats.h"
#include "units/framework/weapons/IAttachedWeapon.h"
#include "weapons/explosives/Mine.h"
#include "weapons/explosives/Poojectile.h"

namespace tussle::lab {
namespace {

constexpr int kLegionnaire = 33;
constexpr int kDynamite = 4001;

struct Options {
  std::string subject;
  std::string out;
  int host = 8;
  std::string body;
  int enemies = 10;
  float range = 24;
  float from = 0;
  float every = 0.25f;
  float zoom = 1;
  int seed = 1;
  /// The host's health over its own.
  float health = 1;
  /// On the side facing the enemies, and not on top.
  bool front = false;
  Viewpoint viewpoint{.yaw = -70, .pitch = 14, .fieldOfView = 30};
};

/// What a stage films: a box as the scene starts, and what the box follows as it moves.
struct Shot {
  Bounds bounds;
  /// Where it is empty, the box stays where it was.
  Ref<Object> subject;
  /// Those who may stand between the camera and the subject.
  std::vector<Ref<IAnimal>> crowd;
  /// What the subject stands out of.
  Ref<Object> host;
};

/// Each of these sets its scene, starts it, and answers what to look at.
using Stage = Shot (*)(Arena&, const Options&);

Shot stagePart(Arena& arena, const Options& options) {
  IAnimal& host = arena.place(options.host, {}, 0, {.healthMultiplier = options.health});
  IAttachedWeapon& part = mount(host, std::stoi(options.subject), options.front ? kForward : kUp, options.body);
  auto crowd = placeCrowd(arena, kLegionnaire, options.enemies, kForward * options.range);
  arena.startBattle();
  return {{{-2, 0, -3}, {2, skinBounds(host.object()).max.y + 1, options.range + 1}},
          part.object(),
          std::move(crowd),
          host.getHeightReference()};
}

Shot stageWall(Arena& arena, const Options& options) {
  mount(arena.place(kLegionnaire, {}), kDynamite, kForward);
  placeWall(arena, {0, 0, -2.5f}, 7, 3);
  placeCrowd(arena, kLegionnaire, options.enemies, kForward * 2.5f);
  arena.startBattle();
  return {{{-5, 0, -9}, {5, 6, 9}}};
}

Shot stageMines(Arena& arena, const Options&) {
  for (int i = 1; i <= 3; ++i) {
    placeMine(kForward * (5.f * i));
    arena.place(kLegionnaire, {1, 0, 5.f * i + 1});
  }
  placeMine(kUp * 0.01f).detonateMine();
  return {{{-3, 0, -3}, {3, 5, 18}}};
}

/// Has a gun on the rig shoot at the middle one of a row of soldiers, as often as it is told.
template <class Trigger>
Shot stageRig(Arena& arena, const Options& options, const GunRig& rig, float period, Trigger pull) {
  constexpr int kShots = 40;
  const Ref<Object> target = placeCrowd(arena, kLegionnaire, 3, kForward * options.range)[1]->getHeightReference();
  for (int shot = 0; shot < kShots; ++shot) rig.holder.animal->after(seconds(period * shot), [=] { pull(*target); });
  return {{{-1, 0, -1}, {1, 3, options.range + 2}}};
}

Shot stageShotgun(Arena& arena, const Options& options) {
  const GunRig rig(arena);
  const Ref gun = Shotgun::addTo(*rig.hand, rig.holder);
  return stageRig(arena, options, rig, 1, [gun](Object& target) { gun->shoot(target.position()); });
}

Shot stageRifle(Arena& arena, const Options& options) {
  const GunRig rig(arena);
  const Ref gun = MachineGun::addTo(*rig.hand, rig.holder);
  return stageRig(arena, options, rig, 0.15f, [gun](Object& target) { gun->shoot(target); });
}

Shot stageDung(Arena& arena, const Options& options) {
  const GunRig rig(arena);
  return stageRig(arena, options, rig, 2, [rig](Object& target) {
    constexpr float kFlightTime = 0.5f;
    const Vec3 way = target.position() - rig.hand->position();
    Poojectile::addTo(*rig.hand).launch(*rig.holder.animal, way / kFlightTime + kUp * kGravity * kFlightTime / 2.f);
  });
}

Stage stageOf(const std::string& subject) {
  constexpr std::pair<std::string_view, Stage> kStages[]{{"wall", stageWall},
                                                         {"mines", stageMines},
                                                         {"shotgun", stageShotgun},
                                                         {"rifle", stageRifle},
                                                         {"dung", stageDung}};
  for (const auto& [name, stage] : kStages) {
    if (name == subject) return stage;
  }
  if (subject.empty() || subject.size() > 4 || subject.find_first_not_of("0123456789") != std::string::npos) {
    throw std::invalid_argument(fmt::format("'{}' is neither a part's index nor a scene", subject));
  }
  return stagePart;
}

/// How many of the crowd stand between a camera looking along `direction` and the subject: a soldier's head, chest and
/// hips each count where they are nearer the camera than the subject and within a shoulder's width of the sight line.
/// A camera that does not look at the subject from the side it stands out to sees its host first, and counts as
/// blocked.
int blockersOfView(const Shot& shot, const Vec3& direction) {
  constexpr float kLeastOutward = 0.1f;
  const Vec3 outward = shot.host ? normalized(shot.subject->position() - shot.host->position()) : shot.subject->up();
  if (dot(-direction, outward) < kLeastOutward) return std::numeric_limits<int>::max();
  constexpr float kHeadAboveChest = 0.35f;
  constexpr float kHipsBelowChest = 0.6f;
  constexpr float kShoulder = 0.45f;
  constexpr float kInFront = 0.25f;
  const Vec3 subject = shot.subject->position();
  int count = 0;
  for (const Ref<IAnimal>& soldier : shot.crowd) {
    if (!soldier.isReadable()) continue;
    const Vec3 chest = soldier->getHeightReferencePos();
    for (const Vec3& point : {chest + kUp * kHeadAboveChest, chest, chest - kUp * kHipsBelowChest}) {
      const Vec3 way = point - subject;
      const float towardsCamera = -dot(way, direction);
      count += towardsCamera > kInFront && length(way + direction * towardsCamera) < kShoulder;
    }
  }
  return count;
}

/// The side, all the way round and as high again above the ground, from which the fewest of the crowd hide the subject:
/// a part on the front works inside the crowd, and from one fixed side it is soon behind a soldier, or behind its host
/// once the host turns. Of the clearest sides, the nearest to the one asked for wins.
Viewpoint clearestViewpoint(const Shot& shot, const Viewpoint& asked) {
  constexpr float kYawStep = 30;
  constexpr int kYawSteps = 6;
  constexpr float kHigher = 25;
  Viewpoint best = asked;
  int fewest = std::numeric_limits<int>::max();
  for (const float pitch : {asked.pitch, asked.pitch + kHigher}) {
    for (int step = 0; step <= 2 * kYawSteps; ++step) {
      const int away = (step + 1) / 2 * (step % 2 ? 1 : -1);
      const Viewpoint view{
          .yaw = asked.yaw + kYawStep * static_cast<float>(away), .pitch = pitch, .fieldOfView = asked.fieldOfView};
      const int blockers = blockersOfView(shot, fromEuler({view.pitch, view.yaw, 0}) * kForward);
      if (blockers < fewest) std::tie(best, fewest) = std::tie(view, blockers);
    }
  }
  return best;
}

/// Where the box goes in each picture. A part on top is seen with its host, whose box follows the part as the host is
/// pushed about; one on the front is seen in the middle of the picture, with its host on one side and the crowd it
/// works on at the other.
Bounds viewOf(const Shot& shot, const Bounds& start, const Vec3& subjectAtStart, bool onFront) {
  if (!shot.subject) return start;
  const Vec3 subject = shot.subject->position();
  if (onFront) return Bounds::around(subject, Vec3(start.size().x / 2));
  return {start.min + subject - subjectAtStart, start.max + subject - subjectAtStart};
}

int film(const Options& options) {
  constexpr int kColumns = 3;
  constexpr int kRows = 4;
  constexpr int kWidth = 600;
  constexpr int kHeight = 330;
  const int faultsBefore = faultCount();
  Arena arena(options.seed);
  GameSettings::setGoreOn();
  AnimalStats::showAnimalHP = false;
  const Shot shot = stageOf(options.subject)(arena, options);
  const Bounds start = Bounds::around(shot.bounds.center(), shot.bounds.size() / (2 * options.zoom));
  const Vec3 subjectAtStart = shot.subject ? shot.subject->position() : Vec3(0);

  arena.run(options.from);
  Image sheet(kColumns * kWidth, kRows * kHeight);
  for (int frame = 0; frame < kColumns * kRows; ++frame) {
    const Bounds view = viewOf(shot, start, subjectAtStart, options.front);
    const Viewpoint viewpoint =
        shot.subject && options.front ? clearestViewpoint(shot, options.viewpoint) : options.viewpoint;
    sheet.paste(photograph(arena.scene(), view, viewpoint, kWidth - 1, kHeight - 1), frame % kColumns * kWidth,
                frame / kColumns * kHeight);
    arena.run(options.every);
  }
  savePicture(options.out, sheet);
  return faultCount() == faultsBefore ? 0 : 1;
}

}  // namespace

Command weaponCommand() {
  const auto options = std::make_shared<Options>();
  return {"weapon",
          "Draws a film strip of a weapon at work on legionnaires",
          {{"SUBJECT", &options->subject, "A part's index, or one of wall, mines, shotgun, rifle and dung"},
           {"OUT", &options->out, "The picture to write"},
           {"--host", &options->host, "The index of the unit that carries the part"},
           {"--body", &options->body, "The name of the body that it goes on top of"},
           {"--enemies", &options->enemies, "How many"},
           {"--range", &options->range, "Metres to them"},
           {"--from", &options->from, "Seconds before the first picture"},
           {"--every", &options->every, "Seconds between pictures"},
           {"--zoom", &options->zoom, "Above 1 is closer"},
           {"--seed", &options->seed, ""},
           {"--health", &options->health, "The host's health over its own"},
           {"--front", &options->front, "Mounts the part on the side that faces the enemies"},
           {"--yaw", &options->viewpoint.yaw,
            "Degrees: -90 is from the right, 0 from behind; with --front, the nearest side that the crowd leaves open"},
           {"--pitch", &options->viewpoint.pitch, "Degrees above the ground that the camera looks down from"}},
          [options] { return film(*options); }};
}

}  // namespace tussle::lab
