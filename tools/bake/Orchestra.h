#pragma once

#include <filesystem>

#include "engine/audio/AudioClip.h"

namespace tussle {

struct Score;

/// Plays a score on FluidSynth with a General MIDI sound font and gives the stereo recording, `score.length()` long.
/// Throws std::runtime_error when the font or one of the instruments cannot be loaded.
Pcm perform(const Score& score, const std::filesystem::path& soundFont);

}  // namespace tussle
