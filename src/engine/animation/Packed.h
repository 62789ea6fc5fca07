/*
 * Turns rotations, vectors, colours and switches into the four numbers of a track key, and all but
 * vectors back; both directions must keep the same order of components.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

// Tracks hold every kind of value as four numbers.
namespace tussle {

inline Vec4 packed(const Quat& q) {
  return {q.x, q.y, q.z, q.w};
}
inline Vec4 packed(const Vec3& v) {
  return {v, 0};
}
inline Vec4 packed(const Color& c) {
  return {c.r, c.g, c.b, c.a};
}
inline Vec4 packed(bool on) {
  return Vec4(on ? 1 : 0);
}

inline Quat unpackedRotation(const Vec4& v) {
  return quatXyzw(v.x, v.y, v.z, v.w);
}
inline Color unpackedColor(const Vec4& v) {
  return {v.x, v.y, v.z, v.w};
}
inline bool unpackedSwitch(const Vec4& v) {
  return v.x != 0;
}

}  // namespace tussle
