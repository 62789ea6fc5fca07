/*
 * Measures finished samples and returns a phrase for each fault found. Samples that are not finite
 * or are nearly silent end the check at once, because the later measurements would mean little.
 * Clicks are then looked for channel by channel, at the seam of a loop or at the two ends of any
 * other sound.
 */
#include "content/sounds/Flaws.h"

#include <algorithm>
#include <cmath>

#include "content/sounds/synth/Signal.h"

namespace tussle {
namespace {

constexpr float kFaintestPeak = 0.1f, kLoudestPeak = 0.99f;
constexpr float kInaudibleStep = 0.002f;
constexpr float kLengthTolerance = 0.001f;  // s
/// A seam is judged against this many samples on each side of it, and may step this many times as far as they do.
constexpr std::size_t kSeamNeighbours = 64;
constexpr float kSeamTolerance = 1.5f;

bool clicksAtAnEnd(const Pcm& pcm, std::size_t channel) {
  // `rbegin` counts back from the last sample, so in stereo channel 0 is paired with the other
  // channel's end. The caller goes through all channels, so each end sample is still tested.
  return std::max(std::abs(pcm.samples[channel]), std::abs(pcm.samples.rbegin()[channel])) > kInaudibleStep;
}

bool clicksAtSeam(const Pcm& pcm, std::size_t channel) {
  const std::size_t frames = pcm.samples.size() / pcm.channels;
  // Frames wrap round, so `stepInto(frames)` is the jump from the last frame to the first.
  const auto sample = [&](std::size_t frame) { return pcm.samples[frame % frames * pcm.channels + channel]; };
  const auto stepInto = [&](std::size_t frame) { return std::abs(sample(frame) - sample(frame - 1)); };
  // Starting from the inaudible step lets a seam between silent stretches move by up to 0.003. If
  // the largest step nearby is 0.01, the seam may move by 0.015.
  float usual = kInaudibleStep;
  for (std::size_t away = 1; away <= std::min(kSeamNeighbours, frames - 1); ++away) {
    usual = std::max({usual, stepInto(frames - away), stepInto(frames + away)});
  }
  return stepInto(frames) > kSeamTolerance * usual;
}

}  // namespace

std::vector<std::string> findFlaws(const Pcm& pcm, float length, bool loops) {
  if (!std::ranges::all_of(pcm.samples, [](float sample) { return std::isfinite(sample); })) return {"is not finite"};
  const float peak = peakOf(pcm.samples);
  if (peak < kFaintestPeak) return {"is all but silent"};

  std::vector<std::string> flaws;
  if (peak > kLoudestPeak) flaws.emplace_back("clips");
  const std::size_t frames = pcm.samples.size() / pcm.channels;
  const float actualLength = static_cast<float>(frames) / static_cast<float>(pcm.sampleRate);
  if (std::abs(actualLength - length) > kLengthTolerance) flaws.emplace_back("is not as long as it claims");
  for (int channel = 0; channel < pcm.channels; ++channel) {
    if (loops ? clicksAtSeam(pcm, channel) : clicksAtAnEnd(pcm, channel)) flaws.emplace_back("clicks");
  }
  return flaws;
}

}  // namespace tussle
