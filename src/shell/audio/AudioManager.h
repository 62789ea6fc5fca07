#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace tussle {

/// A one-shot that waits for a pooled source.
struct AudioJob {
  const AudioClip* audioClip = nullptr;
  Vec3 position{0};
  float volume = 1;
  /// 0 is flat; 1 is placed in the world.
  float spacialBlend = 1;
};

/// The scene's pool of sources for one-shots, which bounds how many sound at once. Every frame it plays the waiting
/// jobs in order, and drops those that find no free source. Add one to an object of its own; it makes its sources.
class AudioManager final : public Component {
public:
  static constexpr int kPoolSize = 30;

  /// A job without a clip is dropped, and so is every job while no manager has started.
  static void addAudioJob(const AudioJob& audioJob);
  /// Ahead of all that wait.
  static void addAudioJobPriority(const AudioJob& audioJob);

  /// The whole pool, free or not, from the start step on. Slow motion lowers their pitch.
  std::span<const Ref<AudioSource>> audioSources() const { return audioSources_; }

private:
  bool startsEarly() const override { return true; }
  void start() override;
  void update() override;

  void play(const AudioJob& job);

  std::vector<Ref<AudioSource>> audioSources_;
  std::deque<Ref<AudioSource>> availableAudioSources_;
  std::deque<AudioJob> audioJobsQueue_;
};

}  // namespace tussle
