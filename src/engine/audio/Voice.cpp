#include "engine/audio/Voice.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/ClipBuffers.h"

namespace tussle {
namespace {

/// The mixer ramps to a new gain within one of its periods; this is several.
constexpr std::chrono::milliseconds kFadeOut{100};
/// The mixer's speakers stand this far to each side, so a sound from there is wholly in one ear.
constexpr float kSpeakerAngle = 30 * kDegreesToRadians;

}  // namespace

Voice::~Voice() {
  if (source_ != AL_NONE) alDeleteSources(1, &source_);
}

void Voice::stop() {
  silentAt_ = std::chrono::steady_clock::now() + kFadeOut;
}

bool Voice::update(ClipBuffers& buffers, const Pose& listener) {
  if (source_ == AL_NONE) {
    if (silentAt_) return false;
    const std::optional<ALuint> buffer = buffers.request(clip_);
    return !buffer || begin(*buffer, listener);
  }
  apply(listener);
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING && (!silentAt_ || std::chrono::steady_clock::now() < *silentAt_);
}

bool Voice::begin(ALuint buffer, const Pose& listener) {
  if (buffer == AL_NONE) return false;
  alGenSources(1, &source_);
  if (source_ == AL_NONE) return false;
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
  // Distance is ours to work out; and music goes to the speakers as it was recorded.
  alSourcef(source_, AL_ROLLOFF_FACTOR, 0);
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  alSourcef(source_, AL_SEC_OFFSET, fromTime_);
  apply(listener);
  alSourcePlay(source_);
  return true;
}

void Voice::apply(const Pose& listener) const {
  const Heard heard = hear(playback, listener);
  const float angle = heard.pan * kSpeakerAngle;
  alSourcef(source_, AL_GAIN, silentAt_ ? 0 : heard.gain);
  alSourcef(source_, AL_PITCH, playback.pitch);
  alSourcei(source_, AL_LOOPING, playback.loop);
  alSource3f(source_, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
}

}  // namespace tussle
