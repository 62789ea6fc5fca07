/*
 * Puts weapons and their targets into an arena. Parts are mounted by raycast onto a host already
 * placed, crowds and walls are laid out on grids counted from an index, and a gun rig hangs its
 * grip points on a dummy's body. A mount that fails throws, so callers get a live reference.
 */
#include "lab/weapons/Range.h"

#include <fmt/core.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "sandbox/blocks/BuildingBlock.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "weapons/explosives/Mine.h"

namespace tussle::lab {

IAttachedWeapon& mount(IAnimal& host, int partIndex, const Vec3& side, std::string_view body, float scale) {
  constexpr float kStandOff = 3;
  IAnimalRigidBodyControl& registry = *host.rigidBodyControlScript;
  const Object* carrier = body.empty() ? &registry.object() : host.object().findDescendant(body);
  if (!carrier) throw std::invalid_argument(fmt::format("{} has no body '{}'", host.object().name, body));

  // The ray starts 3 units out from the centre of mass and ends there, so it meets the surface
  // facing `side`. Parts already attached can stop it too, and the new part joins whichever body
  // was hit, not necessarily `carrier`.
  const Ray tap{carrier->get<RigidBody>().worldCenterOfMass() + normalized(side) * kStandOff, -side};
  const auto hit = raycast(tap, kStandOff, {Layer::Body, Layer::MainBody, Layer::AttachedPart});
  IAttachedWeapon* part = hit ? registry.attachWeapon(partIndex, scale, 1, hit->point, fromToRotation(kUp, hit->normal),
                                                      *hit->collider->attachedBody())
                              : nullptr;
  if (!part) throw std::invalid_argument(fmt::format("Part {} cannot be mounted on {}", partIndex, host.object().name));
  return *part;
}

std::vector<Ref<IAnimal>> placeCrowd(Arena& arena, int prefabIndex, int count, const Vec3& front) {
  constexpr int kRank = 5;
  constexpr float kSpacing = 1.5f;
  // Centres the first rank: 7 units give 2, so x runs from -3 to 3 after spacing. The two left
  // over start the second rank at x = -3, 1.5 further along z, and are not centred.
  const float middle = static_cast<float>(std::min(count, kRank) - 1) / 2;
  std::vector<Ref<IAnimal>> crowd;
  for (int i = 0; i < count; ++i) {
    const Vec3 place(static_cast<float>(i % kRank) - middle, 0, i / kRank);
    crowd.emplace_back(arena.place(prefabIndex, front + place * kSpacing, 180, {.team = 2}));
  }
  return crowd;
}

std::vector<Ref<Object>> placeWall(Arena& arena, const Vec3& foot, int length, int height) {
  constexpr int kStoneCube = 1064;
  const PrefabEntry& cube = *arena.prefabs().getPrefab(kStoneCube);
  std::vector<Ref<Object>> wall;
  for (int i = 0; i < length * height; ++i) {
    // With a length of 4, cube 5 lands at x = -0.5 in the second row, counted in cube heights.
    const Vec3 place(static_cast<float>(i % length) - static_cast<float>(length - 1) / 2, i / length, 0);
    wall.emplace_back(cube.create({foot + place * cube.height}))->get<BuildingBlock>().enableBlock();
  }
  return wall;
}

Mine& placeMine(const Vec3& position) {
  return Mine::prefab().create({position}).get<Mine>();
}

GunRig::GunRig(Arena& arena) {
  constexpr Vec3 kGrip{0.25f, 0.15f, 0.45f};
  IAnimal& dummy = arena.placeDummy({}, {.team = 1});
  Object& body = dummy.getHeightReference();
  holder = {dummy, body.get<RigidBody>(), body.addChild("Palm", {kGrip})};
  hand = body.addChild("Hand", {kGrip, angleAxis(-90, kRight)});
}

}  // namespace tussle::lab
