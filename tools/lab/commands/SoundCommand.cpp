/*
 * Joins the variants of a named sound, parted by short silences, and writes them to one file.
 */
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

#include "content/sounds/Sounds.h"
#include "engine/audio/SoundFile.h"
#include "lab/commands/Commands.h"

namespace tussle::lab {
namespace {

constexpr float kGap = 0.25f;  // s

Pcm allVariants(Sound variants) {
  Pcm all;
  for (const AudioClip& clip : variants.clips()) {
    const Pcm one = clip.load();
    // The gap goes in only between clips, as zero samples: for a mono clip at 44100 Hz, 0.25 s is
    // 11025 of them.
    if (!all.samples.empty()) all.samples.resize(all.samples.size() + static_cast<std::size_t>(kGap * one.sampleRate));
    all.samples.insert(all.samples.end(), one.samples.begin(), one.samples.end());
    // The last clip's rate and channel count stand for the whole, so the variants must agree in
    // both.
    all.sampleRate = one.sampleRate;
    all.channels = one.channels;
  }
  return all;
}

}  // namespace

Command soundCommand() {
  struct Request {
    std::string name, out;
  };
  const auto request = std::make_shared<Request>();
  return {
      "sound",
      "Writes a sound's variants, one after another, as a WAV file",
      {{"NAME", &request->name, "The sound; a wrong name lists them all"}, {"OUT", &request->out, "The file to write"}},
      [request] {
        // Checked first, so that a wrong name fails with the list of sounds and writes no file.
        if (!hasSound(request->name)) {
          throw std::runtime_error(
              fmt::format("There is no sound '{}'. There are: {}", request->name, fmt::join(soundNames(), " ")));
        }
        writeSoundFile(request->out, allVariants(sound(request->name)));
        return 0;
      }};
}

}  // namespace tussle::lab
