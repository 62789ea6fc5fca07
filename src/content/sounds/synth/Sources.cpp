/*
 * Generates the raw signal of a layer according to its kind. Pitched kinds take their frequency
 * from pitchAt, refreshed once every kRetunePeriod samples, and carry a running phase so that
 * sweeps stay smooth. A voice passes one buzz from Cords through four formant filters side by
 * side. The random kinds draw from the one generator they are handed, so the order and number of
 * draws decide the result, and changing either alters what is generated afterwards.
 */
#include "content/sounds/synth/Sources.h"

#include "engine/core/Random.h"

namespace tussle {
namespace {

constexpr float kHighestPartial = 16'000;  // Hz
constexpr float kRingDamping = 1.2f;       // Extra powers of e that each higher partial loses over the length.
// Largest detuning of a ring's later partials, as a share of their frequency.
constexpr float kRingDetune = 0.02f;
constexpr float kGrainFade = 0.985f;  // Per sample: a grain lasts some 5 ms.

constexpr std::array<float, kFormantCount> kFormantQ{4, 6, 7, 8};
constexpr std::array<float, kFormantCount> kFormantGain{1, 1.1f, 0.9f, 0.6f};
constexpr float kChestGain = 0.3f;
constexpr float kDriftRate = 9, kDriftDepth = 0.02f;  // No living throat holds a pitch.
constexpr float kRoughJitter = 0.16f, kRoughShimmer = 0.5f, kRoughSubharmonic = 0.6f;

float white(Random& random) {
  return random.range(-1.0f, 1.0f);
}

float timeOf(std::size_t sample) {
  return static_cast<float>(sample) * kSampleTime;
}

float pitchAt(const SoundLayer& layer, float time) {
  // With a glide, the curve is 63% done after one glide time and 95% after three, whatever the
  // layer's length. Otherwise it takes the whole length.
  const float progress = layer.glide > 0 ? 1 - std::exp(-time / layer.glide) : time / layer.length;
  const float vibrato = layer.vibratoDepth == 0 ? 0 : layer.vibratoDepth * std::sin(kTurn * layer.vibratoRate * time);
  return layer.pitch.at(progress) * (1 + vibrato);
}

void addPartial(Signal& signal, const SoundLayer& layer, float ratio, float gain, float damping) {
  // Multiplied in once per sample, this adds up to a loss of e^-damping over the whole signal.
  const float fade = std::exp(-damping / static_cast<float>(signal.size()));
  float phase = 0, frequency = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    if (i % kRetunePeriod == 0) frequency = ratio * pitchAt(layer, timeOf(i));
    // Partials too high are skipped, but their phase keeps running, so one that sweeps back down
    // comes in without a break.
    if (frequency < kHighestPartial) signal[i] += gain * std::sin(kTurn * phase);
    // The phase is summed step by step, in turns. Computing it as frequency times time would make
    // it jump whenever the frequency changes. Dropping whole turns keeps the float precise in long
    // sounds.
    phase += frequency * kSampleTime;
    phase -= std::floor(phase);
    gain *= fade;
  }
}

void noise(Signal& signal, Random& random) {
  for (float& sample : signal) sample = white(random);
}

void tone(Signal& signal, const SoundLayer& layer) {
  // Partials 1, 2, 3 get gains 1, 1/2, 1/3, the proportions of a sawtooth.
  for (const float ratio : layer.partials) addPartial(signal, layer, ratio, 1 / ratio, 0);
}

/// A struck thing: where it is struck decides how loud each partial is, and the high ones die first.
void ring(Signal& signal, const SoundLayer& layer, Random& random) {
  float damping = 0;
  for (const float ratio : layer.partials) {
    // The first partial, known by its damping of 0, stays exact so that the ring keeps its pitch.
    const float detune = damping == 0 ? 1 : 1 + kRingDetune * white(random);
    addPartial(signal, layer, ratio * detune, random.range(0.5f, 1.0f) / std::sqrt(ratio), damping);
    // Damping follows the order of the list, not the ratios, so partials should be listed from low
    // to high. The third has 2.4 and ends at about 0.09 of its starting gain.
    damping += kRingDamping;
  }
}

/// Tiny bursts at random moments, most of them faint: gravel, splinters, sparks.
void grains(Signal& signal, const SoundLayer& layer, Random& random) {
  // Starting at full strength opens the layer with a burst.
  float strength = 1;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    // The chance of a new grain in this one sample: a density of 441 a second gives 0.01.
    if (random.range(0.0f, 1.0f) < layer.density.at(timeOf(i) / layer.length) * kSampleTime) {
      const float size = random.range(0.3f, 1.0f);
      // Squaring turns the range 0.3..1 into 0.09..1 and favours the faint end. The maximum keeps
      // a faint grain from cutting a louder one short.
      strength = std::max(strength, size * size);
    }
    signal[i] = strength * white(random);
    strength *= kGrainFade;
  }
}

