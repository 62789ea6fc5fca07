/*
 * Helpers that battle code calls for random draws, flat distances, turning and one-shot sounds. A
 * sound with an id must first get its turn from `takeTurn`, which reads and updates `soundTimes`;
 * only then does its job go to `AudioManager`. That table outlives a scene, so it has to be
 * cleared when the scene clock starts again.
 */
#include "shell/Util.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"
#include "shell/audio/AudioManager.h"

namespace tussle::Util {
namespace {

// Rounded, and to stay so: every unit's steering is tuned with these.
constexpr float kHalfTurn = 3.14159f;
constexpr float kQuarterTurn = 1.5708f;

/// Gaps vary a little, so that a stream of hits does not tick like a clock.
constexpr float kShortestGap = 0.8f, kLongestGap = 1.2f;

/// For each sound id, the scene time after which it may sound again.
std::map<std::string, float, std::less<>> soundTimes;

const OnRestart forgetSoundTimes(initSoundTimes);

// A refused call leaves the stored time alone, so asking often does not lengthen the silence. With
// a gap of 1 at scene time 10, the next turn comes after a moment between 10.8 and 11.2.
bool takeTurn(std::string_view soundID, float gap) {
  auto turn = soundTimes.find(soundID);
  if (turn == soundTimes.end()) {
    // A new id skips the time test, so it is heard even at scene time 0, where `now() <= 0` would
    // refuse it.
    turn = soundTimes.emplace(soundID, 0).first;
  } else if (now() <= turn->second) {
    return false;
  }
  turn->second = now() + gap * effectsRandom().range(kShortestGap, kLongestGap);
  return true;
}

}  // namespace

float rand(float min, float max) {
  return gameRandom().range(min, max);
}

int rand(int min, int max) {
  // `below` leaves out its upper end, hence the + 1; `max` must therefore be less than the largest
  // int.
  return gameRandom().below(min, max + 1);
}

float negOrPos() {
  // The int literals choose the int overload. A float draw would hardly ever be exactly 0.
  return rand(0, 1) == 0 ? -1.f : 1.f;
}

int getRandFromList(std::span<const int> values) {
  return gameRandom().pick(values);
}

float getDistance2D(const Vec3& point1, const Vec3& point2) {
  return length(horizontal(point2 - point1));
}

float angleBetweenForwardDirAndAnimToTargetDir(const Vec3& forwardDir, const Vec3& anim, const Vec3& target) {
  return angleBetween(forwardDir, horizontal(target - anim));
}

// `atan` alone cannot tell ahead from behind, so half a turn is added on the side of x when y is
// negative: (1, -1) gives -0.785 + 3.142 = 2.356, and (-1, -1) gives -2.356. The point (0, 0)
// counts as ahead.
float getAngle(float x, float y) {
  if (x == 0) return y >= 0 ? 0 : kHalfTurn;
  if (y == 0) return std::copysign(kQuarterTurn, x);
  return std::atan(x / y) + (y > 0 ? 0 : std::copysign(kHalfTurn, x));
}

void rotateTowardsOnYPlane(Object& source, const Object& target, float step) {
  const Vec3 local = source.toLocalPoint(target.position());
  const float yaw = getAngle(local.x, local.z) * kRadiansToDegrees;
  // The yaw is measured from where `source` faces now, so it is added to the present angles. With
  // a step of 5, a target 3 degrees off is met exactly, not overshot. `step` must not be negative.
  source.setLocalEulerAngles(source.localEulerAngles() + kUp * clamp(yaw, -step, step));
}

RigidBody* getRigidBody(const Object& object) {
  return object.findInParents<RigidBody>();
}

void playSound(const AudioClip* sound, const Vec3& position, float volume, float spacialBlend, std::string_view soundID,
               float timeTillNextPossibleSound) {
  // The turn is spent first, so a job that `AudioManager` drops still silences its id for the gap.
  if (takeTurn(soundID, timeTillNextPossibleSound)) AudioManager::addAudioJob({sound, position, volume, spacialBlend});
}

void playOneOf(Sound sounds, const Vec3& position, float volume, float spacialBlend) {
  AudioManager::addAudioJob({sounds.pick(), position, volume, spacialBlend});
}

void playOneOf(Sound sounds, const Vec3& position, float volume, float spacialBlend, std::string_view soundID,
               float timeTillNextPossibleSound) {
  if (takeTurn(soundID, timeTillNextPossibleSound)) playOneOf(sounds, position, volume, spacialBlend);
}

void initSoundTimes() {
  soundTimes.clear();
}

}  // namespace tussle::Util
