#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "lab/units/Arena.h"
#include "weapons/guns/HandGuns.h"

// Setting weapons up in an arena, for the film strips and the tests.
namespace tussle {
class IAttachedWeapon;
class Mine;
}  // namespace tussle

namespace tussle::lab {

/// Attaches a part as a tap would: where a ray from the direction `side` towards a body of the host meets it.
/// `body` is a name; empty is the main body.
IAttachedWeapon& mount(IAnimal& host, int partIndex, const Vec3& side = kUp, std::string_view body = {},
                       float scale = 1);

/// Ranks of five on team 2, the first centred on `front`, all facing -z.
std::vector<Ref<IAnimal>> placeCrowd(Arena& arena, int prefabIndex, int count, const Vec3& front);
/// Loose stone cubes along x, already live.
std::vector<Ref<Object>> placeWall(Arena& arena, const Vec3& foot, int length, int height);
Mine& placeMine(const Vec3& position);

/// A dummy of team 1 at the origin, with an empty object at arm's length whose -y points along z, to build a gun on.
struct GunRig {
  explicit GunRig(Arena& arena);

  GunHolder holder;
  Ref<Object> hand;
};

}  // namespace tussle::lab
