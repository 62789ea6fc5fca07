#pragma once

#include <span>
#include <string_view>

#include "content/sounds/Sounds.h"
#include "engine/core/Math.h"

namespace tussle {

class Object;
class RigidBody;

/// What every unit, weapon and screen has in its toolbox. Higher layers add to it: `getAnimalScript` is with `IAnimal`.
namespace Util {

// Draws from `gameRandom()`: for what decides a battle. Sounds and effects use `effectsRandom()` instead.

/// Both ends included, in either form.
float rand(float min, float max);
int rand(int min, int max);
/// -1 or 1.
float negOrPos();
/// The list must not be empty.
int getRandFromList(std::span<const int> values);

// Steering, in the horizontal plane

float getDistance2D(const Vec3& point1, const Vec3& point2);
/// In 0..180 degrees. The way to the target is levelled; `forwardDir` is not.
float angleBetweenForwardDirAndAnimToTargetDir(const Vec3& forwardDir, const Vec3& anim, const Vec3& target);
/// The bearing of (x sideways, y forward) in radians: 0 is ahead, and it grows to the right.
float getAngle(float x, float y);
/// Turns `source` about its parent's vertical by at most `step` degrees.
void rotateTowardsOnYPlane(Object& source, const Object& target, float step);

/// Caps `value` at `max`: the smaller of the two.
constexpr float max(float value, float max) {
  return value > max ? max : value;
}
constexpr float clamp(float value, float min, float max) {
  return value > max ? max : value < min ? min : value;
}

/// On the object or its nearest ancestor that has one; else null.
RigidBody* getRigidBody(const Object& object);

// One-shots through the pool of `AudioManager`. Those with a `soundID` are heard at most once in about
// `timeTillNextPossibleSound` seconds, counting every caller that uses the same id.

void playSound(const AudioClip* sound, const Vec3& position, float volume, float spacialBlend, std::string_view soundID,
               float timeTillNextPossibleSound);
/// Any one of the sound's variants.
void playOneOf(Sound sounds, const Vec3& position, float volume, float spacialBlend);
void playOneOf(Sound sounds, const Vec3& position, float volume, float spacialBlend, std::string_view soundID,
               float timeTillNextPossibleSound);
/// Forgets when each id may sound again. Those times are on the scene clock, so a new battle scene must call this.
void initSoundTimes();

}  // namespace Util
}  // namespace tussle
