#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/sounds/synth/SoundCurve.h"

namespace tussle {

/// The resonances of a throat, in Hz, lowest first.
inline constexpr std::size_t kFormantCount = 4;
using Formants = std::array<SoundCurve, kFormantCount>;

/// One strand of a sound: a source, then filters, distortion and an envelope. docs/content.md has the words.
struct SoundLayer {
  enum class Kind { Noise, Tone, Voice, Ring, Grains };
  Kind kind = Kind::Noise;

  float start = 0;   ///< s
  float length = 0;  ///< s
  float gain = 1;    ///< The layer's peak, relative to the other layers'.

  SoundCurve pitch;             ///< Hz. Tone, voice and ring.
  float glide = 0;              ///< s. When set, `pitch` is run through this fast and then holds: a drum's drop.
  float vibratoRate = 0;        ///< Hz
  float vibratoDepth = 0;       ///< Share of the pitch.
  std::vector<float> partials;  ///< Multiples of the pitch. Tone and ring.
  Formants formants;            ///< Voice.
  float rough = 0;              ///< 0 sings, 1 growls. Voice.
  float breath = 0;             ///< 0 is all cords, 1 is all air. Voice.
  SoundCurve density;           ///< Grains a second.

  SoundCurve lowPass, highPass, bandPass;  ///< Hz. An empty curve is no filter.
  float resonance = 1;                     ///< The band's Q.
  float drive = 0;                         ///< 0 is clean, 10 is torn.

  float attack = 0.002f;  ///< s
  float decay = 0;        ///< Powers of e lost over the length.
  SoundCurve envelope;
  float tremoloRate = 0, tremoloDepth = 0;  ///< A regular beat: Hz, 0..1.
  float flutterRate = 0, flutterDepth = 0;  ///< An irregular one.

  int repeats = 1;
  float repeatGap = 0;    ///< s
  float repeatGain = 1;   ///< Of each repeat against the one before.
  float repeatPitch = 1;  ///< Likewise.

  float end() const { return start + static_cast<float>(repeats - 1) * repeatGap + length; }
};

/// How to make one named sound and its variants.
struct Recipe {
  std::string name;
  std::vector<SoundLayer> layers;
  int variants = 1;
  float vary = 0.08f;   ///< How far variants stray in pitch, length and melody, as a share.
  float pitch = 1;      ///< Scales every frequency, so a creature's size changes with it.
  float stretch = 1;    ///< Scales every time.
  float level = 0.85f;  ///< The peak of the finished sound.
  float drive = 0;      ///< Saturation of the whole mix, which makes it denser.
  float echoMix = 0;
  float echoTime = 0;  ///< s until the echo has died away.
  bool loop = false;
};

}  // namespace tussle
