/*
 * Renders one variant of a recipe into a finished signal. The generator is seeded from the sound's
 * name and the variant, so the same recipe and variant repeat the same draws. Each layer is
 * adapted to the variant's pitch and stretch, then rendered afresh for each repeat and summed into
 * a mix sized by lengthOf. The mix is saturated, given its echo, cleared of rumble, looped or
 * faded, and normalised last.
 */
#include "content/sounds/synth/Synthesiser.h"

#include "content/sounds/synth/Sources.h"
#include "engine/core/Hash.h"
#include "engine/core/Random.h"

namespace tussle {
namespace {

constexpr float kLayerRelease = 0.015f;               // s
constexpr float kFadeIn = 0.0005f, kFadeOut = 0.02f;  // s
constexpr float kLoopOverlap = 0.25f;                 // s
constexpr float kEchoKept = 0.7f;                     // Of its time: the rest is too faint to hold a source for.
constexpr float kLowestFrequency = 28;                // Hz. Anything lower only takes up headroom.
constexpr float kRepeatSlop = 0.15f;                  // Of the gap, where the sound has variants.

/// How a variant departs from the recipe.
struct Take {
  float pitch, stretch;
};

/// Variants are spread evenly rather than drawn, so that no two come out alike. The first is the recipe as written.
Take takeOf(const Recipe& recipe, int variant) {
  const auto spread = [&](float stride) {
    // Variant 0 gives fmod 0.5 and so a factor of exactly 1. With vary at 0.08, variant 1 gets
    // pitch 1 - 0.08 * 0.764, about 0.94. The two strides differ so that pitch and length do not
    // move in step.
    return 1 + recipe.vary * (2 * std::fmod(0.5f + stride * static_cast<float>(variant), 1.0f) - 1);
  };
  return {recipe.pitch * spread(0.618f), recipe.stretch * spread(0.755f)};
}

// Filters move with the pitch, so the whole timbre shifts. Grain density and the vibrato, tremolo
// and flutter rates stay put.
void transpose(SoundLayer& layer, float factor) {
  const auto scale = [factor](SoundCurve& curve) {
    for (float& frequency : curve.points) frequency *= factor;
  };
  for (SoundCurve* curve : {&layer.pitch, &layer.lowPass, &layer.highPass, &layer.bandPass}) scale(*curve);
  for (SoundCurve& formant : layer.formants) scale(formant);
}

SoundLayer adapt(SoundLayer layer, Take take, float vary, Random& random) {
  transpose(layer, take.pitch);
  // Start, length and gap must all scale by the same factor, because lengthOf stretches their sum
  // in one go.
  for (float* time : {&layer.start, &layer.length, &layer.glide, &layer.attack, &layer.repeatGap})
    *time *= take.stretch;
  if (layer.kind == SoundLayer::Kind::Voice) {
    // Each point strays on its own, which bends the melody and not just its key. This applies to
    // variant 0 as well.
    for (float& frequency : layer.pitch.points) frequency *= 1 + random.range(-vary, vary);
    for (float& loudness : layer.envelope.points) loudness *= 1 + 2 * random.range(-vary, vary);
  }
  return layer;
}

void sweep(Signal& signal, const SoundCurve& frequency, float q, float Filter::Output::*output) {
  if (frequency.empty()) return;
  Filter filter;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    if (i % kRetunePeriod == 0) filter.tune(frequency.at(static_cast<float>(i) / static_cast<float>(signal.size())), q);
    signal[i] = filter.run(signal[i]).*output;
  }
}

void shape(Signal& signal, const SoundLayer& layer, Random& random) {
  // The wobble draws from the generator even when the flutter depth is 0.
  Wobble flutter(layer.flutterRate, random);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const float time = static_cast<float>(i) * kSampleTime;
    const float progress = time / layer.length;
    float gain = 1 - layer.flutterDepth * (0.5f + 0.5f * flutter.next());
    // The second term is a ramp that brings the decay to exactly 0 at the end while leaving 1 at
    // the start. For a decay of 3, halfway gives 0.223 - 0.025 = 0.198.
    if (layer.decay > 0) gain *= std::exp(-layer.decay * progress) - progress * std::exp(-layer.decay);
    if (layer.tremoloDepth > 0)
      gain *= 1 - layer.tremoloDepth * (0.5f - 0.5f * std::cos(kTurn * layer.tremoloRate * time));
    if (!layer.envelope.empty()) gain *= layer.envelope.at(progress);
    signal[i] *= gain;
  }
}

