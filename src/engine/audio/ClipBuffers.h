#pragma once

#include <AL/al.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace tussle {

class AudioClip;

/// Turns clips into OpenAL buffers on a thread of its own, so that no frame waits for a synthesis or a file.
/// Private to `AudioDevice`, whose context must be current for as long as this lives.
class ClipBuffers {
public:
  ClipBuffers();
  ~ClipBuffers();

  /// Loads the clip when nothing more urgent is waiting.
  void preload(const AudioClip& clip);
  /// The clip's buffer, or AL_NONE for one that failed to load. Nothing yet means that it is now first in line.
  std::optional<ALuint> request(const AudioClip& clip);
  void waitUntilIdle();
  /// Why loads have failed since the last call, for the main thread to log.
  std::vector<std::string> takeErrors();

private:
  void work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<const AudioClip*> waiting_;
  std::unordered_map<const AudioClip*, ALuint> buffers_;
  std::vector<std::string> errors_;
  std::jthread worker_;
};

}  // namespace tussle
