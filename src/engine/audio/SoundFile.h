#pragma once

#include <filesystem>

#include "engine/audio/AudioClip.h"

namespace tussle {

/// Reads a WAV or FLAC file. Throws std::runtime_error, naming the file, when it cannot.
Pcm readSoundFile(const std::filesystem::path& path);

/// Writes 16-bit FLAC where the path ends in ".flac", and otherwise WAV. Throws like readSoundFile.
void writeSoundFile(const std::filesystem::path& path, const Pcm& pcm);

}  // namespace tussle
