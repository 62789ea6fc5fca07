/*
 * Copies x, y and z between the engine's Vec3 and Bullet's btVector3, in both directions.
 */
#pragma once

#include <LinearMath/btVector3.h>

#include "engine/core/Math.h"

namespace tussle::physics {

inline btVector3 toBullet(Vec3 v) {
  return {v.x, v.y, v.z};
}
inline Vec3 fromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

}  // namespace tussle::physics