Signal renderLayer(const SoundLayer& layer, bool loop, Random& random) {
  Signal signal = generateSource(layer, random);
  // Distortion comes after the band, so it adds overtones to what the band let through, and the
  // low and high filters then trim them. The envelope has to follow saturation, which would
  // otherwise flatten it.
  sweep(signal, layer.bandPass, layer.resonance, &Filter::Output::band);
  saturate(signal, layer.drive);
  sweep(signal, layer.lowPass, kFlatQ, &Filter::Output::low);
  sweep(signal, layer.highPass, kFlatQ, &Filter::Output::high);
  shape(signal, layer, random);
  fadeEnds(signal, layer.attack, loop ? kFadeIn : kLayerRelease);
  // Comes after the filters and fades, which change the peak that `gain` stands for.
  normalise(signal, layer.gain);
  return signal;
}

void mixLayer(Signal& mix, SoundLayer layer, const Recipe& recipe, Random& random) {
  for (int repeat = 0; repeat < layer.repeats; ++repeat) {
    // Repeats may come early but not late, so they stay within the length that SoundLayer::end()
    // gives. At most 0.15 of a gap early, they also keep their order.
    const float early = repeat > 0 && recipe.variants > 1 ? random.range(0.0f, kRepeatSlop) : 0;
    const std::size_t start = samplesIn(layer.start + (static_cast<float>(repeat) - early) * layer.repeatGap);
    const Signal signal = renderLayer(layer, recipe.loop, random);
    for (std::size_t i = 0; i < signal.size() && start + i < mix.size(); ++i) mix[start + i] += signal[i];
    // Changes build up from repeat to repeat: a repeatGain of 0.8 leaves the third at 0.64.
    layer.gain *= layer.repeatGain;
    transpose(layer, layer.repeatPitch);
  }
}

}  // namespace

float lengthOf(const Recipe& recipe, int variant) {
  float end = 0;
  for (const SoundLayer& layer : recipe.layers) end = std::max(end, layer.end());
  end *= takeOf(recipe, variant).stretch;
  // A loop loses the part that closeLoop folds into its start, at most half: 10 s becomes 9.75,
  // and 0.3 s becomes 0.15.
  return recipe.loop ? end - std::min(kLoopOverlap, end / 2) : end + kEchoKept * recipe.echoTime;
}

Signal synthesise(const Recipe& recipe, int variant) {
  Random random(Hash().addText(recipe.name).add(variant).value());
  const Take take = takeOf(recipe, variant);
  const float length = lengthOf(recipe, variant);
  const float overlap = recipe.loop ? std::min(kLoopOverlap, length) : 0;

  // The two are rounded separately so that closeLoop, which removes samplesIn(overlap), leaves
  // exactly samplesIn(length). Before that, the mix spans the full layers: 9.75 + 0.25 or 0.15 +
  // 0.15.
  Signal mix(samplesIn(length) + samplesIn(overlap));
  for (const SoundLayer& layer : recipe.layers) mixLayer(mix, adapt(layer, take, recipe.vary, random), recipe, random);
  saturate(mix, recipe.drive);
  addEcho(mix, recipe.echoMix, recipe.echoTime);
  sweep(mix, {{kLowestFrequency}}, kFlatQ, &Filter::Output::high);
  if (recipe.loop) {
    closeLoop(mix, overlap);
  } else {
    // The mix stops at 0.7 of the echo's time, when the echo is only some 42 dB down, so the fade
    // grows with the echo to hide the cut.
    fadeEnds(mix, kFadeIn, kFadeOut + recipe.echoTime / 4);
  }
  normalise(mix, recipe.level);
  return mix;
}

}  // namespace tussle
