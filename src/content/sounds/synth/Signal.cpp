/*
 * Works on whole signals in place: levels, saturation, fades, echo and loop joins, plus the tuning
 * of the swept filter. The echo feeds the dry sound to several delay lines side by side, adds up
 * their repeats, smears the sum through a chain of diffusers and mixes it back under the original.
 * Saturation leaves the level changed, so a caller that needs a given peak normalises afterwards.
 */
#include "content/sounds/synth/Signal.h"

#include <algorithm>
#include <array>

namespace tussle {
namespace {

// 19,845 Hz. The tangent in Filter::tune runs off to infinity at half the sample rate, so the
// frequency is held below that.
constexpr float kHighestFrequency = 0.45f * kSampleRate;

// Delays in samples, with no common factor so that their repeats never line up.
constexpr std::array<std::size_t, 6> kEchoDelays{1433, 1789, 2213, 2741, 3373, 4099};
constexpr std::array<std::size_t, 3> kDiffusionDelays{557, 337, 149};
constexpr float kDiffusion = 0.6f;
constexpr float kEchoBrightness = 0.35f;  // Air swallows the highs of each repeat.
constexpr float kDiedAway = 0.001f;       // -60 dB

// Half a cosine wave from 0 towards 1: a quarter of the way gives 0.146, halfway 0.5. With `step`
// below `steps` it never quite gets to 1.
float ease(std::size_t step, std::size_t steps) {
  return 0.5f - 0.5f * std::cos(0.5f * kTurn * static_cast<float>(step) / static_cast<float>(steps));
}

void addRepeats(const Signal& dry, std::size_t delay, float time, Signal& wet) {
  // The loss per pass is chosen so that the passes that fit into `time` multiply to 0.001. A delay
  // of 1433 samples is 32.5 ms, so for 1 s each pass keeps about 0.8.
  const float feedback = std::pow(kDiedAway, static_cast<float>(delay) * kSampleTime / time);
  Signal line(delay);
  float dulled = 0;
  for (std::size_t i = 0; i < dry.size(); ++i) {
    // The slot still holds what was written `delay` samples ago, so it must be read before it is
    // overwritten below.
    float& slot = line[i % delay];
    dulled += kEchoBrightness * (slot - dulled);
    wet[i] += dulled;
    slot = dry[i] + dulled * feedback;
  }
}

// An all-pass: it spreads each click over time but leaves the balance of frequencies as it was. A
// lone 1 comes out as -0.6, then 0.64 after one delay, then 0.384.
void diffuse(Signal& signal, std::size_t delay) {
  Signal line(delay);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    float& slot = line[i % delay];
    const float fed = signal[i] + kDiffusion * slot;
    signal[i] = slot - kDiffusion * fed;
    slot = fed;
  }
}

}  // namespace

float peakOf(const Signal& signal) {
  float peak = 0;
  for (const float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

void normalise(Signal& signal, float level) {
  const float peak = peakOf(signal);
  if (peak == 0) return;
  for (float& sample : signal) sample *= level / peak;
}

void saturate(Signal& signal, float drive) {
  if (drive == 0) return;
  // Setting the peak to `drive` first makes the effect independent of how loud the input was.
  // Afterwards the peak is tanh(drive), about 0.76 for a drive of 1.
  normalise(signal, drive);
  for (float& sample : signal) sample = std::tanh(sample);
}

void fadeEnds(Signal& signal, float fadeIn, float fadeOut) {
  // In a signal shorter than its fades, the two overlap and multiply.
  const std::size_t in = std::min(samplesIn(fadeIn), signal.size());
  const std::size_t out = std::min(samplesIn(fadeOut), signal.size());
  for (std::size_t i = 0; i < in; ++i) signal[i] *= ease(i, in);
  for (std::size_t i = 0; i < out; ++i) signal[signal.size() - 1 - i] *= ease(i, out);
}

void addEcho(Signal& signal, float mix, float time) {
  if (mix == 0) return;
  Signal wet(signal.size());
  for (const std::size_t delay : kEchoDelays) addRepeats(signal, delay, time, wet);
  for (const std::size_t delay : kDiffusionDelays) diffuse(wet, delay);
  // The delay lines are unrelated, so their powers add rather than their peaks; hence the square
  // root.
  const float gain = mix / std::sqrt(static_cast<float>(kEchoDelays.size()));
  for (std::size_t i = 0; i < signal.size(); ++i) signal[i] += gain * wet[i];
}

void closeLoop(Signal& signal, float overlap) {
  const std::size_t count = samplesIn(overlap);
  // The signal must be at least as long as the overlap, since this subtraction is unsigned.
  const std::size_t length = signal.size() - count;
  for (std::size_t i = 0; i < count; ++i) {
    const float share = ease(i, count);
    // At i = 0 this is exactly the sample that followed the last one kept, so the loop runs on
    // without a jump. The square roots keep the summed power even for unrelated sounds.
    signal[i] = std::sqrt(share) * signal[i] + std::sqrt(1 - share) * signal[length + i];
  }
  signal.resize(length);
}

// Only the coefficients change, not the filter's memory, so it can be called in the middle of a
// signal.
void Filter::tune(float frequency, float q) {
  gain_ = std::tan(0.5f * kTurn * std::min(frequency, kHighestFrequency) * kSampleTime);
  damping_ = 1 / q;
  scale_ = 1 / (1 + gain_ * (gain_ + damping_));
}

}  // namespace tussle
