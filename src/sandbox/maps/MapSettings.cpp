/*
 * Converts the settings that need more than a plain `getProp` or `setProp`: the camera's start and
 * the wind, kept as fixed-point integers, and the range check of the locks.
 */
#include "sandbox/maps/MapSettings.h"

#include <algorithm>
#include <climits>

namespace tussle {
namespace {

constexpr int kCameraFactor = 1000;
constexpr int kWindFactor = 100;
/// Wind is stored one higher, so that an absent setting, which reads 1, is a calm.
constexpr int kCalm = 1;

}  // namespace

CameraPose MapSettings::getCameraStart() {
  CameraPose pose;
  // The first key alone decides whether a pose was stored; `setCameraStart` writes all six.
  if (!sandBoxMap.props.contains(kCameraPosition)) return pose;
  for (int axis = 0; axis < 3; ++axis) {
    pose.position[axis] = fromFixedPoint(sandBoxMap.getProp(kCameraPosition + axis), kCameraFactor);
    pose.eulerAngles[axis] = fromFixedPoint(sandBoxMap.getProp(kCameraAngles + axis), kCameraFactor);
  }
  return pose;
}

void MapSettings::setCameraStart(const CameraPose& pose) {
  for (int axis = 0; axis < 3; ++axis) {
    sandBoxMap.setProp(kCameraPosition + axis, toFixedPoint(pose.position[axis], kCameraFactor));
    sandBoxMap.setProp(kCameraAngles + axis, toFixedPoint(pose.eulerAngles[axis], kCameraFactor));
  }
}

// Leaves an absent setting absent, so the getters built on it can be const.
int MapSettings::storedOr(Key key, int fallback) const {
  const auto found = sandBoxMap.props.find(key);
  return found == sandBoxMap.props.end() ? fallback : found->second;
}

// A stored 251 reads as 2.5. The clamp keeps the subtraction from overflowing at INT_MIN, as the
// one in `setWind` does for the addition at INT_MAX.
float MapSettings::getWind(Key key) {
  return fromFixedPoint(std::max(sandBoxMap.getProp(key), INT_MIN + kCalm) - kCalm, kWindFactor);
}

void MapSettings::setWind(Key key, float value) {
  sandBoxMap.setProp(key, std::min(toFixedPoint(value, kWindFactor), INT_MAX - kCalm) + kCalm);
}

void MapSettings::setLock(int key, int state) {
  if (key >= kFirstUnitLock && key <= kLastUnitLock) sandBoxMap.setProp(key, state);
}

}  // namespace tussle
