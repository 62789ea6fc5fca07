/*
 * Moves whole sound files between disk and the interleaved float samples of a Pcm through
 * libsndfile, turning the errors that library keeps in its handle into exceptions.
 */
#include "engine/audio/SoundFile.h"

#include <fmt/format.h>
#include <sndfile.hh>

#include <stdexcept>

namespace tussle {
namespace {

[[noreturn]] void fail(const char* verb, const std::filesystem::path& path, const SndfileHandle& file) {
  throw std::runtime_error(fmt::format("Cannot {} {}: {}", verb, path.string(), file.strError()));
}

}  // namespace

Pcm readSoundFile(const std::filesystem::path& path) {
  SndfileHandle file(path.string());
  if (file.error() != 0) fail("read", path, file);
  // A frame holds one sample for each channel, so 100 frames of stereo make 200 floats.
  const sf_count_t count = file.frames() * file.channels();
  Pcm pcm{file.samplerate(), file.channels(), std::vector<float>(static_cast<std::size_t>(count))};
  // A short read throws too, as the samples not reached would otherwise stay zero and play as
  // silence.
  if (file.read(pcm.samples.data(), count) != count) fail("read", path, file);
  return pcm;
}

void writeSoundFile(const std::filesystem::path& path, const Pcm& pcm) {
  const int container = path.extension() == ".flac" ? SF_FORMAT_FLAC : SF_FORMAT_WAV;
  SndfileHandle file(path.string(), SFM_WRITE, container | SF_FORMAT_PCM_16, pcm.channels, pcm.sampleRate);
  const auto count = static_cast<sf_count_t>(pcm.samples.size());
  // The write is tried only when the file has opened.
  if (file.error() != 0 || file.write(pcm.samples.data(), count) != count) fail("write", path, file);
}

}  // namespace tussle