/// Vocal cords: a sawtooth whose every cycle differs a little. Rough cords also weaken each second cycle, which adds
/// the octave below that makes a growl.
class Cords {
public:
  Cords(const SoundLayer& layer, Random& random) : layer_(layer), random_(random), drift_(kDriftRate, random) {}

  float next(float pitch) {
    // The share of a cycle that one sample covers: 441 Hz gives 0.01 before detuning and drift.
    const float step = pitch * detune_ * (1 + kDriftDepth * drift_.next()) * kSampleTime;
    phase_ += step;
    if (phase_ >= 1) beginCycle();
    // Breath pulses with the cords: its factor falls from 1.6 as a cycle opens to 0.4 as it
    // closes, 1 on average.
    const float air = white(random_) * (1.6f - 1.2f * phase_);
    return strength_ * ((1 - layer_.breath) * sawtooth(step) + layer_.breath * air);
  }

private:
  void beginCycle() {
    // Keeping the remainder, rather than starting from 0, stops rounding to whole samples from
    // shifting the pitch.
    phase_ -= 1;
    weak_ = !weak_;
    detune_ = 1 + kRoughJitter * layer_.rough * white(random_);
    // These change only between cycles, where the sawtooth jumps anyway. At full roughness a
    // strong cycle has 0.5 to 1 of the strength and a weak one 0.2 to 0.4; at 0 they all keep 1.
    strength_ = 1 - layer_.rough * kRoughShimmer * random_.range(0.0f, 1.0f);
    if (weak_) strength_ *= 1 - layer_.rough * kRoughSubharmonic;
  }

  /// The jump is rounded over one sample on each side, or high voices would alias.
  float sawtooth(float step) const {
    // At phase 0 this is 1, which pulls the value from 1 to 0, the middle of the jump. `before`
    // does the same from below as the phase nears 1.
    const float after = std::max(0.0f, 1 - phase_ / step);
    const float before = std::max(0.0f, 1 - (1 - phase_) / step);
    return 1 - 2 * phase_ - after * after + before * before;
  }

  const SoundLayer& layer_;
  Random& random_;
  Wobble drift_;
  float phase_ = 0, detune_ = 1, strength_ = 1;
  bool weak_ = false;
};

void voice(Signal& signal, const SoundLayer& layer, Random& random) {
  Cords cords(layer, random);
  std::array<Filter, kFormantCount> throat;
  float pitch = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    if (i % kRetunePeriod == 0) {
      pitch = pitchAt(layer, timeOf(i));
      for (std::size_t f = 0; f < kFormantCount; ++f) {
        // Vowels follow the layer's length even when the pitch follows a glide.
        throat[f].tune(layer.formants[f].at(timeOf(i) / layer.length), kFormantQ[f]);
      }
    }
    const float buzz = cords.next(pitch);
    for (std::size_t f = 0; f < kFormantCount; ++f) {
      const Filter::Output resonance = throat[f].run(buzz);
      signal[i] += kFormantGain[f] * resonance.band;
      // The band output fades towards low frequencies, so the first filter's low output fills in
      // beneath it. Dividing by Q offsets that output's peak at its corner.
      if (f == 0) signal[i] += kChestGain * resonance.low / kFormantQ[f];
    }
  }
}

}  // namespace

Wobble::Wobble(float rate, Random& random)
    : random_(random), step_(rate * kSampleTime), from_(white(random)), to_(white(random)) {}

float Wobble::next() {
  phase_ += step_;
  if (phase_ >= 1) {
    // The old target becomes the new start, so the value does not jump here.
    phase_ = 0;
    from_ = to_;
    to_ = white(random_);
  }
  // The weight rises from 0 to 1 and is flat at both ends, so successive stretches join without a
  // corner.
  return from_ + (to_ - from_) * phase_ * phase_ * (3 - 2 * phase_);
}

Signal generateSource(const SoundLayer& layer, Random& random) {
  // Starts as zeros, which the tone, ring and voice need because they add to what is there.
  Signal signal(samplesIn(layer.length));
  switch (layer.kind) {
    case SoundLayer::Kind::Noise: noise(signal, random); break;
    case SoundLayer::Kind::Tone: tone(signal, layer); break;
    case SoundLayer::Kind::Voice: voice(signal, layer, random); break;
    case SoundLayer::Kind::Ring: ring(signal, layer, random); break;
    case SoundLayer::Kind::Grains: grains(signal, layer, random); break;
  }
  return signal;
}

}  // namespace tussle
