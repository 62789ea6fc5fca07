#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Playback.h"

namespace tussle {

/// One playing of a clip. The id of one that has ended is harmless.
enum class VoiceId : std::uint64_t { None };

/// The way out to the speakers, on OpenAL Soft. The game makes one and updates it after every frame; tests and the lab
/// make none. When there is no sound device, or it is unplugged, it says so once and the game goes on in silence.
class AudioDevice {
public:
  enum class Output {
    Speakers,
    /// Nothing is heard; `record` does the mixing.
    Memory,
  };

  explicit AudioDevice(Output output = Output::Speakers);
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  /// Null while there is nothing to play on.
  static AudioDevice* current();

  /// Loads a clip in the background. One that was not preloaded starts late, by the time it takes to load.
  void preload(const AudioClip& clip);
  /// Starts the voices that are due, and places all of them round the listener.
  void update();
  /// Waits for all loading, updates, and answers the next seconds of the stereo mix. For `Output::Memory`.
  Pcm record(float seconds);

  // For `AudioSource`. Each takes effect at the next update.

  VoiceId start(const AudioClip& clip, const Playback& playback, float fromTime = 0);
  void adjust(VoiceId voice, const Playback& playback);
  /// Fades out over a few milliseconds, since a cut would click.
  void stop(VoiceId voice);

private:
  struct Connection;

  void close();

  std::unique_ptr<Connection> connection_;
};

}  // namespace tussle
