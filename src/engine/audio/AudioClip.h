#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tussle {

/// Sound as numbers: channels interleaved, full scale at 1.
struct Pcm {
  int sampleRate = 0;
  int channels = 1;
  std::vector<float> samples;
};

/// A sound that can be played. It knows its length and how to get its samples, which only an open `AudioDevice` asks
/// for, so a run without one pays nothing. Clips are passed as plain pointers and must outlive the device.
class AudioClip {
public:
  /// Runs on the device's loading thread. Throws when the samples cannot be had.
  using Loader = std::function<Pcm()>;

  AudioClip(std::string name, float length, Loader loader)
      : name_(std::move(name)), length_(length), loader_(std::move(loader)) {}

  const std::string& name() const { return name_; }
  /// Seconds, at pitch 1.
  float length() const { return length_; }
  Pcm load() const { return loader_(); }

private:
  std::string name_;
  float length_;
  Loader loader_;
};

}  // namespace tussle
