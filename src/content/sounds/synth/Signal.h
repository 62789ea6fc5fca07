#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace tussle {

inline constexpr int kSampleRate = 44'100;
inline constexpr float kSampleTime = 1.0f / kSampleRate;
inline constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// Mono sound at kSampleRate, full scale at 1.
using Signal = std::vector<float>;

inline std::size_t samplesIn(float seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

float peakOf(const Signal& signal);
/// Scales the signal so that its peak is `level`. Silence stays silent.
void normalise(Signal& signal, float level);
/// Rounds off the peaks; a `drive` of 0 changes nothing.
void saturate(Signal& signal, float drive);
/// Eases both ends to zero, over the given seconds, so that neither clicks.
void fadeEnds(Signal& signal, float fadeIn, float fadeOut);
/// Adds an outdoor echo that dies away in `time` seconds. The signal must have room for it at its end.
void addEcho(Signal& signal, float mix, float time);
/// Blends the last `overlap` seconds into the start and drops them, so that the end runs into the start.
void closeLoop(Signal& signal, float overlap);

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
public:
  struct Output {
    float low, band, high;
  };

  void tune(float frequency, float q);

  Output run(float input) {
    const float high = (input - (damping_ + gain_) * band_ - low_) * scale_;
    const float band = gain_ * high + band_;
    const float low = gain_ * band + low_;
    band_ = gain_ * high + band;
    low_ = gain_ * band + low;
    return {low, band * damping_, high};
  }

private:
  float gain_ = 0, damping_ = 1, scale_ = 1;
  float band_ = 0, low_ = 0;
};

/// The Q of a filter with no peak at its corner.
inline constexpr float kFlatQ = 0.707f;
/// Swept filters are retuned once in this many samples.
inline constexpr std::size_t kRetunePeriod = 16;

}  // namespace tussle
